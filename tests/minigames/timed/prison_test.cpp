/*
 * Plays prison rounds through a Driver and checks keys, doors, lava, robots, gates, escapes and
 * the achievement. Prisoners are mostly teleported: onto a key to pick it up, to their door to
 * hand it in, and to the exit once two keys have opened the door. Each step needs the one before,
 * and the helpers look everything up in the current round, so a round must be loaded first.
 * HeadForTheKeys plays the same path by stick, for the fairness test.
 */
#include <gmock/gmock.h>

#include "core/session/achievement_gate.h"
#include "engine/nav/nav_grid.h"
#include "minigames/timed/prison/key_spawner_script.h"
#include "minigames/timed/prison/police_robot_script.h"
#include "minigames/timed/prison/prison_door_script.h"
#include "minigames/timed/prison/prison_game_controller.h"
#include "minigames/timed/prison/prison_gate_script.h"
#include "minigames/timed/prison/prison_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

constexpr std::string_view kScene = "PrisonGame";

PrisonGameController& Controller() { return RoundController::Current<PrisonGameController>(); }
PrisonPlayer& Prisoner(Seat seat) { return PlayerOf<PrisonPlayer>(seat); }
KeySpawnerScript& Keys() { return *Controller().KeySpawner; }

std::vector<Ref<Object>> KeysInYard() { return Scene::Current().FindAllWithTag("Ball"); }

/// The key of a side lying in the yard, not one carried.
Object* FindKey(std::string_view name) {
  for (const Ref<Object>& key : KeysInYard()) {
    // A key already marked for removal does not count, even if the search still turns it up.
    if (key->Name() == name && !key->IsDoomed()) return &*key;
  }
  return nullptr;
}

// Call it only while such a key lies in the yard: a missing one is reported by name, but the
// pointer is dereferenced all the same.
Object& Key(std::string_view name) {
  Object* key = FindKey(name);
  EXPECT_TRUE(key) << name;
  return *key;
}

/// Puts a prisoner on a place and lets the physics notice.
void Put(Driver& drive, Seat seat, Vec2 place) {
  Prisoner(seat).Self().Require<Body>().Teleport(place);
  drive.Wait(0.1f);
}

Vec2 DropOf(Seat seat) { return Prisoner(seat).Door->Self().Position(); }
Vec2 ExitOf(Seat seat) { return Scene::Current().Find("Exit" + NameOf(seat))->Position(); }

/// Fetches a key by hand and hands it in at the seat's door.
void Deliver(Driver& drive, Seat seat, std::string_view key = "LeftKey") {
  Put(drive, seat, Key(key).Position());
  // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
  ASSERT_TRUE(Prisoner(seat).IsHaveKey);
  Put(drive, seat, DropOf(seat));
}

/// Red goes for the nearest key along a way round the lava, takes it to its door, and walks out once it is open; it
/// pays no heed to the robots.
void HeadForTheKeys(Driver& drive) {
  while (!Controller().IsGameOver()) {
    PrisonPlayer& red = Prisoner(Red);
    const Vec2 from = red.Self().Position();
    std::optional<Vec2> goal;
    // The same home position is the goal both for handing a key in and for walking out. With an
    // open door Red no longer looks at keys, since it could not pick one up.
    if (red.IsHaveKey || red.Door->IsOpen()) {
      goal = red.HomeTransform->Position();
    } else {
      for (const Ref<Object>& key : KeysInYard()) {
        if (!goal || Distance(key->Position(), from) < Distance(*goal, from)) goal = key->Position();
      }
    }
    // A knocked-down prisoner is inactive and gets an empty way, which releases the stick until it
    // is back.
    const std::vector<Vec2> way =
        goal && red.Self().IsActive() ? NavGrid::OfScene().FindPath(from, *goal) : std::vector<Vec2>{};
    if (way.empty()) {
      drive.Release(Red);
    } else {
      drive.Stick(Red, Normalized(way.front() - from));
    }
    drive.Wait(3 * Time::kFrame);
  }
}

