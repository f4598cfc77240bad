/*
 * Plays whole series and whole adventures from the menu's home screen to the way back, with random
 * input in the mini-games. TapThrough picks the match, PlayAndGoOn plays one round and returns its
 * points, and the tests keep their own sums of those points to hold against what the game stored.
 * Pay is measured as the gain in score since the last round ended, so that reading has to be taken
 * before the winners are looked up.
 */
#include <gmock/gmock.h>

#include "meta/board/board_rules.h"
#include "support/board_hands.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

Points Read(IntKey (*keyOf)(Seat)) {
  Points values;
  for (Seat seat : kSeats) values[Index(seat)] = Prefs::Get(keyOf(seat));
  return values;
}

// Advances one frame at a time and tests the condition before each, so it takes no time when the
// condition already holds. It serves for conditions that are more than a name to wait for, such as
// having left a scene.
bool RunsUntil(Driver& drive, const std::function<bool()>& done, float seconds) {
  for (; seconds > 0 && !done(); seconds -= Time::kFrame) drive.Wait(Time::kFrame);
  return done();
}

/// Taps its way from the home screen of the menu, one button after another, each as soon as it is shown.
void TapThrough(Driver& drive, const std::vector<std::string_view>& buttons) {
  drive.Load("MenuScene");
  for (std::string_view button : buttons) {
    // A button may be given with its parent: for "Cell0/sumo" this waits for "sumo" and then taps
    // the full path. Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps
    // the whole name. A failed assertion leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(drive.Until(button.substr(button.rfind('/') + 1), 3)) << button;
    drive.Wait(0.4f);
    drive.Tap(button);
  }
}

/// Plays a mini-game at random to its end and taps on from the end panel; gives the round's points.
Points PlayAndGoOn(Driver& drive) {
  const std::string game = Scenes::ActiveName();
  drive.Monkey(MonkeyMode::Seats);
  SkipTutorial(drive);
  // A flag round has no clock, and a random player can keep one going for a long while.
  EXPECT_TRUE(PlayToGameOver(drive, 1200)) << game;
  // Taken before anything is tapped, while the finished round is still the current one.
  const Points points = RoundPoints();
  // A round that leads on by itself shows no panel.
  const std::optional<std::string> next = drive.Until("NoThanks|TournamentScene|BoardGame|BoardGame2", 5);
  EXPECT_TRUE(next) << game;
  // The random input has to stop here, or it would go on playing while the test taps its way out.
  drive.Monkey(MonkeyMode::Off);
  drive.Wait(0.5f);
  // Every second round brings an advert.
  if (IsShown("CloseAd")) {
    drive.Tap("CloseAd");
    drive.Wait(0.5f);
  }
  // For the other three names the next scene is already there and needs no tap.
  if (next == "NoThanks") drive.Tap("NoThanks");
  return points;
}

// The taps that lead from the menu into a series, and the number of games it should then last. In
// Versus the totals are kept by team, so isVersus changes how they are checked.
struct SeriesCase {
  std::string name;
  std::vector<std::string_view> taps;
  int games;
  bool isVersus = false;
};

class ThroughTheMenus : public testing::TestWithParam<SeriesCase> {};

