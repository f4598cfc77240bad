/*
 * Drives the race scenes in a simulated game and checks lap counting, boosts, bridges, teleports,
 * placing, knock-out and the shape of the tracks. Tests of the rules skip the driving: Drive
 * teleports a car onto a named area and off again, and Lap strings four such visits into one lap.
 * The EveryCircuit suite instead lets the cars drive for real in the scenes that RaceScenes lists,
 * with FollowTheLine and Progress steering a human along the route. Car, Race and Area look things
 * up in the current scene, so a round has to be loaded first.
 */
#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <set>

#include "core/session/palette.h"
#include "minigames/racing/race/race_car.h"
#include "minigames/racing/race/race_game_controller.h"
#include "minigames/racing/race/race_layers.h"
#include "minigames/racing/race/race_scene.h"
#include "minigames/racing/race/race_track.h"
#include "minigames/racing/race/sorting_order_script.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

RaceCar& Car(Seat seat) { return PlayerOf<RaceCar>(seat); }
RaceGameController& Race() { return RoundController::Current<RaceGameController>(); }
// The name has to exist in the loaded scene, since the result of the search is dereferenced at
// once.
Object& Area(std::string_view name) { return *Scene::Current().Find(name); }

/// Puts a car on an area, as if it had driven there.
void Drive(Driver& drive, Seat seat, std::string_view area) {
  // The wait keeps the car on the area long enough for the contact to be noticed before it is
  // taken away again.
  Car(seat).Self().Require<Body>().Teleport(Area(area).Position());
  drive.Wait(0.1f);
  // Off the track again, so that it enters the next area afresh.
  Car(seat).Self().Require<Body>().Teleport(Area("Track1").Position() + Vec2(0, 40));
  drive.Wait(0.05f);
}

// The order of the areas is what makes this a counted lap. Each visit takes 0.15 seconds, so a lap
// passes in 0.6 seconds of game time, during which any bots drive on.
void Lap(Driver& drive, Seat seat) {
  for (std::string_view area : {"Track1", "Track2", "Track3", "Finish"}) Drive(drive, seat, area);
}

std::vector<std::string> RaceNames() {
  std::vector<std::string> names;
  for (const SceneEntry& scene : RaceScenes()) names.push_back(scene.name);
  return names;
}

/// Where along the route a car is, searched near where it was, so that a crossing does not confuse it.
float Progress(const TrackRoute& route, Vec2 place, float was) {
  // The window reaches one unit back and three ahead. Where a route crosses itself at 10 and 40, a
  // car last seen at 10 is searched for between 9 and 13, so 40 cannot be picked. If the best spot
  // is still 1.5 units or more away, the whole route is searched instead.
  float best = was;
  for (float along = was - 1; along < was + 3; along += 0.05f) {
    if (Distance(route.At(along), place) < Distance(route.At(best), place)) best = along;
  }
  // Out of a teleport.
  return Distance(route.At(best), place) < 1.5f ? best : route.Nearest(place);
}

/// Steers a human car along the centre line, some way ahead of where it is.
void FollowTheLine(Driver& drive, Seat seat, const TrackRoute& route, float seconds) {
  constexpr float kLookAhead = 2.6f;  // units, which cuts the corners a little
  // The whole route is searched once, for the starting place; from then on each step searches near
  // the previous result.
  float along = route.Nearest(Car(seat).Self().Position());
  for (float driven = 0; driven < seconds && !Race().IsGameOver(); driven += 1.f / 30) {
    const Vec2 here = Car(seat).Self().Position();
    along = Progress(route, here, along);
    // Aiming at a point ahead, not at the nearest one, keeps the car moving along the line instead
    // of across it.
    Vec2 way = Normalized(route.At(along + kLookAhead) - here);
    // An axis at exactly zero reads as a stick at rest.
    if (way.x == 0 || way.y == 0) way = Rotated(way, 1);
    drive.Stick(seat, way);
    drive.Wait(1.f / 30);
  }
}

