/*
 * Builds small scenes from the parts that minigame rounds share and checks how each behaves as
 * time passes. A test hands the fixture a function that fills a scene; the fixture loads it and
 * runs one frame before anything is checked. The function leaves `Ref`s to its objects in the
 * test's locals. The test then changes those objects directly, lets the driver run game time and
 * reads the effect back.
 */
#include <gmock/gmock.h>

#include "core/minigame/game_camera.h"
#include "core/minigame/object_poller.h"
#include "core/minigame/props/paths.h"
#include "core/minigame/props/player_win_name_rotation.h"
#include "core/minigame/scrolling_water.h"
#include "core/minigame/seat_painters.h"
#include "core/minigame/sprite_copies.h"
#include "core/session/keys.h"
#include "core/widgets/theme.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

class RoundPieces : public testing::Test {
 protected:
  // `build` is moved into the registered scene and often captures the test's locals by reference,
  // so that scene must not be loaded again once the test body has returned.
  void Load(std::function<void(Scene&)> build) {
    Scenes::Register({"Test", std::move(build)});
    drive.Load("Test");
    drive.Wait(Time::kFrame);
  }

  Driver drive;
};

// Counts the pool's spawn calls on one copy, which tells a copy handed out again (2) from one
// newly made (1).
struct SpawnCounter : Component, IPolledObject {
  void OnObjectSpawn() override { ++spawns; }
  int spawns = 0;
};

TEST_F(RoundPieces, APoolHandsOutItsOldestCopyEvenIfThatIsInUse) {
  Load([](Scene& scene) {
    const auto build = [](Object& spark) { spark.With<SpawnCounter>().With<DestroyByTime>(1, true); };
    scene.Add("Pool").Add<ObjectPoller>().pools = {{"Spark", build, 2}};
  });
  ObjectPoller& pool = ObjectPoller::Instance();
  const Ref<Object> first = pool.SpawnFromPool("Spark", {1, 0});
  EXPECT_NE(pool.SpawnFromPool("Spark", {2, 0}), first.Get());
  // The pool holds two copies, so the third request comes round to the first, though it is still
  // active: it moves from (1, 0) to (3, 0) and hears of a second spawn.
  EXPECT_EQ(pool.SpawnFromPool("Spark", {3, 0}), first.Get());
  EXPECT_EQ(first->Position(), Vec2(3, 0));
  EXPECT_EQ(first->Require<SpawnCounter>().spawns, 2);

  // Just past the 1 second given to `DestroyByTime`. The copy is switched off, not destroyed, so
  // `first` can still be read.
  drive.Wait(1.1f);
  EXPECT_FALSE(first->IsActive());
  // A tag without a pool gives null and logs an error naming it, which `TakeError` looks for at
  // the end of the test.
  EXPECT_EQ(pool.SpawnFromPool("Smoke", {0, 0}), nullptr);

  // A game that destroys a copy by mistake gets a new one in its place.
  first->Destroy();
  drive.Wait(Time::kFrame);
  // The turns so far went first, second, first, so this request gets the second copy. Only the
  // next one reaches the destroyed copy's place.
  pool.SpawnFromPool("Spark", {4, 0});
  const Object* remade = pool.SpawnFromPool("Spark", {5, 0});
  ASSERT_NE(remade, nullptr);
  EXPECT_EQ(remade->Position(), Vec2(5, 0));
  EXPECT_EQ(remade->Require<SpawnCounter>().spawns, 1);
  EXPECT_TRUE(TakeError("Smoke"));
}

TEST_F(RoundPieces, ASeatWithoutAValidColourWearsItsOwnAndBlackShowsAsGrey) {
  Ref<SpriteRenderer> sprite;
  Load([&](Scene& scene) {
    sprite = scene.Add("Dot").With<PlayerColorCheck>(Seat::Green).Add<SpriteRenderer>("fx/dot");
  });
  // Green's own colour is number 3, and numbers start at 1 while `CustomColor` starts at 0, hence
  // entry 2.
  const Color green = ColorManager::CustomColor[2];
  EXPECT_EQ(sprite->Tint, green);

  // Number 5 is entry 4. The numbers 0, 25 and -1 name no colour, so the seat falls back to its
  // own; 23 is a valid number but is shown as a grey.
  const std::pair<int, Color> cases[] = {
      {5, ColorManager::CustomColor[4]}, {0, green}, {25, green}, {-1, green}, {23, Color::Bytes(85, 85, 85)}};
  for (const auto& [number, color] : cases) {
    drive.Set(Keys::SeatColor(Seat::Green), number);
    // Called by hand so that the sprite is tinted from the number just stored.
    sprite->Self().Require<PlayerColorCheck>().GetColor();
    EXPECT_EQ(sprite->Tint, color) << number;
  }
}

