#include <gmock/gmock.h>

#include "core/minigame/game_camera.h"
#include "core/minigame/object_poller.h"
#include "core/minigame/seat_painters.h"
#include "core/minigame/sprite_copies.h"
#include "core/session/keys.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

class RoundPieces : public testing::Test {
 protected:
  void Load(std::function<void(Scene&)> build) {
    Scenes::Register({"Test", std::move(build)});
    drive.Load("Test");
    drive.Wait(Time::kFrame);
  }

  Driver drive;
};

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
  EXPECT_EQ(pool.SpawnFromPool("Spark", {3, 0}), first.Get());
  EXPECT_EQ(first->Position(), Vec2(3, 0));
  EXPECT_EQ(first->Require<SpawnCounter>().spawns, 2);

  drive.Wait(1.1f);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(pool.SpawnFromPool("Smoke", {0, 0}), nullptr);

  // A game that destroys a copy by mistake gets a new one in its place.
  first->Destroy();
  drive.Wait(Time::kFrame);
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
  const Color green = ColorManager::CustomColor[2];
  EXPECT_EQ(sprite->Tint, green);

  const std::pair<int, Color> cases[] = {
      {5, ColorManager::CustomColor[4]}, {0, green}, {25, green}, {-1, green}, {23, Color::Bytes(85, 85, 85)}};
  for (const auto& [number, color] : cases) {
    drive.Set(Keys::SeatColor(Seat::Green), number);
    sprite->Self().Require<PlayerColorCheck>().GetColor();
    EXPECT_EQ(sprite->Tint, color) << number;
  }
}

TEST_F(RoundPieces, TheCameraKeepsTheWholeFieldInViewAndComesToRestAfterAShake) {
  Load([](Scene& scene) { AddGameCamera(scene); });
  for (Vec2 size : {Vec2(1024, 768), Vec2(2400, 1080), Vec2(1280, 720)}) {
    Screen::SetSize(size);
    const Vec2 view = Camera::Main()->View().Size();
    EXPECT_NEAR(std::min(view.x / 16, view.y / 9), 10.f / 9, 1e-3f) << size.x;
    EXPECT_LT(Distance(Camera::Main()->Self().Require<CameraManager>().GetScaledSize(size), view), 1e-3f) << size.x;
  }
  ShakeCamera(0.2f);
  drive.Wait(0.1f);
  EXPECT_NE(Camera::Main()->Self().Position(), Vec2(0));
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
  EXPECT_LT(Distance(caster->Children().front()->Position(), {3.2f, -0.2f}), 1e-4f);
}

}  // namespace
}  // namespace tumbrelin
