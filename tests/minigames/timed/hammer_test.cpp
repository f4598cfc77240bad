/*
 * Drives HammerGame rounds with scripted sticks and a stepped clock, then reads scores, stuns and
 * shown objects from the live scene. A round has to be started or loaded first, because the
 * accessors look up the current controller, players and spawner at each call. Input then follows
 * one path: a stick is held, time passes, the stick is let go and a swing comes down. Several
 * tests turn the bots off and place objects by hand, while the last two play full rounds over a
 * range of seeds and count wins.
 */
#include <gmock/gmock.h>

#include "core/minigame/round_rewards.h"
#include "core/session/achievement_gate.h"
#include "minigames/timed/hammer/hammer_game_controller.h"
#include "minigames/timed/hammer/hammer_player.h"
#include "minigames/timed/hammer/mushrooms.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

HammerGameController& Controller() { return RoundController::Current<HammerGameController>(); }
HammerPlayer& Hammerer(Seat seat) { return PlayerOf<HammerPlayer>(seat); }
MashroomSpawner& Spawner() { return Scene::Current().Find("MashroomSpawner")->Require<MashroomSpawner>(); }

std::vector<Ref<Object>> Mushrooms() { return Scene::Current().FindAllWithTag("Mushroom"); }

// Gives null when no mushroom is out, and the first one found when two are equally near. The
// pointer keeps nothing alive, so HeadForMushrooms asks again every frame.
Object* NearestMushroom(Vec2 from) {
  Object* nearest = nullptr;
  for (const Ref<Object>& mushroom : Mushrooms()) {
    if (!nearest || Distance(mushroom->Position(), from) < Distance(nearest->Position(), from)) nearest = &*mushroom;
  }
  return nearest;
}

/// Red walks to the nearest mushroom and lets go of the stick once it is within reach, until the round ends.
void HeadForMushrooms(Driver& drive) {
  constexpr float kLetGoAt = 1.05f;  // units
  bool walking = false;
  while (!Controller().IsGameOver()) {
    HammerPlayer& red = Hammerer(Red);
    const Object* target = NearestMushroom(red.Self().Position());
    if (target && red.IsFree()) {
      const Vec2 way = target->Position() - red.Self().Position();
      // The second condition forces at least one frame of walking, since letting go without a walk
      // swings nothing. With a mushroom 0.8 units away and Red standing, this frame pushes the
      // stick and the next one, if Red is still free, releases it.
      if (Length(way) > kLetGoAt || !walking) {
        drive.Stick(Red, Normalized(way));
        walking = true;
      } else {
        drive.Release(Red);
        walking = false;
      }
    } else if (walking) {
      // With no target, or with Red not free, the stick is let go once, and `walking` stops
      // further releases.
      drive.Release(Red);
      walking = false;
    }
    drive.Wait(Time::kFrame);
  }
}

TEST(Hammer, AHumanSwingsOnlyOnLettingGoAfterWalkingAndTheBlowScores) {
  Driver drive;
  StartRound(drive, "HammerGame", {.humans = 2, .bots = false});
  HammerPlayer& blue = Hammerer(Blue);
  drive.Wait(3);
  EXPECT_FALSE(blue.IsHit) << "swung without walking";

  drive.Stick(Blue, {0.95f, 0.3f});
  drive.Wait(0.3f);
  EXPECT_FALSE(blue.IsHit) << "swung while walking";
  ASSERT_TRUE(drive.Until("GoldMushroom", 30));
  const auto mushrooms = Mushrooms();
  // The dereference relies on the assert just above, which ends the test unless a gold mushroom is
  // out. Blue is still walking here, so the release that follows ends a real walk.
  Object& gold = **std::ranges::find_if(mushrooms, [](const Ref<Object>& m) { return m->Name() == "GoldMushroom"; });
  drive.Release(Blue);
  drive.Wait(Time::kFrame);
  ASSERT_TRUE(blue.IsHit);
  // Where the blow is about to land.
  gold.SetPosition(blue.HitPoint());
  drive.Wait(0.5f);
  EXPECT_EQ(Controller().ScoreOf(Blue), 10);
  EXPECT_FALSE(gold.IsActive());
  EXPECT_EQ(Controller().Board->ColorText[Blue]->Value(), "10");

  // A single release must give a single swing: the blow is over by now, and two more idle seconds
  // bring no other.
  drive.Wait(1);
  EXPECT_FALSE(blue.IsHit);
  drive.Wait(2);
  EXPECT_FALSE(blue.IsHit) << "swung twice for one walk";
}

