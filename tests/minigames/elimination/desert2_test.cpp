/*
 * Checks DesertGame2, in which one stick of dynamite with a burning fuse is thrown from seat to
 * seat and puts out whoever holds it at the end. A test finds the holder, presses that seat's
 * button to throw, and follows the stick through the scene as the object "Dinamite" until someone
 * catches it. While it flies no seat holds it. Tests that need a quick end shorten the
 * controller's BombTimer, which must be done while the stick is burning or before it is lit again.
 */
#include <gmock/gmock.h>

#include "minigames/elimination/desert/desert_level2_controller.h"
#include "minigames/elimination/desert/desert_player_level2.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

DesertLevel2Controller& Controller() { return RoundController::Current<DesertLevel2Controller>(); }
DesertPlayerLevel2& Thrower(Seat seat) { return PlayerOf<DesertPlayerLevel2>(seat); }

// Empty while the stick is in the air, between two sticks and before the first, so callers must
// check before they use the seat.
std::optional<Seat> Holder() {
  for (Seat seat : Controller().Players()) {
    if (Thrower(seat).MyDinamite->IsActiveSelf()) return seat;
  }
  return std::nullopt;
}

// Nobody throws, so the fuse alone decides.
TEST(Desert2, AStickAtTheStartAndTheNextASecondAfterItsHolderBlowsUp) {
  for (MatchMode mode : {MatchMode::Quick, MatchMode::Tournament, MatchMode::Board}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Driver drive;
    LoadRound(drive, "DesertGame2", {.humans = 4, .mode = mode});
    // Each moment is bracketed by 0.02 s on either side: the stick comes at 1.2 s, its holder goes
    // at 11.2 s, and the next stick comes at 12.2 s. Waiting up to a time since the scene's start
    // keeps rounding from adding up.
    drive.Wait(1.18f - Time::SinceSceneStart());
    EXPECT_FALSE(Holder());
    drive.Wait(0.04f);
    const std::optional<Seat> first = Holder();
    ASSERT_TRUE(first);
    drive.Wait(11.18f - Time::SinceSceneStart());
    EXPECT_THAT(Controller().Names(), testing::IsEmpty());
    drive.Wait(0.04f);
    EXPECT_THAT(Controller().Names(), testing::ElementsAre(*first));
    drive.Wait(12.18f - Time::SinceSceneStart());
    EXPECT_FALSE(Holder());
    drive.Wait(0.04f);
    EXPECT_TRUE(Holder());
  }
}

TEST(Desert2, TheStickIsThrownOnAPressAndCaughtByAnother) {
  Driver drive;
  StartRound(drive, "DesertGame2", {.humans = 4});
  const std::optional<Seat> holder = Holder();
  ASSERT_TRUE(holder) << "no stick at the start";
  drive.Hold(*holder);
  drive.Release(*holder);
  drive.Wait(0.32f);
  EXPECT_FALSE(Holder()) << "not in the air";
  EXPECT_FALSE(Controller().IsCanDestroy);
  // There is a short gap after the press in which neither a holder nor necessarily a flying stick
  // exists; the stick must be there by 0.42 s.
  ASSERT_TRUE(drive.Until("Dinamite", 0.1f));
  drive.Wait(2);
  ASSERT_TRUE(Holder());
  EXPECT_NE(*Holder(), *holder);
  EXPECT_EQ(Controller().BombPlayerName, Holder());
}

TEST(Desert2, AStickThatBurnsOutInTheAirGoesOffInTheCatchersHands) {
  Driver drive;
  StartRound(drive, "DesertGame2", {.humans = 4});
  const Seat holder = *Holder();
  // Short enough to run out during the throw: at 0.6 s after the press the fuse is 0.2 s past its
  // end, yet nobody is out until the catch.
  Controller().BombTimer = 0.4f;
  drive.Hold(holder);
  drive.Release(holder);
  drive.Wait(0.6f);
  EXPECT_THAT(Controller().Names(), testing::IsEmpty()) << "went off in the air";
  ASSERT_TRUE(drive.Until("Dinamite", 0.1f));
  // This Ref turns false when the stick is destroyed, so the loop below steps by frames up to the
  // catch without knowing how long the flight takes.
  const Ref<Object> stick = Scene::Current().Find("Dinamite");
  while (stick) drive.Wait(1 / 60.f);
  drive.Wait(1 / 60.f);
  ASSERT_EQ(Controller().Names().size(), 1u);
  EXPECT_NE(Controller().Names()[0], holder);
}