TEST(RaceCar, CountsALapOnlyThroughTheCheckpointsInOrder) {
  Driver drive;
  StartRound(drive, "RaceMap1", {.humans = 2, .bots = false});
  RaceCar& red = Car(Red);
  // Track3 comes too early here. Were it merely ignored, the rest would read 1, 2, 3, Finish and
  // make a lap; the count of zero shows that a skipped checkpoint spoils it.
  for (std::string_view area : {"Track1", "Track3", "Track2", "Track3", "Finish"}) Drive(drive, Red, area);
  EXPECT_EQ(red.Laps(), 0);
  // The finish too early resets the lap; going back over a checkpoint counts it once.
  for (std::string_view area : {"Track1", "Track2", "Finish", "Track1", "Track2", "Track2", "Track3"}) {
    Drive(drive, Red, area);
  }
  // The early finish cleared the first two checkpoints. After it come 1, 2, 2 again and 3, which
  // makes three and not four.
  EXPECT_EQ(red.TrackCont(), 3);
  Drive(drive, Red, "Finish");
  EXPECT_EQ(red.Laps(), 1);
  EXPECT_EQ(red.TrackCont(), 0);
  drive.Wait(0.4f);
  EXPECT_EQ(Race().ColorCount[Red], 1);
  EXPECT_EQ(Area("Hud").At("Scoreboard/ScoreRed/Value").Require<Text>().Value(), "1/3");
  EXPECT_FALSE(IsShown("ScoreGreen"));
}

TEST(RaceCar, DrivesOnlyWithTheStickOffBothAxesAndNoFasterThanTheCapAllowsItself) {
  Driver drive;
  StartRound(drive, "RaceMap1", {.humans = 2, .bots = false});
  RaceCar& red = Car(Red);
  // Straight up leaves the other axis at exactly zero, which counts as a stick at rest, so the car
  // hardly moves in a whole second.
  drive.Stick(Red, {0, 1});
  drive.Wait(1);
  EXPECT_LT(red.MoveSpeed(), 0.05f);
  drive.Stick(Red, {0.8f, 0.1f});
  drive.Wait(2.5f);
  EXPECT_GT(red.MoveSpeed(), 2);
  EXPECT_LT(red.MoveSpeed(), RaceCar::kDriveCap + 0.3f);
  // DeltaAngle compares directions across the wrap of a full turn; the car has to face the stick
  // to within two degrees.
  EXPECT_NEAR(DeltaAngle(red.Self().Rotation(), AngleOf({0.8f, 0.1f})), 0, 2);
}

TEST(RaceCar, ABoostCarriesItPastItsTopSpeed) {
  Driver drive;
  StartRound(drive, "RaceMap2", {.humans = 2, .bots = false});
  RaceCar& red = Car(Red);
  Object& pad = Area("SpeedUp");
  const TrackRoute& route = RaceTracks::Instance().Of("RaceMap2").route;
  const float before = route.Nearest(pad.Position()) - 3;
  // The car is set down three units before the pad and facing along the route, so it reaches the
  // pad by driving and not by a teleport.
  red.Self().SetRotation(AngleOf(route.DirectionAt(before))).Require<Body>().Teleport(route.At(before));
  float fastest = 0;
  for (float time = 0; time < 2 && !red.IsBonus(); time += 1.f / 30) {
    drive.Stick(Red,
                Rotated(Normalized(route.At(route.Nearest(red.Self().Position()) + 1.5f) - red.Self().Position()), 1));
    drive.Wait(1.f / 30);
    // The top speed before the pad is recorded too. It has to respect the cap, so that the excess
    // measured afterwards can only come from the boost.
    fastest = std::max(fastest, red.MoveSpeed());
  }
  EXPECT_TRUE(red.IsBonus());
  EXPECT_LT(fastest, RaceCar::kDriveCap + 0.3f);
  // The wait sits in the loop's step, so the speed is sampled in each of twenty frames, a third of
  // a second. A boost that fades quickly is still caught at its peak.
  for (int frame = 0; frame < 20; ++frame, drive.Wait(1.f / 60)) fastest = std::max(fastest, red.MoveSpeed());
  EXPECT_GT(fastest, RaceCar::kDriveCap + 2.5f);
}