TEST(Prison, TwoDeliveredKeysOpenTheDoorAndTheEscapeEndsTheRoundWithTheScores) {
  Driver drive;
  StartRound(drive, kScene, {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  PrisonPlayer& red = Prisoner(Red);
  PrisonDoorScript& door = *red.Door;
  EXPECT_EQ(door.Self().Name(), "PlayerRed");

  Put(drive, Red, Key("LeftKey").Position());
  EXPECT_TRUE(red.IsHaveKey);
  EXPECT_EQ(red.MyKey->Name(), "LeftKey");
  EXPECT_EQ(Controller().ScoreOf(Red), 25);
  // Gives the key picked up time to leave the yard before the search.
  drive.Wait(0.1f);
  EXPECT_FALSE(FindKey("LeftKey")) << "a key in the hand is not in the yard too";

  // Another's door takes no key.
  Put(drive, Red, DropOf(Blue));
  EXPECT_TRUE(red.IsHaveKey);
  Put(drive, Red, DropOf(Red));
  EXPECT_FALSE(red.IsHaveKey);
  // The pick-up gave 25 and the delivery adds 250.
  EXPECT_EQ(Controller().ScoreOf(Red), 275);
  EXPECT_EQ(door.KeyIndex, 1);
  EXPECT_TRUE(door.Keys[0]->IsActive());
  EXPECT_TRUE(door.WoodDoor->IsActive());
  EXPECT_TRUE(FindKey("LeftKey")) << "a delivered key is laid again";

  Deliver(drive, Red, "RightKey");
  // The second key brings the same 25 + 250 on top of 275. Either key name counts for the door, as
  // one of each opens it.
  EXPECT_EQ(Controller().ScoreOf(Red), 550);
  EXPECT_FALSE(door.WoodDoor->IsActive());
  EXPECT_TRUE(door.DoorLight->IsActive());

  // An open door takes no more keys, and its prisoner picks none up.
  Put(drive, Red, Key("LeftKey").Position());
  EXPECT_FALSE(red.IsHaveKey);
  EXPECT_EQ(Controller().ScoreOf(Red), 550);

  Put(drive, Red, ExitOf(Red));
  EXPECT_TRUE(red.IsOut);
  // The escape adds 1000 to the 550 and ends the round.
  EXPECT_EQ(Controller().ScoreOf(Red), 1550);
  EXPECT_TRUE(Controller().IsGameOver());
  EXPECT_EQ(ShownWinners(), std::vector{Red});
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));
}

TEST(Prison, LavaOrABeamKnocksAPrisonerDownAndItsKeyIsLaidAgainWithNewLava) {
  Driver drive({.seed = 4});
  StartRound(drive, kScene, {.humans = 2, .bots = false});
  PrisonPlayer& red = Prisoner(Red);
  Put(drive, Red, Key("LeftKey").Position());
  ASSERT_TRUE(red.IsHaveKey);
  ASSERT_FALSE(FindKey("LeftKey"));

  // Finds lava that is flowing now; lava that is switched off would not do for the knock-down.
  const auto lava = std::ranges::find_if(Keys().LeftHazard, [](const auto& hazard) { return hazard->IsActive(); });
  ASSERT_NE(lava, Keys().LeftHazard.end());
  Put(drive, Red, (*lava)->LavaObj->Position());
  EXPECT_FALSE(red.Self().IsActive()) << "knocked down";
  EXPECT_FALSE(red.IsHaveKey);
  EXPECT_TRUE(FindKey("LeftKey"));
  // The key is laid again together with lava, so some hazard on the left must be active once more.
  EXPECT_GT(std::ranges::count_if(Keys().LeftHazard, [](const auto& hazard) { return hazard->IsActive(); }), 0);
  // Long enough for the prisoner to come back; until then it stays inactive.
  drive.Wait(2.5f);
  ASSERT_TRUE(red.Self().IsActive());
  EXPECT_LT(Distance(red.Self().Position(), Scene::Current().Find("RespawnRed")->Position()), 0.3f);

  // A robot's beam does the same, and the robot goes back to its beat.
  Put(drive, Red, Key("LeftKey").Position());
  ASSERT_TRUE(red.IsHaveKey);
  PoliceRobotScript& robot = *Controller().Robots[0];
  // Set by hand, so that finding it false afterwards shows that the hit itself cleared the alarm.
  robot.IsAlarm = true;
  Put(drive, Red, robot.Self().At("Beam").Position());
  EXPECT_FALSE(red.Self().IsActive());
  EXPECT_FALSE(red.IsHaveKey);
  EXPECT_FALSE(robot.IsAlarm);
  EXPECT_EQ(Controller().ScoreOf(Red), 50) << "two pick-ups, and nothing lost";
}

TEST(Prison, EachSpotOfASideHasItsOwnLava) {
  Driver drive({.seed = 9});
  StartRound(drive, kScene, {.humans = 2, .bots = false});
  // Entry i holds the hazards that belong to spot i: a key on spot 1 must have hazards 1 and 2
  // flowing, one on spot 3 hazards 4 and 5.
  const std::vector<std::set<int>> guards{{0}, {1, 2}, {3}, {4, 5}};
  std::set<int> seen;
  for (int round = 0; round < 40; ++round) {
    // The old keys get a frame to go before LeftSpawn lays the next, so that the lookup below
    // finds the new one.
    for (const Ref<Object>& key : KeysInYard()) key->Destroy();
    drive.Wait(Time::kFrame);
    Keys().LeftSpawn();
    const Vec2 at = Key("LeftKey").Position();
    const auto spot = std::ranges::find_if(Keys().LeftPoints, [&](Vec2 point) { return Distance(point, at) < 0.01f; });
    ASSERT_NE(spot, Keys().LeftPoints.end());
    const int index = static_cast<int>(spot - Keys().LeftPoints.begin());
    seen.insert(index);
    std::set<int> flowing;
    for (int hazard = 0; hazard < static_cast<int>(Keys().LeftHazard.size()); ++hazard) {
      if (Keys().LeftHazard[hazard]->IsActive()) flowing.insert(hazard);
    }
    // The sets must match exactly, so lava left on from the round before fails as well as lava
    // that is missing.
    EXPECT_EQ(flowing, guards[index]) << "spot " << index;
  }
  // Forty draws make a missed spot unlikely: were the four equally likely, the chance would be
  // about 4 * 0.75^40, or 0.00004.
  EXPECT_EQ(seen.size(), 4u);
}

