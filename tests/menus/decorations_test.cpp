/*
 * Exercises the menu's small decorative components on objects built by hand in the menu scene, and
 * the daily gift badge that the scene itself provides. Components that act on being enabled are
 * set up on an inactive object and switched on once their fields are filled. Random behaviour is
 * judged by counts and ranges over many samples, and motion by sampling over time.
 */
#include "menus/decor/decorations.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/anim/animator.h"
#include "engine/objects/scene.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace tumbrelin {
namespace {

TEST(Decorations, OneRandomAnimationShowsAtEachEnablingAndEachComesUp) {
  Driver drive;
  drive.Load("MenuScene");
  // Inactive while the component is added and its list filled, so that the first enabling in the
  // loop already finds the three children.
  Object& holder = Scene::Current().Add("Holder").SetActive(false);
  MainMenuRandomAnimations& animations = holder.Add<MainMenuRandomAnimations>();
  for (const char* name : {"A", "B", "C"}) animations.CanvasObjects.push_back(holder.AddChild(name).SetActive(false));
  std::array<int, 3> shown{};
  for (int enabling = 0; enabling < 300; ++enabling) {
    holder.SetActive(true);
    int active = 0;
    for (int index = 0; index < 3; ++index) {
      // IsActiveSelf reads the child's own flag. Exactly one may be set, so an enabling also has
      // to switch off the child chosen before.
      if (animations.CanvasObjects[index]->IsActiveSelf()) ++active, ++shown[index];
    }
    ASSERT_EQ(active, 1);
    holder.SetActive(false);
  }
  // An even choice gives about 100 each out of 300, with a standard deviation near 8, so 60 is far
  // enough down not to fail by chance.
  for (const int times : shown) EXPECT_GT(times, 60);
}

TEST(Decorations, TheConfirmTickGatesItsButtonAndTwoPressesRestoreIt) {
  Driver drive;
  drive.Load("MenuScene");
  Object& tick = Scene::Current().Add("Tick");
  ConfirmButton& confirm = Scene::Current().Add("Confirm").Add<ConfirmButton>();
  confirm.CorrectImg = tick;
  confirm.YesButton = Scene::Current().Add("Yes").Add<Button>();
  // Tick and button both start out on, so the first press turns them off and the second restores
  // them.
  confirm.PressButton();
  EXPECT_FALSE(tick.IsActiveSelf() || confirm.YesButton->Interactable);
  confirm.PressButton();
  EXPECT_TRUE(tick.IsActiveSelf() && confirm.YesButton->Interactable);
}

TEST(Decorations, AnimationSpeedsDifferWithinTheirRangeAndEveryPointGetsItsCopy) {
  Driver drive;
  drive.Load("MenuScene");
  std::vector<Ref<Animator>> animators;
  for (int index = 0; index < 40; ++index) {
    animators.push_back(Scene::Current().Add("Button").With<Animator>().With<ButtonAnimationSpeed>().Get<Animator>());
  }
  // Kept inactive until Template and the spawn points are set, because enabling it is what starts
  // the copying.
  MapConstructor& constructor = Scene::Current().Add("Constructor").SetActive(false).Add<MapConstructor>();
  constructor.Template = [](Object& copy) { copy.SetName("Copy"); };
  for (int index = 0; index < 4; ++index)
    constructor.SpawnPoint.push_back(Scene::Current().Add("Point", Vec2(index, 1)));
  constructor.Self().SetActive(true);
  drive.Wait(0.1f);

  std::set<float> speeds;
  for (const Ref<Animator>& animator : animators) {
    EXPECT_TRUE(animator->Speed >= 0.75f && animator->Speed <= 1.15f) << animator->Speed;
    speeds.insert(animator->Speed);
  }
  // The set merges equal speeds, so more than 30 distinct values among 40 animators shows that
  // they are drawn separately.
  EXPECT_GT(speeds.size(), 30u);
  for (const Ref<Object>& point : constructor.SpawnPoint) {
    ASSERT_EQ(point->Children().size(), 1u);
    EXPECT_EQ(point->Children()[0]->Name(), "Copy");
    EXPECT_EQ(point->Children()[0]->Position(), point->Position());
  }
}

TEST(Decorations, AStickerSwellsAndShrinksForEverAndAGleamCrossesIt) {
  Driver drive;
  drive.Load("MenuScene");
  Object& sticker = AddRect(AddCanvas(Scene::Current(), "Menu"), "Sticker", Vec2(0), {160, 62}).With<Image>("ui/pill");
  Throb(sticker);
  // Both start outside the expected range of 0.92 to 1.12, so the first sample replaces them.
  float smallest = 2, largest = 0;
  bool gleamed = false;
  // Sampled frame by frame, since longer steps could miss the extremes of the swing or a brief
  // gleam.
  for (float time = 0; time < 4; time += Time::kFrame) {
    drive.Wait(Time::kFrame);
    smallest = std::min(smallest, sticker.Scale().x);
    largest = std::max(largest, sticker.Scale().x);
    gleamed |= sticker.At("Shine").Opacity() > 0;
  }
  EXPECT_NEAR(smallest, 0.92f, 0.01f);
  EXPECT_NEAR(largest, 1.12f, 0.01f);
  EXPECT_TRUE(gleamed);
}

TEST(Decorations, TheMainViewsBadgesWagTheirMarkAsTheyComeUpAndSettle) {
  Driver drive;
  drive.Load("MenuScene");
  drive.Wait(0.5f);
  // The first launch leaves the daily gift due.
  Object& badge = Scene::Current().Find("OnDailyReward")->At("Badge");
  ASSERT_TRUE(badge.IsActive());
  Object& mark = badge.At("Mark");
  // The menu has been open for half a second, so the badge is switched off and on to start its wag
  // afresh.
  badge.SetActive(false);
  badge.SetActive(true);
  drive.Wait(0.1f);
  // The absolute value is taken because the mark may be on either side of its swing at this
  // moment.
  EXPECT_GT(std::abs(mark.LocalRotation()), 3);
  drive.Wait(1);
  EXPECT_NEAR(mark.LocalRotation(), 0, 1e-3f);
}

}  // namespace
}  // namespace tumbrelin