TEST(Desert2, AThrownStickHangsStillWhileTheGameIsPaused) {
  Driver drive;
  StartRound(drive, "DesertGame2", {.humans = 4});
  const Seat holder = *Holder();
  drive.Hold(holder);
  drive.Release(holder);
  ASSERT_TRUE(drive.Until("Dinamite", 0.5f));
  drive.Tap("PauseGame");
  drive.Wait(0.1f);
  const Object& stick = *Scene::Current().Find("Dinamite");
  // Read after the pause has had 0.1 s to take hold. Positions can be compared exactly from then
  // on, as a paused stick must not move at all.
  const Vec2 place = stick.Position();
  drive.Wait(1);
  EXPECT_EQ(stick.Position(), place);
}

TEST(Desert2, AThirdSeatInTheWayCatchesTheStick) {
  Driver drive;
  StartRound(drive, "DesertGame2", {.humans = 4});
  const Seat holder = *Holder();
  drive.Hold(holder);
  drive.Release(holder);
  ASSERT_TRUE(drive.Until("Dinamite", 0.5f));
  Object& stick = *Scene::Current().Find("Dinamite");
  // The target is whichever seat the stick is flying to, found by comparing its TargetTransform
  // with each thrower's object. It is chosen by the game, so the test cannot assume it.
  const Seat target = *std::ranges::find_if(
      kSeats, [&](Seat seat) { return stick.Require<DinamitePrefabScript>().TargetTransform == Thrower(seat).Self(); });
  const Seat third = *std::ranges::find_if(kSeats, [&](Seat seat) { return seat != holder && seat != target; });
  // Halfway between the stick and its target lies on the flight path, so the third seat is met
  // before the target.
  Thrower(third).Self().SetPosition((stick.Position() + Thrower(target).Self().Position()) / 2.f);
  drive.Wait(2);
  EXPECT_EQ(Holder(), third);
}

TEST(Desert2, ABotThrowsWithinAFewSecondsAndKeepsTheStickOnceTheRoundIsOver) {
  Driver drive;
  StartRound(drive, "DesertGame2", {.humans = 1});
  std::optional<Seat> first = Holder();
  drive.Wait(0.05f);
  // The start may give the stick to Red, the one human. Red then throws until a bot has it, with a
  // limit of 20 tries.
  for (int tries = 0; first == Red && tries < 20; ++tries) {
    drive.Hold(Red);
    drive.Release(Red);
    drive.Wait(2);
    first = Holder();
  }
  ASSERT_TRUE(first && *first != Red);
  drive.Wait(3.4f);
  EXPECT_NE(Holder(), first) << "a bot sat on the stick";

  ASSERT_TRUE(drive.Until("GameOverPanel", 120));
  drive.Wait(1.2f);
  const std::vector<Seat> winners = ShownWinners();
  ASSERT_EQ(winners.size(), 1u);
  EXPECT_EQ(Holder(), winners[0]) << "the stick after the round";
  EXPECT_TRUE(IsShown("Coins"));
  // During play a bot let go of the stick within 3.4 s, so three more seconds in the same hands
  // point to throwing having stopped with the round.
  drive.Wait(3);
  EXPECT_EQ(Holder(), winners[0]) << "a winner threw after the round";
  EXPECT_FALSE(drive.Until("Dinamite", 0.05f));
}

TEST(Desert2, TheRoundIsCountedAndLeadsOnByItselfToWhatItsModeNeeds) {
  const struct {
    MatchMode mode;
    int map;
    std::string next;
  } cases[] = {
      {MatchMode::Tournament, 0, "TournamentScene"},
      {MatchMode::Versus, 0, "TournamentScene"},
      {MatchMode::Board, 1, "BoardGame"},
      {MatchMode::Board, 2, "BoardGame2"},
  };
  for (const auto& [mode, map, next] : cases) {
    Driver drive;
    drive.Set(Keys::kAdventureMap, map);
    StartRound(drive, "DesertGame2", {.humans = 2, .bots = false, .mode = mode});
    // With two seats, the first explosion ends the round, so a nearly burnt fuse brings the panel
    // up almost at once.
    Controller().BombTimer = 0.1f;
    ASSERT_TRUE(drive.Until("GameOverPanel", 2));
    // The next scene must load between 2.9 and 3.1 s after the panel: here the desert is still
    // active, and 0.2 s later it is not.
    drive.Wait(2.9f);
    EXPECT_EQ(Scenes::ActiveName(), "DesertGame2");
    EXPECT_FALSE(IsShown("EndGameSeries")) << "a series panel";
    // Which of the two holds the stick is not fixed, so the check looks for the winner's 3 points
    // in any seat.
    EXPECT_THAT(RoundPoints(), testing::Contains(3));
    EXPECT_EQ(drive.Get(Keys::kGamesPlayed), 1) << "the round was not counted";
    drive.Wait(0.2f);
    EXPECT_EQ(Scenes::ActiveName(), next) << static_cast<int>(mode);
  }
}

}  // namespace
}  // namespace tumbrelin