TEST(RaceCar, ShowsTheSeatsCarAndColourAndTheFirstOfEachForANumberOutOfRange) {
  Driver drive;
  // The choices are stored before the round loads, so that the cars are built from them. Numbers
  // count from 1: car 7 is Models()[6], while car 99 and colour 0 fall back to number 1.
  drive.Set(Keys::SeatCar(Red), 99);
  drive.Set(Keys::SeatColor(Red), 0);
  drive.Set(Keys::SeatCar(Blue), 7);
  LoadRound(drive, "RaceMap1");
  drive.Wait(0.6f);
  EXPECT_EQ(Car(Red).Look->Model().name, "Car1");
  EXPECT_EQ(ColorOf(Red), PaletteColor(1));
  EXPECT_EQ(Car(Blue).Look->Model().name, "Car7");
  EXPECT_EQ(Car(Blue).speed, CarsData3D::Instance().Models()[6].speed + 0.5f);
}

TEST(RaceCar, InTheArenaABotRoamsBetweenItsWayPointsAndCountsNoLaps) {
  Driver drive;
  StartRound(drive, "RaceMap1");
  RaceCar& blue = Car(Blue);
  // Arena behaviour is switched on by hand in an ordinary race scene. The two points lie five
  // units apart at one height, with the car set down midway.
  blue.IsArenaGame = true;
  blue.WayPoints = {{-2.5f, -2.8f}, {2.5f, -2.8f}};
  blue.Self().Require<Body>().Teleport({0, -2.8f});
  // Targets are kept as pairs of coordinates because a set needs values it can order.
  std::set<std::pair<float, float>> targets;
  float closest = 10;
  for (int frame = 0; frame < 600; ++frame, drive.Wait(1.f / 60)) {
    if (blue.Target) targets.emplace(blue.Target->x, blue.Target->y);
    closest = std::min(closest, Distance(blue.Self().Position(), blue.WayPoints.front()));
  }
  EXPECT_EQ(targets.size(), 2u);
  EXPECT_LT(closest, 1.5f);
  // Even a complete, correctly ordered lap must not count in the arena.
  Lap(drive, Blue);
  EXPECT_EQ(blue.Laps(), 0);
}

TEST(RaceCar, ABotThatGetsNowhereIsPutBackOnItsWay) {
  Driver drive;
  StartRound(drive, "RaceMap1");
  RaceCar& blue = Car(Blue);
  drive.Wait(2);
  const TrackRoute& route = RaceTracks::Instance().Of("RaceMap1").route;
  const Vec2 lost{0, 0.2f};  // in the infield, walled off from the road
  blue.Self().Require<Body>().Teleport(lost);
  // The bot gets time to free itself: two seconds after being misplaced it is still off the road,
  // and after five it has to be back. Both the delay and the rescue are thus checked.
  drive.Wait(2);
  EXPECT_GT(route.DistanceFrom(blue.Self().Position()), 1.5f);
  drive.Wait(3);
  EXPECT_LT(route.DistanceFrom(blue.Self().Position()), 1);
  drive.Wait(3);
  // Being put back is not enough; the bot also has to be driving again.
  EXPECT_GT(blue.MoveSpeed(), 1);
}

TEST(RaceGrid, TheBotsDrawTheirPlacesAndEveryCarItsLaneAfreshWhileAHumanKeepsItsPlace) {
  // The front row beside the human, and the inside lane, would otherwise win one bot seat every race on a circuit.
  PerSeat<std::set<std::pair<float, float>>> starts;
  PerSeat<std::set<int>> lanes;
  // Each seed gets its own Driver, while the sets outside the loop gather what the eight loads
  // drew.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Driver drive({.seed = seed});
    LoadRound(drive, "RaceMap2");
    const RaceTrack& track = RaceTracks::Instance().Of("RaceMap2");
    for (Seat seat : kSeats) {
      const Vec2 start = Car(seat).Self().Position();
      // Rounding to tenths of a unit keeps tiny differences between floats from counting as
      // separate places.
      starts[seat].emplace(std::round(start.x * 10), std::round(start.y * 10));
      // A lane changes sides halfway round, so it is read where most of its nodes are.
      std::map<int, int> counts;
      for (Vec2 node : Car(seat).nodes) {
        const float along = track.route.Nearest(node);
        // The cross product with the route's direction is the signed distance from the centre
        // line, positive on the left.
        const float left = Cross(track.route.DirectionAt(along), node - track.route.At(along));
        // Lanes are a tenth of the width apart and numbered 0 to 3 from the right. On a track 2
        // units wide, a node 0.1 to the left gives 0.1 / 0.2 + 1.5 = 2, and one 0.3 to the right
        // gives 0.
        ++counts[static_cast<int>(std::round(left / (0.1f * track.width) + 1.5f))];
      }
      lanes[seat].insert(std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first);
    }
  }
  EXPECT_EQ(starts[Red].size(), 1u);
  // Three bots share the three places the human leaves, and over the seeds each bot has to have
  // had all of them.
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_EQ(starts[bot].size(), 3u) << NameOf(bot);
  for (Seat seat : kSeats) EXPECT_GE(lanes[seat].size(), 2u) << NameOf(seat);
}