TEST(Prison, PlayOpensTheGatesOfTheSeatsInPlayOnly) {
  Driver drive;
  // LoadRound stops short of play, so the gates can be seen shut before the start delay runs out.
  LoadRound(drive, kScene, {.humans = 2, .bots = false});
  for (Seat seat : kSeats) EXPECT_FALSE(Controller().Gates[seat]->IsOpen()) << NameOf(seat);
  drive.Wait(Controller().StartDelay + 0.05f);
  EXPECT_TRUE(Controller().Gates[Red]->IsOpen());
  EXPECT_TRUE(Controller().Gates[Blue]->IsOpen());
  EXPECT_FALSE(Controller().Gates[Green]->IsOpen());
  EXPECT_FALSE(Controller().Gates[Yellow]->IsOpen());
}

TEST(Prison, NothingMovesScoresOrEscapesOnceTheRoundIsOver) {
  Driver drive;
  // Four humans leave no seat to a bot, so prisoners move only when the test moves them.
  StartRound(drive, kScene, {.humans = 4, .mode = MatchMode::Tournament});
  Deliver(drive, Blue, "RightKey");
  Deliver(drive, Blue);
  ASSERT_TRUE(Prisoner(Blue).Door->IsOpen());
  Deliver(drive, Red);
  // Red now has one key in its door and the second in hand, so a delivery accepted after the end
  // would show in the hand, the door and the score.
  Put(drive, Red, Key("RightKey").Position());
  ASSERT_TRUE(Prisoner(Red).IsHaveKey);

  Put(drive, Blue, ExitOf(Blue));
  ASSERT_TRUE(Controller().IsGameOver());
  const Points points = RoundPoints();
  EXPECT_EQ(points[Index(Blue)], 3);
  const PerSeat<int> scores{{Controller().ScoreOf(Red), Controller().ScoreOf(Blue), Controller().ScoreOf(Green),
                             Controller().ScoreOf(Yellow)}};

  // A delivery, a pick-up, lava and a second escape all come to nothing now.
  Put(drive, Red, DropOf(Red));
  EXPECT_TRUE(Prisoner(Red).IsHaveKey);
  EXPECT_EQ(Prisoner(Red).Door->KeyIndex, 1);
  Put(drive, Yellow, Key("LeftKey").Position());
  EXPECT_FALSE(Prisoner(Yellow).IsHaveKey);
  Put(drive, Yellow, ExitOf(Blue));
  EXPECT_FALSE(Prisoner(Yellow).IsOut);

  for (Seat seat : kSeats) EXPECT_EQ(Controller().ScoreOf(seat), scores[seat]) << NameOf(seat);
  EXPECT_EQ(RoundPoints(), points);

  // And the bots and the robots stand still from the end, wherever they were.
  StartRound(drive, kScene);
  drive.Wait(4);
  // The four seconds before set bots and robots going; ending the round by hand catches them on
  // the move.
  Controller().GameOver();
  const auto places = [] {
    std::vector<Vec2> all;
    for (Seat seat : kSeats) all.push_back(Prisoner(seat).Self().Position());
    for (const Ref<PoliceRobotScript>& robot : Controller().Robots) all.push_back(robot->Self().Position());
    return all;
  };
  const std::vector<Vec2> before = places();
  drive.Wait(3);
  EXPECT_EQ(places(), before);
}
TEST(Prison, ASoloRedEarnsTheAchievementOnlyIfNoRivalHasDeliveredAKey) {
  // The case that must leave the achievement locked runs first, so an unlock from the other case
  // cannot reach it.
  for (const bool rivalDelivers : {true, false}) {
    SCOPED_TRACE(rivalDelivers);
    Driver drive;
    StartRound(drive, kScene);
    // The bots stand still, but for Yellow when it is to deliver.
    for (Seat bot : {Blue, Green, Yellow}) Prisoner(bot).SetEnabled(bot == Yellow && rivalDelivers);
    if (rivalDelivers) Deliver(drive, Yellow, "RightKey");
    Deliver(drive, Red);
    // The left key is laid again after each delivery, so the same name serves for both keys.
    Deliver(drive, Red);
    Put(drive, Red, ExitOf(Red));
    ASSERT_EQ(ShownWinners(), std::vector{Red});
    // With a rival's delivery it must stay locked, without one it must be unlocked, so the flag is
    // itself the expected value.
    EXPECT_EQ(Achievements::IsLocked(PrisonGameController::kAchievement), rivalDelivers);
  }
}

TEST(Prison, RoundsEndWithAnIdleHumanAndBotsEachWinAndAHumanWhoGoesForTheKeysCanWin) {
  ExpectFairRounds(kScene, 240, [](Driver& drive, std::uint64_t) { HeadForTheKeys(drive); });
}

}  // namespace
}  // namespace tumbrelin