TEST(Hammer, ABlowLeavesAnotherDizzyForTwoSecondsButNeverItsOwner) {
  Driver drive;
  StartRound(drive, "HammerGame", {.humans = 2, .bots = false});
  HammerPlayer& red = Hammerer(Red);
  HammerPlayer& blue = Hammerer(Blue);
  red.Self().SetPosition({0, 0});
  blue.Self().SetPosition({3, 0});
  drive.Stick(Red, {0.99f, 0.1f});
  drive.Wait(0.4f);
  // Placed while Red still walks, because the hit point moves along with Red. The spot is 0.3
  // units past that point, still within the blow.
  blue.Self().SetPosition(red.HitPoint() + red.Heading() * 0.3f);
  drive.Release(Red);
  drive.Wait(0.5f);
  EXPECT_TRUE(blue.IsStunned());
  EXPECT_FALSE(red.IsStunned());

  // A second blow while it reels changes nothing.
  drive.Stick(Red, {0.99f, 0.1f});
  drive.Wait(0.1f);
  drive.Release(Red);
  const Vec2 reeling = blue.Self().Position();
  drive.Stick(Blue, {-0.9f, 0.4f});
  // Counted from the first release, this ends at 0.5 + 0.1 + 1.3 = 1.9 s with Blue still dizzy,
  // and the next wait ends at 2.4 s with Blue free. Had the second blow, released at 0.6 s,
  // restarted the two seconds, Blue would be dizzy until at least 2.6 s.
  drive.Wait(1.3f);
  EXPECT_TRUE(blue.IsStunned());
  EXPECT_EQ(blue.Self().Position(), reeling);
  drive.Wait(0.5f);
  EXPECT_FALSE(blue.IsStunned());
  // Blue's stick has been held since the stun, so walking resumes without new input.
  drive.Wait(0.2f);
  EXPECT_NE(blue.Self().Position(), reeling);
}

TEST(Hammer, MushroomsGrowBackOnFreedPointsAfterEveryPointWasTaken) {
  Driver drive({.seed = 2});
  LoadRound(drive, "HammerGame", {.humans = 2, .bots = false});
  ASSERT_TRUE(drive.Until("Mushroom", 1));
  EXPECT_EQ(Mushrooms().size(), 1u);
  EXPECT_EQ(Mushrooms().front()->Name(), "Mushroom") << "the first is not a plain one";

  const auto full = Spawner().SpawnPosition.size();
  drive.Wait(25);
  ASSERT_EQ(Mushrooms().size(), full);
  // The spawner spends these seconds with no free point, and must still resume once points are
  // freed.
  drive.Wait(3);
  Mushrooms()[3]->Require<MushroomScript>().RemoveMushroom();
  // The list is fetched again for this removal, so 5 counts in the list as it stands after the
  // first one went.
  Mushrooms()[5]->Require<MushroomScript>().RemoveMushroom();
  drive.Wait(2.1f);
  EXPECT_EQ(Mushrooms().size(), full);

  // Mushrooms sharing a point have identical coordinates and collapse into one entry, which leaves
  // the set smaller than `full`.
  std::set<std::pair<float, float>> places;
  for (const Ref<Object>& mushroom : Mushrooms()) places.insert({mushroom->Position().x, mushroom->Position().y});
  EXPECT_EQ(places.size(), full) << "two on one point";
}

TEST(Hammer, NothingMovesOrScoresOnceTheRoundIsOver) {
  Driver drive;
  StartRound(drive, "HammerGame", {.humans = 2, .bots = false});
  HammerPlayer& red = Hammerer(Red);
  HammerPlayer& blue = Hammerer(Blue);
  // Leaves just enough time: the swing below is checked 0.6 s later, and the panel must follow
  // within two seconds, while a stun from that swing is still fresh.
  drive.Wait(57.5f);
  red.Self().SetPosition({0, 0});
  blue.Self().SetPosition({0.9f, 0});
  red.Aim({1, 0});
  // Red is dizzy at the end, and Blue's last swing comes down after it.
  blue.Aim({-1, 0});
  drive.Stick(Blue, {-0.99f, 0.05f});
  drive.Wait(0.1f);
  drive.Release(Blue);
  drive.Wait(0.5f);
  ASSERT_TRUE(red.IsStunned());
  ASSERT_TRUE(drive.Until("GameOverPanel", 2));
  ASSERT_TRUE(Controller().IsGameOver());

  const Vec2 place = red.Self().Position();
  drive.Wait(2);
  // The stun runs out even though the round is over, but Red does not become free again, so being
  // free takes more than not being dizzy.
  EXPECT_FALSE(red.IsStunned());
  EXPECT_FALSE(red.IsFree());
  EXPECT_EQ(red.Self().Position(), place);

  const Ref<Object> mushroom = Mushrooms().front();
  const int score = Controller().ScoreOf(Blue);
  mushroom->SetPosition(blue.HitPoint());
  // The hammer head is switched on by hand right over a mushroom, so only the end of the round can
  // keep the blow from scoring.
  blue.HammerHead->SetActive(true);
  drive.Wait(0.2f);
  EXPECT_EQ(Controller().ScoreOf(Blue), score);
  EXPECT_TRUE(mushroom->IsActive());
}