TEST(RaceBridge, LiftsACarOverTheRoadBelowAndSetsItDownAgain) {
  Driver drive;
  StartRound(drive, "RaceMap2", {.humans = 2, .bots = false});
  Object& red = Car(Red).Self();
  Drive(drive, Red, "BridgeRamp");
  EXPECT_EQ(red.Layer(), RaceLayers::kBridge);
  // The wheels are an object of their own below the car, so their layer has to change along with
  // it.
  EXPECT_EQ(red.At("Wheels").Layer(), RaceLayers::kBridge);
  EXPECT_EQ(red.DrawOrder(), SortingOrderScript::kOnBridge);
  // A second pass over the same ramp must leave the car on the bridge, which would fail if the
  // ramp merely switched between the two states.
  Drive(drive, Red, "BridgeRamp");
  EXPECT_TRUE(red.Require<SortingOrderScript>().IsBridge());
  Drive(drive, Red, "RoadRamp");
  EXPECT_EQ(red.Layer(), RaceLayers::kRoad);
  EXPECT_EQ(red.At("Wheels").Layer(), RaceLayers::kRoad);
}

TEST(RaceTeleport, MovesACarToTheExitAndABotOnToItsNextNode) {
  Driver drive;
  StartRound(drive, "RaceMap3");
  RaceCar& blue = Car(Blue);
  Object& portal = Area("Teleport");
  const int node = blue.curnode;
  blue.Self().Require<Body>().Teleport(portal.Position());
  drive.Wait(0.1f);
  // The distance is generous because the bot drives on from the exit during the wait.
  EXPECT_LT(Distance(blue.Self().Position(), Area("TeleportExit").Position()), 1.5f);
  // A bot still aiming at its old node would turn back towards the entrance.
  EXPECT_NE(blue.curnode, node);
}

TEST(RaceGameController, PlacesTheSeriesInFinishingOrderOnceAllButOneAreHome) {
  // Laps: the last is placed without finishing; with two cars the first home ends it.
  const struct {
    Match match;
    std::vector<Seat> finishers;
    // In seat order: Red, Blue, Green, Yellow. In the first ending Blue comes home first for 3,
    // Red gets 2 and Yellow 1, and Green, still driving, gets 0.
    Points points;
  } kEndings[] = {
      {{.humans = 4, .mode = MatchMode::Tournament}, {Blue, Red, Yellow}, {2, 3, 0, 1}},
      {{.humans = 3, .bots = false, .mode = MatchMode::Tournament}, {Green, Red}, {2, 0, 3, 0}},
      {{.humans = 2, .bots = false, .mode = MatchMode::Versus}, {Blue}, {0, 3, 0, 0}},
  };
  for (const auto& ending : kEndings) {
    Driver drive;
    StartRound(drive, "RaceMap1", ending.match);
    const float points = Prefs::Get(Keys::kCurPoints);
    for (Seat seat : ending.finishers) {
      // Checked before each finisher's laps, so a round that ended a car too early fails here.
      EXPECT_FALSE(Race().IsGameOver());
      // The end, and the interstitial with it, waits for the cars still driving.
      EXPECT_EQ(Prefs::Get(Keys::kCurPoints), points);
      for (int lap = 0; lap < RaceCar::kLaps; ++lap) Lap(drive, seat);
      EXPECT_TRUE(Car(seat).IsFinished());
    }
    EXPECT_TRUE(Race().IsGameOver());
    EXPECT_GT(Prefs::Get(Keys::kCurPoints), points);
    EXPECT_EQ(RoundPoints(), ending.points);
    EXPECT_THAT(ShownWinners(), testing::ElementsAre(ending.finishers.front()));
  }
}

