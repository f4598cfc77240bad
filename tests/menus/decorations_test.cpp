#include "menus/decor/decorations.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/anim/animator.h"
#include "engine/objects/scene.h"

namespace tumbrelin {
namespace {

TEST(Decorations, OneRandomAnimationShowsAtEachEnablingAndEachComesUp) {
  Driver drive;
  drive.Load("MenuScene");
  Object& holder = Scene::Current().Add("Holder").SetActive(false);
  MainMenuRandomAnimations& animations = holder.Add<MainMenuRandomAnimations>();
  for (const char* name : {"A", "B", "C"}) animations.CanvasObjects.push_back(holder.AddChild(name).SetActive(false));
  std::array<int, 3> shown{};
  for (int enabling = 0; enabling < 300; ++enabling) {
    holder.SetActive(true);
    int active = 0;
    for (int index = 0; index < 3; ++index) {
      if (animations.CanvasObjects[index]->IsActiveSelf()) ++active, ++shown[index];
    }
    ASSERT_EQ(active, 1);
    holder.SetActive(false);
  }
  for (const int times : shown) EXPECT_GT(times, 60);
}

TEST(Decorations, TheConfirmTickGatesItsButtonAndTwoPressesRestoreIt) {
  Driver drive;
  drive.Load("MenuScene");
  Object& tick = Scene::Current().Add("Tick");
  ConfirmButton& confirm = Scene::Current().Add("Confirm").Add<ConfirmButton>();
  confirm.CorrectImg = tick;
  confirm.YesButton = Scene::Current().Add("Yes").Add<Button>();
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
  EXPECT_GT(speeds.size(), 30u);
  for (const Ref<Object>& point : constructor.SpawnPoint) {
    ASSERT_EQ(point->Children().size(), 1u);
    EXPECT_EQ(point->Children()[0]->Name(), "Copy");
    EXPECT_EQ(point->Children()[0]->Position(), point->Position());
  }
}

}  // namespace
}  // namespace tumbrelin
