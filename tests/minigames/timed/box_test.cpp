/*
 * Plays the box minigame through a simulated Driver and checks its spin and show times, prizes,
 * bombs, dizziness and end of round. A test starts a round, steps frames with UntilOpen until a
 * prize shows, presses buttons for the seats and reads the outcome off the controller and the
 * players. The controller's PressButton flag steers this: it is true while the box spins and a
 * punch comes too early, and false while a prize can be taken. The quiet rounds have no bots, so
 * that scores change only through the test's own punches.
 */
#include <gmock/gmock.h>

#include "minigames/timed/box/box_game_controller.h"
#include "minigames/timed/box/box_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

BoxGameController& Game() { return RoundController::Current<BoxGameController>(); }
Boxplayer& Seated(Seat seat) { return PlayerOf<Boxplayer>(seat); }

/// Every seat a human, so that nobody punches but the test.
void StartQuiet(Driver& drive) { StartRound(drive, "BoxGame", {.humans = 4, .bots = false}); }

/// Runs frames until the buttons open. False if they do not within the longest spin.
bool UntilOpen(Driver& drive) {
  // 300 waits of 0.0167 s make about 5 s. The loop ends on either condition, so the flag is read
  // once more below to tell an opening from a timeout.
  for (int frame = 0; frame < 300 && Game().PressButton; ++frame) drive.Wait(0.0167f);
  return !Game().PressButton;
}

/// A punch, and the time for the hand to land.
void Punch(Driver& drive, Seat seat) {
  drive.Hold(seat);
  drive.Release(seat);
  drive.Wait(0.3f);
}

int Score(Seat seat) { return Game().ScoreOf(seat); }

TEST(BoxCycle, SpinsAndShowsWithinItsTimesAndANeglectedPrizeIsLost) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartQuiet(drive);
    const float started = Time::SinceSceneStart();
    ASSERT_TRUE(UntilOpen(drive));
    const float spun = Time::SinceSceneStart() - started;
    // The opening is only noticed at a frame step, so the bounds are a little wider than SpinLeast
    // and SpinMost.
    EXPECT_THAT(spun, testing::AllOf(testing::Ge(Game().SpinLeast - 0.1f), testing::Le(Game().SpinMost + 0.05f)));
    EXPECT_TRUE(Game().CheckBox);

    const float opened = Time::SinceSceneStart();
    while (!Game().PressButton) drive.Wait(0.0167f);
    const float shown = Time::SinceSceneStart() - opened;
    EXPECT_THAT(shown, testing::AllOf(testing::Ge(Game().ShowLeast - 0.02f), testing::Le(Game().ShowMost + 0.02f)));
    EXPECT_FALSE(Game().CheckBox);
    for (Seat seat : kSeats) EXPECT_EQ(Score(seat), 0);
  }
}

TEST(BoxButton, TheFirstHandTakesThePrizeAndTheSecondMeetsAClosedButton) {
  Driver drive;
  StartQuiet(drive);
  ASSERT_TRUE(UntilOpen(drive));
  // Read before the punch, because a take starts the next spin and the prize shown then is no
  // longer this one.
  const int prize = Game().BlockCount;
  drive.Hold(Blue);
  drive.Release(Blue);
  // Green follows after only 0.05 s, so Punch with its 0.3 s wait cannot serve for Blue here.
  drive.Wait(0.05f);
  drive.Hold(Green);
  drive.Release(Green);
  drive.Wait(0.3f);
  EXPECT_EQ(Score(Blue), prize);
  EXPECT_EQ(Score(Green), 0);
  EXPECT_FALSE(Seated(Blue).IsDizzy());
  EXPECT_TRUE(Seated(Green).IsDizzy());
  EXPECT_TRUE(Game().PressButton) << "a take starts the next spin";
}

TEST(BoxButton, APunchBeforeThePrizeShowsMakesASeatDizzyForAWhileInWhichItCannotPunch) {
  Driver drive;
  StartQuiet(drive);
  Punch(drive, Red);
  EXPECT_TRUE(Seated(Red).IsDizzy()) << "the box is still spinning";
  // Pressed without the wait in Punch, while Red is still dizzy. The count stays at the 1 of the
  // early punch.
  drive.Hold(Red);
  drive.Release(Red);
  EXPECT_EQ(Seated(Red).PunchCount(), 1) << "a dizzy seat cannot punch";
  drive.Wait(Seated(Red).DizzyTime);
  EXPECT_FALSE(Seated(Red).IsDizzy());
  // Recovering clears the count, so the early punch does not add to a later run of quick ones.
  EXPECT_EQ(Seated(Red).PunchCount(), 0);
}