TEST(RaceGameController, EndsAQuickRaceWithTheFirstCarHome) {
  Driver drive;
  StartRound(drive, "RaceMap1", {.humans = 4});
  // Green goes first in each pair, so it alone is on its third lap when the race ends, with Red
  // still on two.
  for (int lap = 0; lap < 2; ++lap) Lap(drive, Green), Lap(drive, Red);
  Lap(drive, Green);
  EXPECT_TRUE(Race().IsGameOver());
  EXPECT_THAT(ShownWinners(), testing::ElementsAre(Green));
  EXPECT_FALSE(Car(Red).IsMove);
  // Until uses up its whole 1.5 seconds when nothing appears, so together the two lines place the
  // buttons between 1.5 and 2.5 seconds after the end.
  EXPECT_FALSE(drive.Until("GameEndButtons", 1.5f));
  EXPECT_TRUE(drive.Until("GameEndButtons", 1));
}

TEST(RaceKnockOut, TheLastCarOfEachLapExplodesUntilOneIsLeft) {
  Driver drive;
  drive.Set(Keys::kGameMode, RaceGameController::kKnockOut);
  StartRound(drive, "RaceMap1", {.humans = 4});
  // Three of the four cars complete the lap, which leaves Yellow last and out of the race.
  for (Seat seat : {Red, Blue, Green}) Lap(drive, seat);
  EXPECT_THAT(Race().Racing(), testing::ElementsAre(Red, Blue, Green));
  EXPECT_FALSE(IsShown("PlayerYellow"));
  // A car that laps the last one does not count that lap.
  Lap(drive, Red);
  // Blue and Green are still on one lap when Red completes its second, so this further round is
  // the one that must not count.
  Lap(drive, Red);
  EXPECT_EQ(Car(Red).Laps(), 2);
  // Blue's second lap leaves Green as the only car on one lap, and so knocks it out.
  Lap(drive, Blue);
  EXPECT_THAT(Race().Racing(), testing::ElementsAre(Red, Blue));
  EXPECT_EQ(Race().ColorCount[Green], 1);
  EXPECT_FALSE(Race().IsGameOver());
  // Red's third lap knocks Blue out, so one car is left and it has its three laps: the round ends
  // at once.
  Lap(drive, Red);
  EXPECT_TRUE(Race().IsGameOver());
  EXPECT_THAT(ShownWinners(), testing::ElementsAre(Red));
  EXPECT_EQ(Car(Red).Laps(), 3);
}

TEST(RaceKnockOut, ASeriesSurvivorDrivesOnToItsThirdLapAndTakesAllThePoints) {
  Driver drive;
  drive.Set(Keys::kGameMode, RaceGameController::kKnockOut);
  StartRound(drive, "RaceMap1", {.humans = 3, .bots = false, .mode = MatchMode::Tournament});
  // Two of three cars home on the first lap put Red out, and Green's second lap then puts Blue
  // out.
  Lap(drive, Blue), Lap(drive, Green);
  Lap(drive, Green);
  EXPECT_THAT(Race().Racing(), testing::ElementsAre(Green));
  // Being the only car left does not end the round while the survivor has just two laps.
  EXPECT_FALSE(Race().IsGameOver());
  Lap(drive, Green);
  EXPECT_TRUE(Race().IsGameOver());
  // The cars knocked out get nothing, unlike in a lap race, where the second of three cars would
  // get 2.
  EXPECT_EQ(RoundPoints(), (Points{0, 0, 3, 0}));
}

TEST(RaceTracks, RunSmoothlyFromEndToEndAndStayClearOfTheControls) {
  Driver drive;
  for (const auto& [scene, track] : RaceTracks::Instance().All()) {
    SCOPED_TRACE(scene);
    const TrackRoute& route = track.route;
    // Only a track with a teleport has open ends, the jump taking the place of the missing
    // stretch.
    EXPECT_EQ(route.IsClosed(), !track.teleport);
    for (float along = 0; along + 0.2f <= route.Length(); along += 0.2f) {
      // No kink, and no hook at an open end.
      ASSERT_GT(Dot(route.DirectionAt(along), route.DirectionAt(along + 0.2f)), 0.95f) << along;
      const Vec2 place = route.At(along);
      // These limits keep the road within the part of the screen that the controls leave free.
      ASSERT_LT(std::abs(place.x), 7.1f);
      ASSERT_LT(place.y, 2.9f);
      ASSERT_GT(place.y, -3);
    }
    if (!route.IsClosed()) {
      // Past the end of an open route, At stays on the last point and does not run on or wrap
      // round.
      EXPECT_EQ(route.At(route.Length() + 1), route.Points().back());
    }
  }
}