TEST_F(RoundPieces, TheCameraKeepsTheWholeFieldInViewAndComesToRestAfterAShake) {
  Load([](Scene& scene) { AddGameCamera(scene); });
  for (Vec2 size : {Vec2(1024, 768), Vec2(2400, 1080), Vec2(1280, 720)}) {
    Screen::SetSize(size);
    const Vec2 view = Camera::Main()->View().Size();
    // The field is 16 by 9, and the smaller ratio belongs to the side that limits the view. At
    // 10/9 the view holds at least 17.78 by 10 units: 1024x768 is limited by its width and shows
    // more height, 2400x1080 by its height and shows more width.
    EXPECT_NEAR(std::min(view.x / 16, view.y / 9), 10.f / 9, 1e-3f) << size.x;
    EXPECT_LT(Distance(Camera::Main()->Self().Require<CameraManager>().GetScaledSize(size), view), 1e-3f) << size.x;
  }
  ShakeCamera(0.2f);
  drive.Wait(0.1f);
  EXPECT_NE(Camera::Main()->Self().Position(), Vec2(0));
  // 0.3 seconds in all, past the 0.2 of the shake. The camera must be back at exactly the origin,
  // or repeated shakes would make it drift.
  drive.Wait(0.2f);
  EXPECT_EQ(Camera::Main()->Self().Position(), Vec2(0));
}

TEST_F(RoundPieces, AShadowKeepsItsOffsetInTheWorldWhileItsCasterTurns) {
  Ref<Object> caster;
  Load([&](Scene& scene) {
    caster = scene.Add("Caster").Sprite("fx/star");
    caster->Add<ActiveSpriteShadow>().offset = {0.2f, -0.2f};
  });
  caster->SetPosition({3, 0}).SetRotation(90);
  drive.Wait(0.1f);
  // The shadow is a child of its caster, so a fixed local offset would swing round with the
  // quarter turn. The caster's (3, 0) plus the unturned (0.2, -0.2) gives (3.2, -0.2).
  EXPECT_LT(Distance(caster->Children().front()->Position(), {3.2f, -0.2f}), 1e-4f);
}

TEST_F(RoundPieces, AReflectionIsPaleAtItsOrderAndFollowsItsCasterEverySecondFrame) {
  Ref<Object> caster, tinted;
  Load([&](Scene& scene) {
    caster = scene.Add("Caster").Sprite("fx/star");
    ActiveWaterReflection& pale = caster->Add<ActiveWaterReflection>();
    pale.offset = {0, -0.5f};
    pale.SortingLevel = -10;
    tinted = scene.Add("Tinted").Sprite("fx/star");
    tinted->Add<ActiveWaterReflection>().MyColor = Theme::kBlue;
  });
  const Object& copy = caster->At("Reflection");
  EXPECT_EQ(copy.DrawOrder(), -10);
  EXPECT_EQ(copy.Require<SpriteRenderer>().Tint, Color::Bytes(250, 250, 250, 200));
  EXPECT_EQ(copy.Require<SpriteRenderer>().GetPicture().Name(), "fx/star");
  EXPECT_EQ(tinted->At("Reflection").Require<SpriteRenderer>().Tint, Theme::kBlue);
  caster->SetPosition({2, 1});
  int frames = 0;
  // The move may fall on either side of the update, so the copy may arrive one or two frames
  // later, at (2, 1) plus the offset (0, -0.5). The limit of 3 ends the loop if it never arrives.
  while (Distance(copy.Position(), {2, 0.5f}) > 1e-4f && frames < 3) {
    drive.Wait(Time::kFrame);
    ++frames;
  }
  EXPECT_LE(frames, 2);
}

TEST_F(RoundPieces, AFishingReflectionTakesItsCastersPictureAgainWhenEnabled) {
  Ref<Object> caster, plain;
  Load([&](Scene& scene) {
    caster = scene.Add("Bobber").Sprite("fx/star");
    caster->Add<ReflectionScript>().IsFishing = true;
    plain = scene.Add("Hull").Sprite("fx/star");
    plain->Add<ReflectionScript>();
  });
  caster->Require<SpriteRenderer>().SetPicture("fx/dot");
  plain->Require<SpriteRenderer>().SetPicture("fx/dot");
  // Switching an object off and on enables its components again. Only the one with `IsFishing`
  // takes its caster's picture anew at that point.
  caster->SetActive(false).SetActive(true);
  plain->SetActive(false).SetActive(true);
  drive.Wait(Time::kFrame);
  EXPECT_EQ(caster->At("Reflection").Require<SpriteRenderer>().GetPicture().Name(), "fx/dot");
  EXPECT_EQ(plain->At("Reflection").Require<SpriteRenderer>().GetPicture().Name(), "fx/star") << "kept from the start";
}