TEST(Hammer, RoundPointsFollowTheScoresOfTheSeatsInPlay) {
  // Equal scores share a place and use up the ones after it: 30, 30, 10, 5 gives 3, 3, 1, 0, while
  // 20, 10, 10, 0 gives 3, 2, 2, 0. The last seat in play gets nothing, so 7 against 12 earns 0. A
  // round where all stay at zero gives no points, and Quick gives none whatever the scores.
  const struct {
    Match match;
    Points scores, points;
  } cases[] = {
      {{1, true, MatchMode::Tournament}, {30, 30, 10, 5}, {3, 3, 1, 0}},
      {{2, true, MatchMode::Board}, {20, 10, 10, 0}, {3, 2, 2, 0}},
      {{2, false, MatchMode::Tournament}, {12, 7, 0, 0}, {3, 0, 0, 0}},
      {{3, false, MatchMode::Versus}, {0, 5, 0, 0}, {0, 3, 0, 0}},
      {{3, true, MatchMode::Tournament}, {5, 0, 15, 10}, {1, 0, 3, 2}},
      {{4, true, MatchMode::Quick}, {5, 10, 15, 20}, {0, 0, 0, 0}},
      {{4, true, MatchMode::Tournament}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  Driver drive;
  for (const auto& [match, scores, points] : cases) {
    SCOPED_TRACE(testing::PrintToString(scores));
    // Nobody plays, so only these scores count.
    LoadRound(drive, "HammerGame", match);
    for (Seat seat : kSeats) PlayerOf(seat).SetEnabled(false);
    // Scores are added just after the start delay, once the round is running.
    drive.Wait(Controller().StartDelay + 0.05f);
    for (Seat seat : kSeats) {
      if (IsShown(ObjectNameOf(seat))) Controller().AddScore(seat, scores[Index(seat)]);
    }
    ASSERT_TRUE(drive.Until("GameOverPanel", 61));
    EXPECT_EQ(RoundPoints(), points);
    // Empty points alone do not mean a tie. In the Quick row Yellow wins with 20 and still gets no
    // points, so that mode is left out.
    EXPECT_EQ(IsShown("GameOverTie"), points == Points{} && match.mode != MatchMode::Quick);
  }
}

/// The order it is drawn in, its own or the nearest one above it.
int OrderOf(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent()) {
    if (at->DrawOrder()) return *at->DrawOrder();
  }
  // Nothing up to the root sets an order, so it counts as 0.
  return 0;
}

// Takes the largest effective order in the whole subtree. A child without its own order counts
// with the one it inherits, so a root at 3 with a plain child and a grandchild at 7 gives 7.
int HighestOrderIn(const Object& object) {
  int highest = OrderOf(object);
  for (const Object* child : object.Children()) highest = std::max(highest, HighestOrderIn(*child));
  return highest;
}

TEST(Hammer, TheWinnersRaisedHammerIsDrawnUnderTheTitleOfTheEndPanel) {
  Driver drive;
  StartRound(drive, "HammerGame", {.humans = 4, .bots = false});
  // Nobody steers, so the others stay at zero and these points make Yellow the only winner.
  Controller().AddScore(Yellow, 5);
  ASSERT_TRUE(drive.Until("GameOverPanel", 61));
  drive.Wait(1);
  const Object& ribbon = *Scene::Current().Find("Celebration")->Find("Ribbon");
  EXPECT_GT(OrderOf(ribbon), HighestOrderIn(*Scene::Current().Find(WinDisplayName(Yellow))));
}

TEST(Hammer, OnlyASoloHumanEarnsTheAchievementAndAtOnce) {
  Driver drive;
  StartRound(drive, "HammerGame", {.humans = 2});
  Controller().AddScore(Red, HammerGameController::kAchievementScore);
  EXPECT_TRUE(Achievements::IsLocked(HammerGameController::kAchievement));

  StartRound(drive, "HammerGame");
  // Stops five short, so the next call lands exactly on the limit. No time passes before the
  // check, which means the unlocking has to happen within AddScore.
  Controller().AddScore(Red, HammerGameController::kAchievementScore - 5);
  EXPECT_TRUE(Achievements::IsLocked(HammerGameController::kAchievement));
  Controller().AddScore(Red, 5);
  EXPECT_FALSE(Achievements::IsLocked(HammerGameController::kAchievement));
}

TEST(Hammer, EveryBotScoresEveryRoundAndEachWinsSometimes) {
  PerSeat<int> wins{};
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "HammerGame");
    ASSERT_TRUE(drive.Until("GameEndButtons", 64)) << "seed " << seed;
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(Controller().ScoreOf(bot), 0) << NameOf(bot) << ", seed " << seed;
    // Tied winners are each counted, so the wins can add up to more than the rounds.
    for (Seat winner : ShownWinners()) ++wins[winner];
  }
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
}

TEST(Hammer, AHumanWhoGoesForTheMushroomsCanWinAndEarnTheAchievement) {
  int won = 0, earned = 0;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "HammerGame");
    HeadForMushrooms(drive);
    // The whole list is compared, so a win shared with a bot does not count.
    won += ShownWinners() == std::vector{Red};
    earned += !Achievements::IsLocked(HammerGameController::kAchievement);
  }
  EXPECT_GT(won, 0);
  EXPECT_GT(earned, 0);
}

}  // namespace
}  // namespace tumbrelin