TEST(BoxButton, ThreePunchesEachWithinASecondOfOpenButtonsMakeDizzyAndALongerGapStartsAgain) {
  Driver drive;
  StartQuiet(drive);
  ASSERT_TRUE(UntilOpen(drive));
  Punch(drive, Red);  // takes the prize; the box spins again
  ASSERT_TRUE(UntilOpen(drive));
  Punch(drive, Red);
  ASSERT_TRUE(UntilOpen(drive));
  // The spin between two prizes does not break the run. What counts is the time from the opening
  // to the punch, which is short here as each punch directly follows UntilOpen.
  EXPECT_EQ(Seated(Red).PunchCount(), 2);
  EXPECT_FALSE(Seated(Red).IsDizzy());
  Punch(drive, Red);
  EXPECT_TRUE(Seated(Red).IsDizzy()) << "three quick ones";

  drive.Wait(Seated(Red).DizzyTime);
  ASSERT_TRUE(UntilOpen(drive));
  drive.Wait(Boxplayer::kQuickGap + 0.1f);
  Punch(drive, Red);
  // The slow punch leaves 0, not 1: it is not itself the first of a new run.
  EXPECT_EQ(Seated(Red).PunchCount(), 0) << "a slow one starts the count again";
}

TEST(BoxButton, ABombTakesFiveEvenBelowZero) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Driver drive({.seed = seed});
    StartQuiet(drive);
    ASSERT_TRUE(UntilOpen(drive));
    // Whether the first prize is a bomb depends on the seed. The test runs on the first seed that
    // gives one and returns, so the FAIL below is reached only if none did.
    if (!Game().IsBomb) continue;
    EXPECT_EQ(Game().BlockCount, -5);
    EXPECT_EQ(Game().PrizeLabel->Value(), "-5");
    Punch(drive, Green);
    EXPECT_EQ(Score(Green), -5);
    EXPECT_TRUE(Game().BoxLight[Green]->IsActive());
    // The light came on during Punch, so a full LightsTime from here is enough to see it go out.
    drive.Wait(Game().LightsTime);
    EXPECT_FALSE(Game().BoxLight[Green]->IsActive());
    return;
  }
  FAIL() << "no bomb in 40 seeds";
}

TEST(BoxRoundOver, NothingScoresAndADizzySeatStaysStill) {
  Driver drive;
  StartQuiet(drive);
  Punch(drive, Blue);
  ASSERT_TRUE(Seated(Blue).IsDizzy());
  ASSERT_TRUE(UntilOpen(drive));
  Game().GameOver();
  drive.Wait(Seated(Blue).DizzyTime);
  // As their buttons would, had they not gone with the end.
  for (Seat seat : {Red, Blue}) Seated(seat).PressButton();
  const float showing = Game().WaitTimer;
  drive.Wait(4);
  for (Seat seat : kSeats) EXPECT_EQ(Score(seat), 0);
  // The 1 is the punch made while the box was spinning. The forced press adds nothing, and the
  // count is not cleared as it is when a seat recovers during play.
  EXPECT_EQ(Seated(Blue).PunchCount(), 1) << "no punch after the end";
  EXPECT_FALSE(Seated(Blue).IsDizzy());
  EXPECT_EQ(Game().WaitTimer, showing) << "the box is still";
}

TEST(BoxRounds, EveryBotScoresEachWinsSometimesAndAQuickHumanWins) {
  const PerSeat<int> wins = WinsWithRedIdle("BoxGame", 45, 20);
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  EXPECT_LE(wins[Red], 2) << "an idle human";

  // A human who waits for a prize, skips the bombs and punches a third of a second after it shows.
  const int humanWins = RedWins("BoxGame", 5, [](Driver& drive) {
    while (!Game().IsGameOver()) {
      // A bot may take the prize during the 0.33 s, and the punch then meets a closed button, so
      // the test asks only for some wins.
      if (!Game().PressButton && !Game().IsBomb) {
        drive.Wait(0.33f);
        Punch(drive, Red);
      }
      drive.Wait(0.05f);
    }
  });
  EXPECT_GT(humanWins, 0);
}

}  // namespace
}  // namespace tumbrelin