TEST_P(ThroughTheMenus, ASeriesAddsEveryRoundAndPaysItsLeadersOnce) {
  const SeriesCase& series = GetParam();
  Driver drive({.seed = 7});
  ASSERT_NO_FATAL_FAILURE(TapThrough(drive, series.taps));
  ASSERT_TRUE(RunsUntil(
      drive, [] { return Scenes::ActiveName() != "MenuScene"; }, 20));
  const std::vector<Seat> inPlay = Lineup::Current().SeatsInPlay();
  const int coins = Prefs::Get(Keys::kCoins);

  Points totals{}, scores{};
  for (int game = 1; game <= series.games; ++game) {
    ASSERT_NE(Scenes::ActiveName(), "TournamentScene") << "game " << game;
    const Points points = PlayAndGoOn(drive);
    // Overwritten after each round, so only the last reading remains as the base for the pay. What
    // the rounds themselves added to the score is thereby left out.
    scores = Read(Keys::Score);
    for (Seat seat : kSeats) totals[Index(seat)] += points[Index(seat)];
    ASSERT_TRUE(drive.Until("TournamentScene", 1)) << "game " << game;
    drive.Wait(0.1f);
    for (Seat seat : kSeats) EXPECT_EQ(IsShown("Stand" + NameOf(seat)), std::ranges::count(inPlay, seat) == 1);
    // The standings end in one of two ways, by loading the next game or by showing the menu
    // button. The button may come only after the last game.
    ASSERT_TRUE(RunsUntil(
        drive, [] { return Scenes::ActiveName() != "TournamentScene" || IsShown("MainMenuButton"); }, 15));
    EXPECT_EQ(IsShown("MainMenuButton"), game == series.games) << "game " << game;
  }

  const Points stored = Read(Keys::PlayerCount);
  Points paid{};
  if (series.isVersus) {
    // The first two slots hold the sums of the two teams, and the other two stay at zero.
    EXPECT_EQ(stored, (Points{totals[0], totals[1], 0, 0}));
    for (Seat seat : kSeats) {
      const int team = TeamOf(seat) == Team::Red ? totals[0] : totals[1];
      // Each member of the leading team gets the full 250, and both teams do when they are level.
      paid[Index(seat)] = team == std::max(totals[0], totals[1]) ? 250 : 0;
    }
  } else {
    EXPECT_EQ(stored, totals);
    int best = 0;
    // Only seats in play can set the best total or be paid. If nobody had scored, all of them
    // would tie at zero and be paid.
    for (Seat seat : inPlay) best = std::max(best, totals[Index(seat)]);
    for (Seat seat : inPlay) paid[Index(seat)] = totals[Index(seat)] == best ? 250 : 0;
  }
  Points gained;
  for (Seat seat : kSeats) gained[Index(seat)] = Prefs::Get(Keys::Score(seat)) - scores[Index(seat)];
  EXPECT_EQ(gained, paid);
  EXPECT_EQ(Prefs::Get(Keys::kCompletedTournaments), 1);
  // 25 for each game and 50 for the series: 125 after three games, 275 after nine.
  EXPECT_EQ(Prefs::Get(Keys::kCurPoints), 25.f * series.games + 50);
  EXPECT_GE(Prefs::Get(Keys::kCoins) - coins, 15 * series.games);

  drive.Wait(0.5f);
  drive.Tap("MainMenuButton");
  EXPECT_TRUE(drive.Until("MenuScene", 1));
}

const std::vector<std::string_view> kOneHuman = {"OnTournamentGame", "Answer0"};
std::vector<std::string_view> Then(std::vector<std::string_view> first, std::vector<std::string_view> then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}
// Appends the same tap once for each game, since a championship asks for its next game that many
// times.
std::vector<std::string_view> PickSumo(std::vector<std::string_view> taps, int games) {
  return Then(std::move(taps), std::vector<std::string_view>(games, "Cell0/sumo"));
}

// Random and Tanks settle all three games with one tap, while the Versus case names each of its
// games. After Championship, the answers 0, 1 and 2 stand for 5, 7 and 9 games. The last argument
// gives each case its own name in the test's output in place of a number.
INSTANTIATE_TEST_SUITE_P(
    , ThroughTheMenus,
    testing::Values(SeriesCase{"Random", Then(kOneHuman, {"Random"}), 3},
                    SeriesCase{"Championship5", PickSumo(Then(kOneHuman, {"Championship", "Answer0"}), 5), 5},
                    SeriesCase{"Championship7", PickSumo(Then(kOneHuman, {"Championship", "Answer1"}), 7), 7},
                    SeriesCase{"Championship9", PickSumo(Then(kOneHuman, {"Championship", "Answer2"}), 9), 9},
                    SeriesCase{
                        "VersusOfTwoWithBots",
                        {"OnTournamentGame", "Answer1", "Answer0", "Versus", "TankFlag1", "TankFlag2", "TankFlag3"},
                        3,
                        true},
                    SeriesCase{"TanksOfThree", {"OnTournamentGame", "Answer2", "Answer1", "Tanks"}, 3}),
    [](const auto& info) { return info.param.name; });

