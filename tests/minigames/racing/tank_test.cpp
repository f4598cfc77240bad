/*
 * Checks the tank game in simulated time, from its maps and catalogue to shells, bonuses, guns,
 * bots and the rules of battle, deathmatch and flag rounds. Most tests load a scene through a
 * Driver, move tanks to exact places with Put and fire with Click or Shoot, then read the scene
 * and its controller. Reach and IsSolid inspect the maps through the physics of the loaded scene,
 * so that scene must be loaded first. The waits are chosen just before or after a rule takes
 * effect, so changing a duration in the game usually means adjusting the waits around it. The
 * tests at the end play many seeds to judge the bots.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/catalogue/mini_games_data.h"
#include "core/session/achievement_gate.h"
#include "minigames/racing/tank/boolet_script.h"
#include "minigames/racing/tank/flag_game_controller.h"
#include "minigames/racing/tank/tank_deathmatch_controller.h"
#include "minigames/racing/tank/tank_layers.h"
#include "minigames/racing/tank/tank_map.h"
#include "minigames/racing/tank/tank_respawners.h"
#include "minigames/racing/tank/tank_scene.h"
#include "support/rounds.h"
#include "support/unlocks.h"

namespace tumbrelin {
namespace {

using testing::ElementsAre;
using Bonus = TankBonus::Kind;
using enum Seat;

TankPlayer& Tank(Seat seat) { return PlayerOf<TankPlayer>(seat); }
Vec2 PlaceOf(std::string_view object) { return Scene::Current().Find(object)->Position(); }

// Zero degrees faces right and -90 faces down. The rotation is reset with each move unless one is
// given, so a tank that had been turning starts from a known heading.
void Put(Seat seat, Vec2 position, float degrees = 0) {
  Tank(seat).Self().SetRotation(degrees).Require<Body>().Teleport(position);
}

// A press this short fires and reverses the turn but hardly drives: six of them leave a tank
// within 0.01 units of its place. A longer hold makes it drive.
void Click(Driver& drive, Seat seat) {
  drive.Hold(seat);
  drive.Wait(0.05f);
  drive.Release(seat);
  drive.Wait(0.02f);
}

/// Has one tank shoot another from close by, on ground that is open on the first map of each game.
void Shoot(Driver& drive, Seat shooter, Seat target) {
  // Remembered before the move, so that the shooter can go back afterwards. The target is not put
  // back: if it survives, it stays near (1, 2.1).
  const Vec2 home = Tank(shooter).Self().Position();
  Put(target, {1, 2.1f});
  // The shooter stands two units to the left of the target and faces right, straight at it. The
  // wait after the click gives the shell time to arrive before the caller checks the result.
  Put(shooter, {-1, 2.1f});
  Click(drive, shooter);
  drive.Wait(0.3f);
  Put(shooter, home);
}

// Triggers and tanks do not count, so flags, boxes and players never block a way or a line of
// sight in these checks.
bool IsSolid(const Collider* collider) {
  const Object& object = collider->Self();
  return !collider->IsTrigger() && !object.HasTag("Player");
}

/// The corners of cells that a tank can drive to from a place, shooting what can be shot.
std::set<std::pair<int, int>> Reach(Vec2 from) {
  std::set<std::pair<int, int>> reached;
  // A flood fill that takes the newest place first and moves one cell at a time in four
  // directions. The order does not matter, since only the set of places reached is returned.
  for (std::vector<Vec2> open{from}; !open.empty();) {
    const Vec2 place = open.back();
    open.pop_back();
    // Tests a circle of half a unit, so that a gap too narrow for a tank does not count as a way.
    // Crates and cars are let through because a shell can clear them.
    const bool blocked = std::ranges::any_of(Physics::OverlapCircle(place, 0.5f), [](const Collider* collider) {
      return IsSolid(collider) && !collider->Self().HasTag("Hazard") && !collider->Self().HasTag("Wheels");
    });
    const Vec2 cell = glm::round(place / TankMap::kCell);
    // The cap ends the search when a map is open and the fill would spread outside without end. A
    // place seen before makes emplace report false, so it is not expanded again; a blocked one is
    // not recorded at all.
    if (blocked || reached.size() > 1000 || !reached.emplace(cell.x, cell.y).second) continue;
    for (float degrees : {0, 90, 180, 270}) open.push_back(place + Direction(degrees) * TankMap::kCell);
  }
  return reached;
}

TEST(TankMaps, AreClosedConnectedDifferentAndHideTheStartsFromEachOther) {
  using Kind = TankPiece::Kind;
  Driver drive;
  std::set<std::vector<std::string>> layouts;
  for (const SceneEntry& scene : TankScenes()) {
    SCOPED_TRACE(scene.name);
    LoadRound(drive, scene.name, {.humans = 4});
    const TankMap& map = TankMaps::Instance().Of(scene.name);
    // The insertion reports false when an earlier map had the same quarter, so each layout has to
    // be new.
    EXPECT_TRUE(layouts.insert(map.quarter).second);

    const Vec2 start = PlaceOf("PlayerRed");
    const auto reach = Reach(start);
    // A hole in the outer wall would let the fill escape and grow past the number of cells in the
    // map.
    EXPECT_LT(reach.size(), TankMap::kColumns * TankMap::kRows);
    for (Kind kind : {Kind::Start, Kind::Drop, Kind::Box, Kind::Flag, Kind::Base}) {
      for (Vec2 place : map.PlacesOf(kind)) {
        // Rounded to whole cells in the same way as in Reach; a place two cells right of the
        // middle and one up is looked up as (2, 1).
        EXPECT_TRUE(reach.contains({std::lround(place.x / TankMap::kCell), std::lround(place.y / TankMap::kCell)}));
      }
    }
    for (Seat other : {Blue, Green, Yellow}) {
      const Vec2 way = Tank(other).Self().Position() - start;
      // Something solid must stand between the two starts. Water does not count as cover, because
      // shells fly over pools.
      EXPECT_TRUE(std::ranges::any_of(Physics::RaycastAll(start, Normalized(way), Length(way)), [](const RayHit& hit) {
        return IsSolid(hit.collider) && !hit.object->HasTag("Water");
      })) << NameOf(other);
    }
    for (Vec2 drop : map.PlacesOf(Kind::Drop)) {
      // The ground around a drop must be free along a strip of 2.6 by 0.7 units, which lies
      // sideways for drops on the horizontal middle line and upright for the others.
      const Vec2 strip = drop.y == 0 ? Vec2(2.6f, 0.7f) : Vec2(0.7f, 2.6f);
      EXPECT_TRUE(std::ranges::none_of(Physics::OverlapBox(drop, strip), IsSolid));
    }
  }
}

TEST(TankCatalogue, OffersTheClassicMapsAsTheGameAndTheFlagScenesInVersusUnderTheirOwnIds) {
  Driver drive;
  const MiniGamesData& catalogue = MiniGamesData::Instance();
  std::vector<std::string> classic;
  for (const SceneInfo& map : *catalogue.GameScenes("tank")) classic.push_back(map.scene);
  std::vector<std::string> expected;
  for (int number = 1; number <= 14; ++number) expected.push_back("TankMap" + std::to_string(number));
  EXPECT_EQ(classic, expected);

  const std::vector<SceneInfo>& flags = *catalogue.SpecialScenes("tank-flag");
  EXPECT_EQ(flags.size(), 6);
  for (const SceneInfo& flag : flags) {
    // Both the id and the scene have to match in one entry; the same scene under another id would
    // not do.
    EXPECT_TRUE(std::ranges::any_of(*catalogue.SpecialScenes("versus"), [&](const SceneInfo& versus) {
      return versus.id == flag.id && versus.scene == flag.scene;
    })) << flag.scene;
  }
}

TEST(TankPlayer, TurnsUntilHeldThenDrivesAndEachClickFiresAndReverses) {
  Driver drive;
  // There is no such tank or colour as number 99. The round has to fall back to the first of each,
  // which the checks below confirm.
  drive.Set(Keys::SeatTank(Red), 99);
  drive.Set(Keys::SeatColor(Red), 99);
  StartRound(drive, "TankMap1", {.humans = 2, .bots = false});
  TankPlayer& red = Tank(Red);
  EXPECT_EQ(red.MyTank->Model().name, "Tank1");
  EXPECT_EQ(red.MyTank->Self().At("Hull").Require<SpriteRenderer>().Paint, ColorManager::CustomColor[0]);
  // Measures the turn over a tenth of a second as a signed angle, so that its direction counts and
  // passing the full circle does no harm.
  const auto turn = [&] {
    const float before = red.Self().Rotation();
    drive.Wait(0.1f);
    return DeltaAngle(before, red.Self().Rotation());
  };

  // The panel shows exactly the shells that a click would fire.
  const auto shown = [] {
    return std::ranges::count_if(Scene::Current().Find("BulletsRed")->Children(),
                                 [](const Object* icon) { return icon->IsActive(); });
  };
  EXPECT_EQ(shown(), 5);

  Put(Red, {-3, 0});
  const float first = turn();
  // 14 degrees in 0.1 s makes 140 degrees per second. The sign is left open here, and the loop
  // then compares each later turn with this first one.
  EXPECT_NEAR(std::abs(first), 14, 0.1f);
  // There are five shells for six clicks. The last click finds none to fire but must still reverse
  // the turn, and the count must stay at zero rather than go below it.
  for (int click = 1; click <= 6; ++click) {
    Click(drive, Red);
    EXPECT_EQ(red.BulletCount(), std::max(5 - click, 0));
    EXPECT_EQ(shown(), red.BulletCount());
    EXPECT_NEAR(turn(), click % 2 ? -first : first, 0.1f);
  }
  EXPECT_LT(Distance(red.Self().Position(), {-3, 0}), 0.01f);
  // The loop takes about a second in all without a shell coming back; this further wait is just
  // enough for one.
  drive.Wait(0.6f);
  EXPECT_EQ(red.BulletCount(), 1);
  EXPECT_EQ(shown(), 1);

  Put(Red, {-3, 0});
  drive.Hold(Red);
  drive.Wait(1.1f);
  // Held for 1.1 s, the tank covers about three units. Four seconds more would carry it far past
  // the edge, so its final place shows that the wall stops it.
  EXPECT_NEAR(red.Self().Position().x, 0, 0.15f);
  drive.Wait(4);
  EXPECT_NEAR(red.Self().Position().x, TankMap::kHalfSize.x - 0.44f, 0.05f);
}

TEST(TankShell, BreaksCratesAndCarsAndFliesOverPools) {
  Driver drive;
  StartRound(drive, "TankMap8", {.humans = 2, .bots = false});
  for (std::string tag : {"Hazard", "Wheels"}) {
    const Ref<Object> prop = Scene::Current().FindAllWithTag(tag).back();
    // The tank stands 1.1 units above the prop and faces down at it. The reference turns false
    // once the prop is destroyed.
    Put(Red, prop->Position() + Vec2(0, 1.1f), -90);
    Click(drive, Red);
    drive.Wait(0.2f);
    EXPECT_FALSE(prop) << tag;
  }

  StartRound(drive, "TankMap3", {.humans = 2, .bots = false});
  Put(Red, {-2.7f, 0});
  Put(Blue, {2.7f, 0});
  Click(drive, Red);
  // The shell has 0.8 s for the 5.4 units between the tanks. As only two are playing, the hit ends
  // the battle and Red is shown as its winner.
  drive.Wait(0.8f);
  EXPECT_THAT(ShownWinners(), ElementsAre(Red));
}

TEST(TankBonus, ComesByPlaneLastsTenSecondsAndIsNotReplaced) {
  Driver drive;
  StartRound(drive, "TankMap2", {.humans = 2, .bots = false});
  drive.Wait(7);
  const auto boxes = Scene::Current().FindAllWithTag("Box");
  ASSERT_EQ(boxes.size(), 2);

  Put(Red, boxes[0]->Position());
  drive.Wait(5);
  const Bonus first = Tank(Red).Bonus->BonusNum();
  EXPECT_NE(first, Bonus::None);
  EXPECT_FALSE(IsShown("Plane"));
  // Red drives over the second box with about five seconds of its first bonus left. The box is
  // used up, yet the bonus neither changes nor starts again: it is still there after 9.8 s and
  // gone after 10.2 s.
  Put(Red, boxes[1]->Position());
  drive.Wait(4.8f);
  EXPECT_FALSE(boxes[1]);
  EXPECT_EQ(Tank(Red).Bonus->BonusNum(), first);
  drive.Wait(0.4f);
  EXPECT_EQ(Tank(Red).Bonus->BonusNum(), Bonus::None);
}

TEST(TankBonus, APlaneDropsNoBoxWhereOneStillLies) {
  Driver drive;
  StartRound(drive, "TankMap2", {.humans = 2, .bots = false});
  drive.Wait(7);
  const Vec2 home = PlaceOf("PlayerRed");
  Put(Red, Scene::Current().FindAllWithTag("Box").front()->Position());
  drive.Wait(0.2f);
  // Red leaves the spot so that it does not pick up the next box there. After 40 s there are still
  // two: the empty place was filled again and the other got no second box.
  Put(Red, home);
  drive.Wait(40);
  EXPECT_EQ(Scene::Current().FindAllWithTag("Box").size(), 2);
}

TEST(TankGun, ShootsTanksInRangeButSparesItsOwnTeam) {
  Driver drive;
  StartRound(drive, "TankMap6", {.humans = 3, .bots = false});
  Put(Green, {2, 0});
  drive.Wait(5);
  EXPECT_FALSE(IsShown("PlayerGreen"));
  EXPECT_TRUE(IsShown("PlayerRed"));

  StartRound(drive, "TankFlag5", {.humans = 2, .bots = false});
  // Red and Blue stand in a row near the gun. For six seconds both survive, and Blue falls once
  // Red moves aside, so it was Red's presence that held the fire.
  Put(Red, {-6.3f, 0});
  Put(Blue, {-5, 0});
  drive.Wait(6);
  EXPECT_FALSE(Tank(Red).IsDeath());
  EXPECT_FALSE(Tank(Blue).IsDeath());
  Put(Red, {-7.7f, 1.4f});
  drive.Wait(3);
  EXPECT_TRUE(Tank(Blue).IsDeath());
}

TEST(TankBattle, PlacesTheSeatsByHowLongTheyLasted) {
  Driver drive;
  StartRound(drive, "TankMap1", {.humans = 4, .mode = MatchMode::Tournament});
  // Green falls first, then Red, then Blue, and Yellow is left. The points 1, 2, 0, 3 for Red,
  // Blue, Green and Yellow follow that order, from nothing for the first to fall up to three for
  // the last.
  Shoot(drive, Blue, Green);
  Shoot(drive, Yellow, Red);
  Shoot(drive, Yellow, Blue);
  EXPECT_THAT(ShownWinners(), ElementsAre(Yellow));
  EXPECT_EQ(RoundPoints(), (Points{1, 2, 0, 3}));
}

TEST(TankAchievements, NeedThreeKillsInABattleOrFifteenInADeathmatchByTheSoloHuman) {
  Driver drive;

  auto& unlocks = NoteUnlocks();
  // In the first pass the third hit comes from a gun, so Red has two kills and must earn nothing.
  // The check at the top of the second pass judges that; the second pass then gives Red all three.
  for (const char* lastShooter : {"Turret", "PlayerRed"}) {
    EXPECT_TRUE(unlocks.numbers.empty());
    StartRound(drive, "TankMap1");
    Tank(Blue).TakeHit("PlayerRed", 0);
    Tank(Green).TakeHit("PlayerRed", 0);
    Tank(Yellow).TakeHit(lastShooter, 0);
  }
  StartRound(drive, "TankDeathmatch1");
  // Fourteen kills are added at once and must not be enough. The hit on Blue makes fifteen and
  // brings the second unlock.
  RoundController::Current<TankDeathmatchController>().AddScore(Red, 14);
  EXPECT_THAT(unlocks.numbers, ElementsAre(21));
  Tank(Blue).TakeHit("PlayerRed", 0);
  EXPECT_THAT(unlocks.numbers, ElementsAre(21, 30));
}

TEST(TankDeathmatch, CreditsShellsBringsTanksBackShieldedAndGivesNoPoints) {
  Driver drive;
  StartRound(drive, "TankDeathmatch1", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  auto& match = RoundController::Current<TankDeathmatchController>();
  // Noted before the shot, which moves Blue away; the return is measured against this place.
  const Vec2 start = PlaceOf("PlayerBlue");
  // Blue falls while it has the laser, so the later check can show that the bonus does not come
  // back with it.
  Tank(Blue).Bonus->Begin(Bonus::Laser, 10);
  Shoot(drive, Red, Blue);
  EXPECT_EQ(match.ScoreOf(Red), 1);
  EXPECT_FALSE(IsShown("PlayerBlue"));

  drive.Wait(1.5f);
  EXPECT_LT(Distance(PlaceOf("PlayerBlue"), start), 0.01f);
  EXPECT_FALSE(IsShown("LaserHead"));
  // Blue has just returned and is still shielded, so this shot must fail. After three seconds more
  // the shield is gone.
  Shoot(drive, Red, Blue);
  EXPECT_FALSE(Tank(Blue).IsDeath());

  drive.Wait(3);
  Tank(Red).Bonus->Begin(Bonus::Laser, 10);
  Shoot(drive, Red, Blue);
  EXPECT_TRUE(Tank(Blue).IsDeath());
  // The laser destroys Blue but adds nothing to Red's score, which keeps the single kill made with
  // a shell.
  EXPECT_EQ(match.ScoreOf(Red), 1);

  match.Clock.time = 0.1f;
  EXPECT_TRUE(drive.Until("RestartButton", 4));
  EXPECT_THAT(ShownWinners(), ElementsAre(Red));
  EXPECT_EQ(RoundPoints(), Points{});
}

TEST(TankFlag, TeamMatesAreSparedAndAFallenTankSendsTheFlagBack) {
  Driver drive;
  StartRound(drive, "TankFlag1", {.humans = 4});
  Shoot(drive, Red, Yellow);
  Tank(Red).Bonus->Begin(Bonus::Laser, 1);
  Shoot(drive, Red, Yellow);
  EXPECT_FALSE(Tank(Yellow).IsDeath());

  // Yellow stands on its own team's flag and leaves it where it is, while Red picks up the other
  // team's.
  Put(Yellow, PlaceOf("FlagRed"));
  Put(Red, PlaceOf("FlagBlue"));
  drive.Wait(0.1f);
  EXPECT_TRUE(IsShown("FlagRed"));
  EXPECT_FALSE(IsShown("FlagBlue"));
  EXPECT_TRUE(Tank(Red).IsHaveFlag());

  Shoot(drive, Blue, Red);
  EXPECT_TRUE(IsShown("FlagBlue"));
  // Shoot has already spent about 0.3 s after its click, so Red stays away for more than 6.5 s and
  // is back half a second later. The flag did not wait for that: it was back as soon as Red fell.
  drive.Wait(6.5f);
  EXPECT_FALSE(IsShown("PlayerRed"));
  drive.Wait(0.5f);
  EXPECT_TRUE(IsShown("PlayerRed"));
  EXPECT_FALSE(Tank(Red).IsHaveFlag());
}

TEST(TankFlag, AtTheCaptureEveryTankStopsDrivingAndTheLaserHeadsComeBackOrdinary) {
  Driver drive;
  StartRound(drive, "TankFlag1");
  // The bots are playing here, and the shield keeps Red alive until it makes the capture.
  Tank(Red).Bonus->Begin(Bonus::Shield, 20);
  Tank(Blue).Bonus->Begin(Bonus::Laser, 10);
  Tank(Blue).DestroyTank();
  drive.Wait(FlagGameHitController::kWait + 0.1f);
  Object& heads = Tank(Blue).MyTank->Self().At("TankHeads");
  EXPECT_TRUE(heads.At("TankHead").IsActive());
  EXPECT_FALSE(heads.At("LaserHead").IsActive());

  Put(Red, PlaceOf("FlagBlue"));
  drive.Wait(0.1f);
  drive.Hold(Red);
  // Every tank is set driving just before the capture. Otherwise one that happened to be turning
  // would pass the last check without having been stopped.
  for (Seat bot : {Blue, Green, Yellow}) Tank(bot).Drive();
  Put(Red, PlaceOf("BaseRed"));
  drive.Wait(0.1f);
  ASSERT_TRUE(RoundController::Current().IsGameOver());
  for (Seat seat : kSeats) EXPECT_TRUE(Tank(seat).IsRotation()) << NameOf(seat);
}

TEST(TankCorners, TheBotsDrawTheirCornersAfreshButAFlagTeamKeepsItsSide) {
  // The corner beside a human who is slow to start is the quiet one; no bot seat may have it every battle.
  for (const char* scene : {"TankMap3", "TankFlag1"}) {
    // Each corner is kept as the signs of x and y, so the size of a set is the number of different
    // corners a seat had over the eight seeds.
    PerSeat<std::set<std::pair<float, float>>> corners;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      Driver drive({.seed = seed});
      LoadRound(drive, scene);
      for (Seat seat : kSeats)
        corners[seat].emplace(PlaceOf("Player" + NameOf(seat)).x > 0, PlaceOf("Player" + NameOf(seat)).y > 0);
      if (std::string_view(scene) == "TankFlag1") {
        for (Seat seat : kSeats) {
          // The product is positive only when the tank and its team's base lie on the same side of
          // the middle.
          EXPECT_GT(PlaceOf("Player" + NameOf(seat)).x * PlaceOf(TeamOf(seat) == Team::Red ? "BaseRed" : "BaseBlue").x,
                    0)
              << NameOf(seat) << " with seed " << seed;
        }
      }
    }
    EXPECT_EQ(corners[Red].size(), 1u) << scene;
    // In a battle the bots share the three corners that Red leaves, and over the seeds each must
    // have had all three. In a flag round each bot keeps a single corner.
    const std::size_t drawn = std::string_view(scene) == "TankFlag1" ? 1 : 3;
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_EQ(corners[bot].size(), drawn) << NameOf(bot) << " in " << scene;
  }
}

TEST(TankFlag, ACaptureEndsTheRoundOnceAndPaysEvenALoneWinnerInVersus) {
  for (MatchMode mode : {MatchMode::Versus, MatchMode::Tournament}) {
    Driver drive;
    // The first pass also switches the sides, so the two checks below compare signs and hold for
    // either layout.
    drive.Set(Keys::kUseRightSide, mode == MatchMode::Versus);
    StartRound(drive, "TankFlag1", {.humans = 2, .bots = false, .mode = mode});
    EXPECT_GT(PlaceOf("BaseRed").x * PlaceOf("PlayerRed").x, 0);
    EXPECT_GT(PlaceOf("StartRed").x * PlaceOf("PlayerRed").x, 0);
    Put(Red, PlaceOf("FlagBlue"));
    Put(Blue, PlaceOf("FlagRed"));
    drive.Wait(0.1f);
    // Red carries Blue's flag to Blue's base, which must not count as a capture; the flag has to
    // be brought to its own.
    Put(Red, PlaceOf("BaseBlue"));
    drive.Hold(Blue);
    drive.Wait(0.2f);
    EXPECT_FALSE(RoundController::Current().IsGameOver());

    Put(Red, PlaceOf("BaseRed"));
    drive.Wait(0.1f);
    // Blue reaches its base with Red's flag after the round has ended. Its button is still held,
    // so staying exactly there shows that it can no longer drive, and its score must stay at zero.
    Put(Blue, PlaceOf("BaseBlue"));
    drive.Wait(0.5f);
    EXPECT_LT(Distance(PlaceOf("PlayerBlue"), PlaceOf("BaseBlue")), 0.01f);
    EXPECT_THAT(ShownWinners(), ElementsAre(Red));
    EXPECT_EQ(RoundController::Current<FlagGameController>().ScoreOf(Team::Blue), 0);
    EXPECT_EQ(RoundPoints(), (Points{mode == MatchMode::Versus ? 3 : 0, 0, 0, 0}));
  }
}

TEST(TankFlag, ACaptureWritesPointsOnlyForTheTwoTeamsAndOnlyInVersus) {
  for (MatchMode mode : {MatchMode::Versus, MatchMode::Tournament, MatchMode::Quick}) {
    Driver drive;
    StartRound(drive, "TankFlag1", {.humans = 4, .mode = mode});
    Put(Red, PlaceOf("FlagBlue"));
    drive.Wait(0.1f);
    Put(Red, PlaceOf("BaseRed"));
    drive.Wait(0.1f);
    ASSERT_THAT(ShownWinners(), ElementsAre(Red, Yellow));
    // Yellow's share of the win stays unwritten: the standings count the team by Red.
    EXPECT_EQ(RoundPoints(), (Points{mode == MatchMode::Versus ? 3 : 0, 0, 0, 0})) << static_cast<int>(mode);
  }
}

TEST(TankBot, TurnsAwayFromAGapThatOnlyItsRayFitsThrough) {
  Driver drive;
  StartRound(drive, "TankMap1");
  // The blocks are 0.7 high with their middles 1.3 apart, which leaves a slit of 0.6 around y = 0,
  // narrower than a tank.
  for (float y : {-0.65f, 0.65f}) Scene::Current().Add("Jamb", {2.5f, y}).Box({0.7f, 0.7f});
  for (Seat seat : {Green, Yellow}) Tank(seat).DestroyTank();
  Put(Blue, {1.7f, 0});
  drive.Wait(0.3f);
  // Blue must really have set off towards the slit; otherwise the final check would say nothing
  // about getting away from it.
  ASSERT_FALSE(Tank(Blue).IsRotation());
  drive.Wait(4);
  EXPECT_GT(Distance(PlaceOf("PlayerBlue"), {1.8f, 0}), 0.5f);
}

TEST(TankBot, HuntsScoresAndCaptures) {
  Driver drive;
  StartRound(drive, "TankMap1");
  EXPECT_TRUE(PlayToGameOver(drive, 120));

  StartRound(drive, "TankDeathmatch1");
  drive.Wait(40);
  const auto& match = RoundController::Current<TankDeathmatchController>();
  // Red is idle and left out, so the two kills must be the bots' own.
  EXPECT_GE(match.ScoreOf(Blue) + match.ScoreOf(Green) + match.ScoreOf(Yellow), 2);

  StartRound(drive, "TankFlag1");
  EXPECT_TRUE(PlayToGameOver(drive, 600));
}

TEST(TankBattle, WhereOneSeatHadTheBetterOfItAnIdleHumanLosesAndEveryBotWinsSome) {
  // Roaming bots drove into the guns' reach one after another while an idle tank outlasted them at its start; and a
  // bot that no one hunted could win by keeping out of the way.
  for (const char* scene : {"TankMap5", "TankMap9", "TankMap12"}) {
    PerSeat<int> wins{};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Driver drive({.seed = seed});
      // Red is never steered, so its wins come from merely outlasting the bots at its start.
      LoadRound(drive, scene, {.mode = MatchMode::Tournament});
      ASSERT_TRUE(drive.Until("GameOverPanel", 240)) << scene << " seed " << seed;
      for (Seat winner : ShownWinners()) ++wins[winner];
    }
    // Of twenty battles the idle human may win two at most, while each bot must win at least two
    // and no more than half.
    EXPECT_LE(wins[Seat::Red], 2) << scene << ": an idle human";
    for (Seat bot : {Seat::Blue, Seat::Green, Seat::Yellow}) {
      EXPECT_THAT(wins[bot], testing::AllOf(testing::Ge(2), testing::Le(10))) << scene << " " << NameOf(bot);
    }
  }
}

}  // namespace
}  // namespace tumbrelin