TEST_F(RoundPieces, AMirroredCopyKeepsItsOwnPictureButFollowsFlipsAndColour) {
  Ref<Object> caster;
  Load([&](Scene& scene) {
    caster = scene.Add("Reeds").Sprite("fx/star");
    caster->Add<WaterReflectableScript>().sprite = Picture("fx/dot");
  });
  SpriteRenderer& source = caster->Require<SpriteRenderer>();
  // The copy was given `fx/dot`, so this change must not reach it, while the flip and the tint
  // must do so within a frame.
  source.SetPicture("fx/puff");
  source.FlipX = true;
  source.Tint = Theme::kRed;
  drive.Wait(Time::kFrame);
  const Ref<Object> copy = caster->At("Water Reflect");
  const SpriteRenderer& mirror = copy->Require<SpriteRenderer>();
  EXPECT_EQ(mirror.GetPicture().Name(), "fx/dot");
  EXPECT_TRUE(mirror.FlipX);
  EXPECT_EQ(mirror.Tint, Theme::kRed);
  EXPECT_EQ(copy->LocalPosition(), Vec2(0, -0.25f));
  // A half turn may read as 180 or as -180.
  EXPECT_NEAR(std::abs(copy->LocalRotation()), 180, 1e-3f);
}

TEST_F(RoundPieces, LayersScrollTogetherAndAHiddenOneCatchesUpWhenShownAgain) {
  Ref<TiledSprite> sea, foam;
  Ref<ScrollingUVs_Layers> tide;
  Load([&](Scene& scene) {
    sea = scene.Add("Sea").Add<TiledSprite>("fx/dot", Vec2(4));
    foam = scene.Add("Foam").Add<TiledSprite>("fx/dot", Vec2(4));
    tide = scene.Add("Tide").Add<ScrollingUVs_Layers>();
    tide->uvAnimationRate = {0.5f, -0.25f};
    tide->Layers = {sea, foam};
  });
  drive.Wait(1);
  EXPECT_EQ(sea->Offset, foam->Offset);
  foam->SetEnabled(false);
  const Vec2 hidden = foam->Offset;
  drive.Wait(1);
  EXPECT_EQ(foam->Offset, hidden);
  // The layer takes the shared offset again and does not go on from its own, which would leave it
  // a second behind the sea.
  foam->SetEnabled(true);
  drive.Wait(Time::kFrame);
  EXPECT_EQ(foam->Offset, sea->Offset);
  // Two seconds at 0.5 a second make 1.0. The other two frames are the one in `Load` and the one
  // after the foam was enabled.
  EXPECT_NEAR(sea->Offset.x, 1.0f + 0.5f * 2 * Time::kFrame, 0.02f);
}

TEST_F(RoundPieces, AFollowerPassesEachWaypointInTurnAndLoops) {
  Ref<MoveOnPath> follower;
  Load([&](Scene& scene) {
    follower = scene.Add("Dragonfly").Add<MoveOnPath>();
    follower->PathToFollow = AddPath(scene.Add("Path"), {{4, 0}, {4, 4}, {0, 4}});
    follower->speed = 2;
    follower->ReachDistance = 1;
  });
  std::vector<int> order;
  // At speed 2 a leg of about 4 units, less the `ReachDistance` of 1, takes some 1.5 seconds, so
  // 14 seconds leave ample time for the five entries compared. An index is noted only when it
  // changes.
  for (float time = 0; time < 14; time += Time::kFrame) {
    drive.Wait(Time::kFrame);
    if (order.empty() || order.back() != follower->CurrentWayPointID) order.push_back(follower->CurrentWayPointID);
  }
  EXPECT_THAT(std::vector(order.begin(), order.begin() + 5), testing::ElementsAre(0, 1, 2, 0, 1));
}

TEST_F(RoundPieces, AWinnersNameStartsTurnedLikeItsFigure) {
  Ref<Object> name;
  Load([&](Scene& scene) {
    Object& figure = scene.Add("Figure").SetRotation(12);
    name = scene.Add("Name");
    name->Add<PlayerWinNameRotation>().AnimTransform = figure;
  });
  // Only the frame in `Load` has run, so the name must be turned from the start and not ease into
  // it.
  EXPECT_FLOAT_EQ(name->Rotation(), 12);
}

}  // namespace
}  // namespace tumbrelin