/// A one-cup adventure from the menu, in which Red walks onward and throws when its die comes.
TEST(ThroughTheMenusToTheBoard, AOneCupAdventurePaysItsPlacesAndItsWinner) {
  for (std::string_view board : {"BoardGame", "BoardGame2"}) {
    Driver drive({.seed = 5});
    BoardHands hands(drive);
    ASSERT_NO_FATAL_FAILURE(TapThrough(drive, {"OnAdventureGame", "Answer0", board, "StartGame", "StartCubeRed"}));
    ASSERT_EQ(Scenes::ActiveName(), board);
    // Read before the first turn, because the count must rise by exactly one.
    const int adventures = Prefs::Get(Keys::kCompletedAdventure);

    Points scores{};
    for (int round = 0; round < 40 && !Board().GameOverPanel->IsActive(); ++round) {
      const auto isOver = [] { return Board().LoadMiniGame->IsActive() || Board().GameOverPanel->IsActive(); };
      ASSERT_TRUE(hands.Until([&] { return isOver() || Board().Seats[Red].cube->IsActive(); }, 120)) << board;
      // The game can end before Red gets its turn, and then there is nothing to throw.
      if (!isOver()) {
        drive.Wait(0.5f);
        hands.TapStick();
        ASSERT_TRUE(hands.Walk([](std::vector<int> ways) {
          const auto isNew = [](int way) { return !(*Board().Tiles)[way].IsCountedBy(Red); };
          // Takes the first way that Red has not yet counted, and the first way of all when every
          // one has been walked, so a choice is always made.
          const auto onward = std::ranges::find_if(ways, isNew);
          return onward != ways.end() ? *onward : ways.front();
        }));
      }
      ASSERT_TRUE(hands.Until(isOver, 120)) << board;
      // The round that ends the adventure is not followed by a mini-game.
      if (Board().GameOverPanel->IsActive()) break;

      // A piece that the board has just killed comes back from the cemetery with a start's keys at most.
      PerSeat<int> keys;
      for (Seat seat : kSeats) {
        keys[seat] = Piece(seat).Health > 0 ? Piece(seat).KeysCount : std::min(Piece(seat).KeysCount, kStartKeys);
      }
      ASSERT_TRUE(RunsUntil(
          drive, [&] { return Scenes::ActiveName() != board; }, 5));
      const Points points = PlayAndGoOn(drive);
      // The base for the final pay, read after each mini-game so that its own gains do not count.
      scores = Read(Keys::Score);
      ASSERT_TRUE(drive.Until(board, 1));
      drive.Wait(0.5f);
      PerSeat<int> ranking;
      for (Seat seat : kSeats) ranking[seat] = points[Index(seat)];
      int place = 0;
      // Ranked puts the seats in order of their points, and place moves along with it, so the
      // first seat gets the first prize.
      for (Seat seat : Ranked({kSeats.begin(), kSeats.end()}, ranking)) {
        EXPECT_EQ(Piece(seat).KeysCount, KeysAfterPayment(keys[seat], kPlacePrizes[place++].keys)) << NameOf(seat);
      }
    }
    // Also fails when forty rounds pass without a winner.
    ASSERT_TRUE(Board().GameOverPanel->IsActive()) << board;
    Points paid{};
    for (Seat seat : kSeats) {
      // One cup wins this adventure, so its holder is the winner. The loop demands a gain of 500
      // for that seat and none for the others, and the count below allows just one winner.
      if (Piece(seat).CupCount == 1) paid[Index(seat)] = 500;
      EXPECT_EQ(Prefs::Get(Keys::Score(seat)) - scores[Index(seat)], paid[Index(seat)]) << NameOf(seat);
    }
    EXPECT_EQ(std::ranges::count(paid, 500), 1);
    EXPECT_EQ(Prefs::Get(Keys::kCompletedAdventure), adventures + 1);

    ASSERT_TRUE(drive.Until("GameOverButtons", 3));
    drive.Wait(0.5f);
    drive.Tap("GameOverButtons/MainMenuButton");
    EXPECT_TRUE(drive.Until("MenuScene", 1));
  }
}

}  // namespace
}  // namespace tumbrelin
