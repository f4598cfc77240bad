#include <gmock/gmock.h>

#include "minigames/racing/tank/flag_game_controller.h"
#include "minigames/racing/tank/tank_deathmatch_controller.h"
#include "minigames/racing/tank/tank_layers.h"
#include "minigames/racing/tank/tank_map.h"
#include "minigames/racing/tank/tank_scene.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

constexpr int kSeeds = 10;
constexpr float kFlagLimit = 300;  // seconds of play: capture the flag has no clock, and must not drag on

bool IsInsideField(Vec2 place, float margin) {
  const Vec2 away = glm::abs(place), cut = TankMap::kHalfSize - float(TankMap::kCornerCells) * TankMap::kCell;
  return glm::all(glm::lessThanEqual(away, TankMap::kHalfSize - margin)) && Length(glm::max(cut - away, 0.f)) >= margin;
}

/// Of a tank's radius.
constexpr float kDeep = 0.7f;

float DeepOf(const Object& tank) { return kDeep * tank.Require<Collider>().WorldBounds().Size().x / 2; }

/// Walls, pools and the outside of the map, which are there for good, or anything solid that its collider meets.
bool IsInsideSomething(const Object& tank) {
  const TankMap& map = TankMaps::Instance().Of(Scenes::ActiveName());
  const Vec2 cell =
      glm::floor(tank.Position() / TankMap::kCell * Vec2(1, -1) + Vec2(TankMap::kColumns, TankMap::kRows) / 2.f);
  const char ground = map.At(static_cast<int>(cell.x), static_cast<int>(cell.y));
  if (ground == TankMap::kWall || ground == TankMap::kPool || ground == TankMap::kOutside) return true;
  return std::ranges::any_of(Physics::OverlapCircle(tank.Position(), DeepOf(tank)), [](const Collider* collider) {
    return !collider->IsTrigger() && !collider->Self().HasTag("Player");
  });
}

/// What went wrong in this frame, if anything.
std::string Trespass() {
  std::string found;
  for (Seat seat : kSeats) {
    const Ref<SeatPlayer>& tank = RoundController::Current().Player[seat];
    if (!tank || !tank->Self().IsActive()) continue;
    const Vec2 place = tank->Self().Position();
    // A tank that is pressed this deep into something solid has gone through it.
    if (!IsInsideField(place, DeepOf(tank->Self()))) found += NameOf(seat) + " left the field; ";
    if (IsInsideSomething(tank->Self())) found += NameOf(seat) + " is in a wall; ";
  }
  Scene::Current().FindIf([&](Object& object) {
    if (object.Get<Body>() && object.Layer() != TankLayers::kSky && !IsInsideField(object.Position(), -1)) {
      found += object.Name() + " flew off; ";
    }
    return false;
  });
  return found;
}

/// Plays a round with an idle human in the red seat and bots in the others, watching every frame. Returns the seconds
/// of play until the end, or until the offer to end it.
float PlayIdle(Driver& drive, std::string_view scene, float limit) {
  StartRound(drive, scene);
  for (int frame = 0; frame < limit * 60; ++frame) {
    drive.Wait(1.f / 60);
    const std::string trespass = Trespass();
    EXPECT_EQ(trespass, "") << scene << " at " << frame / 60.f << " s";
    if (!trespass.empty() || IsShown("EndGameCanvas") || RoundController::Current().IsGameOver()) return frame / 60.f;
  }
  return limit;
}

class TankRound : public testing::TestWithParam<std::string> {};

TEST_P(TankRound, BotsPlayToTheGoalAndNoTankLeavesTheFieldOrGoesThroughAWall) {
  std::vector<float> ends;
  int bareDeathmatches = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = static_cast<std::uint64_t>(seed)});
    if (GetParam().starts_with("TankMap")) {
      ends.push_back(PlayIdle(drive, GetParam(), 300));
      EXPECT_LT(ends.back(), 300);
    } else if (GetParam().starts_with("TankDeathmatch")) {
      ends.push_back(PlayIdle(drive, GetParam(), 100));
      const auto& match = RoundController::Current<TankDeathmatchController>();
      const int kills = match.ScoreOf(Seat::Blue) + match.ScoreOf(Seat::Green) + match.ScoreOf(Seat::Yellow);
      bareDeathmatches += kills == 0;
      RecordProperty("kills" + std::to_string(seed), kills);
    } else {
      ends.push_back(PlayIdle(drive, GetParam(), kFlagLimit));
      EXPECT_TRUE(RoundController::Current().IsGameOver());
    }
    RecordProperty("end" + std::to_string(seed), std::to_string(ends.back()));
  }
  EXPECT_EQ(bareDeathmatches, 0);
  if (GetParam().starts_with("TankFlag")) {
    std::ranges::sort(ends);
    EXPECT_LT(ends[kSeeds / 2], 90) << "median seconds to a capture";
  }
}

std::vector<std::string> TankSceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& scene : TankScenes()) names.push_back(scene.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(, TankRound, testing::ValuesIn(TankSceneNames()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tumbrelin