/// Every bot gets round every circuit, whatever the seed, and no car leaves the road; a human who never steers is last.
class EveryCircuit : public testing::TestWithParam<std::string> {};

TEST_P(EveryCircuit, BotsFinishWithoutStickingAndNoCarLeavesTheRoad) {
  constexpr int kSeeds = 10;
  constexpr float kMostTime = 110;  // seconds
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = static_cast<std::uint64_t>(seed)});
    StartRound(drive, GetParam(), {.mode = MatchMode::Tournament});
    const RaceTrack& track = RaceTracks::Instance().Of(GetParam());
    float furthest = 0;
    float time = 0;
    for (; time < kMostTime && !Race().IsGameOver(); time += 0.25f) {
      drive.Wait(0.25f);
      // The positions of all four cars go into one maximum, sampled every quarter of a second, so
      // a single car leaving the road fails the seed.
      for (Seat seat : kSeats) furthest = std::max(furthest, track.route.DistanceFrom(Car(seat).Self().Position()));
    }
    EXPECT_TRUE(Race().IsGameOver());
    EXPECT_LT(furthest, track.width / 2 + 0.16f);
    // A series ends once all but one are home, so three full laps for every bot also mean that the
    // idle human was the one left.
    for (Seat seat : {Blue, Green, Yellow}) EXPECT_EQ(Car(seat).Laps(), RaceCar::kLaps);
    EXPECT_EQ(RoundPoints()[0], 0);
    // Three laps, and the start.
    EXPECT_GT(time, 3 * 10);
    // The limit is 80 seconds, well below the 110 at which the loop gives up, so a slow race fails
    // here even if it does finish.
    EXPECT_LT(time, 3 * 25 + 5);
  }
}

TEST_P(EveryCircuit, AHumanOnTheRacingLineBeatsTheBots) {
  constexpr int kSeeds = 3;
  int wins = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Driver drive({.seed = static_cast<std::uint64_t>(seed)});
    StartRound(drive, GetParam());
    FollowTheLine(drive, Red, RaceTracks::Instance().Of(GetParam()).route, 100);
    EXPECT_TRUE(Race().IsGameOver());
    // The comparison adds one only when Red is the sole winner. Two wins out of three seeds are
    // enough, which leaves room for one unlucky race.
    wins += ShownWinners() == std::vector{Red};
  }
  EXPECT_GE(wins, kSeeds - 1);
}

TEST_P(EveryCircuit, EveryLaneIsAboutAsLongAsTheOthersAndPassesTheGridClearOfAHumansCar) {
  Driver drive;
  LoadRound(drive, GetParam());
  const Vec2 human = Car(Red).Self().Position();
  std::vector<float> lengths;
  for (Seat bot : {Blue, Green, Yellow}) {
    const std::vector<Vec2>& nodes = Car(bot).nodes;
    // Measured between the middles of runs of nodes, which smooths away how each node strays from its lane.
    constexpr std::size_t kRun = 8;
    std::vector<Vec2> middles;
    // Nodes that do not fill a run are left out: 50 nodes give six middles and drop the last two.
    for (std::size_t i = 0; i + kRun <= nodes.size(); i += kRun) {
      Vec2 sum{0};
      for (std::size_t j = i; j < i + kRun; ++j) sum += nodes[j];
      middles.push_back(sum / static_cast<float>(kRun));
    }
    float length = 0;
    // The stretch from the last middle back to the first is not added. It is missing from each
    // lane alike, so the lengths can still be compared.
    for (std::size_t i = 1; i < middles.size(); ++i) length += Distance(middles[i - 1], middles[i]);
    lengths.push_back(length);
    const float nearest =
        std::ranges::min(nodes | std::views::transform([&](Vec2 node) { return Distance(node, human); }));
    // A car's width apart, so that a bot on its lane drives past.
    EXPECT_GT(nearest, 0.5f) << NameOf(bot);
  }
  // A lap on the inside of every turn would be two car lengths shorter than one on the outside.
  EXPECT_LT(std::ranges::max(lengths) - std::ranges::min(lengths), 1.3f);
}

// The scene names become part of the test names, so they have to be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryCircuit, testing::ValuesIn(RaceNames()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tumbrelin
