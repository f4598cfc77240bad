/*
 * Opens the leaderboard against a world clock and checks what it writes to the preferences, to the
 * disk and onto its panel. The clock and the preferences outlive a panel, so a test plays a later
 * visit by destroying the panel, changing the stored values and calling Open again. Rows 0 to 13
 * and rows 14 to 27 are two sets of rivals, and the second set belongs to the week. The time since
 * the stored start of the week decides whether a trophy is paid and new weekly rivals are drawn.
 */
#include "menus/leaders/older_leader_board.h"

#include <gmock/gmock.h>

#include "core/session/keys.h"
#include "drive/driver.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/ui/rect.h"
#include "foundation/time/world_time_api.h"
#include "menus/leaders/older_score_table.h"
#include "support/by_hand.h"
#include "support/find_named.h"
#include "support/on_disk.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

/// The driver's game, with the web time answered or not, and the leaderboard of a menu that has just started.
struct Menu {
  explicit Menu(bool online) : drive({.netTime = online}) {}

  // Puts up a new board on a canvas of its own and returns the member that holds it, so a second
  // call changes what earlier references see. Destroy the old panel first, or two boards stand in
  // the scene.
  OlderLeaderBoard& Open() {
    // The clock is made once and gets a tenth of a second to run before the board that reads it is
    // added. Later calls find it and keep its state.
    if (!WorldTimeAPI::Instance()) {
      Scene::Current().Spawn([](Object& object) { object.Add<WorldTimeAPI>(); });
      drive.Wait(0.1f);
    }
    board = AddOlderLeaderBoard(AddCanvas(Scene::Current(), "Menu"));
    drive.Wait(0.1f);
    return board;
  }

  std::vector<int> StoredScores() const { return StoredScores(board); }
  // Reads the preferences and not the rows on screen. It takes the board as an argument for the
  // test that builds one without Open.
  static std::vector<int> StoredScores(const OlderLeaderBoard& board) {
    std::vector<int> scores;
    for (int row = 0; row < std::ssize(board.controller->LeaderBoardScript); ++row) {
      scores.push_back(Prefs::Get(LeaderKeys::Of(row).score));
    }
    return scores;
  }

  Driver drive;
  OlderLeaderBoard board;
};

/// Stores a week's window that began `ago`, as the save restores one.
void StartWindow(hours ago) {
  // Needs a living clock, so call it after Open. The start is stored as the text of a tick count.
  const WorldTimeAPI& clock = *WorldTimeAPI::Instance();
  SetByHand(WorldTimeAPI::kDaysLeft, std::to_string(WorldTimeAPI::TicksOf(clock.GetCurrentDateTime() - ago)));
}

TEST(LeaderBoardController, GainsGrowWithTheTimeAway) {
  // Each case is the seconds away and the bound for a score of 1234. Four minutes give 200 and
  // five give 500. At 604800 seconds, exactly seven days, the bound is the score itself; ten days
  // give 10000, and a huge span gives no more than that.
  const std::pair<float, int> cases[] = {{0, 200},       {240, 200},      {300, 500},
                                         {3599, 800},    {172800, 5000},  {432000, 8000},
                                         {604800, 1234}, {864000, 10000}, {1.8e12f, 10000}};
  for (const auto& [seconds, most] : cases) EXPECT_EQ(LeaderBoardController::GainBound(seconds, 1234), most) << seconds;
}

TEST(LeaderBoardController, FirstFillsEveryRivalAndThenAddsWholeStepsWithinTheBound) {
  Menu menu(true);
  menu.Open();
  const LeaderBoardController& controller = *menu.board.controller;
  ASSERT_EQ(controller.LeaderBoardScript.size(), 28u);
  const std::vector<int> first = menu.StoredScores();
  for (int row = 0; row < 28; ++row) {
    const LeaderKeys keys = LeaderKeys::Of(row);
    EXPECT_THAT(Prefs::Get(keys.color), testing::AllOf(testing::Ge(1), testing::Le(23)));
    EXPECT_FALSE(Prefs::Get(keys.name).empty());
    EXPECT_EQ(first[row] % 50, 0);
    // The first 14 rivals may start as high as 8500, the weekly ones only up to 2000.
    EXPECT_LE(first[row], row < 14 ? 8500 : 2000);
  }
  EXPECT_TRUE(FindNamed(*menu.board.panel, "WeekGroup")->IsActive());

  // Four minutes later: gains of whole steps, below 200.
  menu.drive.Wait(240);
  menu.board.panel->Destroy();
  menu.Open();
  const std::vector<int> second = menu.StoredScores();
  int gained = 0;
  for (int row = 0; row < 28; ++row) {
    const int gain = second[row] - first[row];
    // The bound for 240 seconds is 200 and is itself out of reach, so a rival gains 0, 50, 100 or
    // 150.
    EXPECT_TRUE(gain >= 0 && gain < 200 && gain % 50 == 0) << row << ": " << gain;
    gained += gain > 0;
  }
  // A single rival may gain nothing, but if none did, the loop above would pass on a board that
  // never moves.
  EXPECT_GT(gained, 0);
}

TEST(LeaderBoardController, AWeekGoneByPaysTheLastSeenPlaceOnceAndDrawsNewWeeklyRivals) {
  Menu menu(true);
  menu.Open();
  // Read after the first visit, so that the difference below is the trophy's pay alone.
  const int coins = Prefs::Get(Keys::kCoins);
  menu.board.panel->Destroy();
  // The window began nine days ago; the player was last seen second.
  StartWindow(days(9));
  SetByHand(Keys::kMyTrophy, 2);
  SetByHand(Keys::kRedWeekScore, 700);

  const OlderLeaderBoard& board = menu.Open();
  // Second place pays 5000. The coins are stored as the board opens, while the number on the panel
  // is still counting up and is checked two seconds later.
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 5000);
  EXPECT_EQ(Prefs::Get(Keys::kMyTrophy), 0);
  EXPECT_EQ(Prefs::Get(Keys::kRedWeekScore), 0);
  EXPECT_TRUE(board.controller->IsNewWeek);
  EXPECT_TRUE(FindNamed(*board.panel, "WeekTrophyCanvas")->IsActive());
  EXPECT_TRUE(FindNamed(*board.panel, "Trophy2")->IsActive());
  EXPECT_FALSE(FindNamed(*board.panel, "Trophy1")->IsActive());
  for (int row = 14; row < 28; ++row) EXPECT_LE(Prefs::Get(LeaderKeys::Of(row).score), 1500) << row;
  menu.drive.Wait(2);
  EXPECT_EQ(board.controller->CountUp.MyCoins, 5000);
  menu.drive.Tap("WeekTrophyCanvas/Panel/CloseGiftCanvas");
  EXPECT_FALSE(FindNamed(*board.panel, "WeekTrophyCanvas")->IsActive());

  // The new window has only begun.
  menu.board.panel->Destroy();
  // A place is stored again, so a second payment would show: within the new week the coins must
  // stay and the place must be kept.
  SetByHand(Keys::kMyTrophy, 1);
  menu.Open();
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 5000);
  EXPECT_EQ(Prefs::Get(Keys::kMyTrophy), 1);
}

TEST(LeaderBoardController, AWeekTheSaveRestoredAfterTheClockWasMadeIsTheOneThatCounts) {
  Menu menu(true);
  menu.Open();
  const int coins = Prefs::Get(Keys::kCoins);
  menu.board.panel->Destroy();
  // A kill left the preferences a week behind the save, and the clock read them as it was made; the save then brought
  // back the week that has just begun, and a place in it.
  WorldTimeAPI& clock = *WorldTimeAPI::Instance();
  // The clock in memory now says nine days and the preferences say one. If the board went by the
  // clock, it would pay the first place and start a new week.
  clock.lastCheastopen = WorldTimeAPI::TicksOf(clock.GetCurrentDateTime() - days(9));
  StartWindow(days(1));
  SetByHand(Keys::kMyTrophy, 1);
  // Kept as text to show that the stored start is left exactly as it was.
  const std::string week = Prefs::Get(WorldTimeAPI::kDaysLeft);

  const OlderLeaderBoard& board = menu.Open();
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins);
  EXPECT_EQ(Prefs::Get(Keys::kMyTrophy), 1);
  EXPECT_EQ(Prefs::Get(WorldTimeAPI::kDaysLeft), week);
  EXPECT_FALSE(board.controller->IsNewWeek);
}

TEST(LeaderBoardController, TheWeekIsSetUpAsTheMenuStartsThoughTheBoardIsClosedAndNotAgainWhenItOpens) {
  Menu menu(true);
  // Done by hand because Open would let the board run while its canvas is still active.
  Scene::Current().Spawn([](Object& object) { object.Add<WorldTimeAPI>(); });
  menu.drive.Wait(0.1f);
  Object& closed = AddCanvas(Scene::Current(), "Menu");
  const OlderLeaderBoard board = AddOlderLeaderBoard(closed);
  // Closed before any time passes, so the board never gets a frame with its canvas open.
  closed.SetActive(false);
  menu.drive.Wait(0.1f);
  EXPECT_TRUE(Prefs::Has(LeaderKeys::Of(1).color));
  EXPECT_TRUE(Prefs::Has(WorldTimeAPI::kDaysLeft));
  const std::vector<int> scores = menu.StoredScores(board);

  // Opening must not draw or add anything: the scores have to match those stored while the board
  // was closed.
  closed.SetActive(true);
  menu.drive.Wait(0.1f);
  EXPECT_EQ(menu.StoredScores(board), scores);
}

TEST(LeaderBoardController, TheTrophysCoinsTheTrophyGivenUpAndTheNewWeekReachTheDiskTogether) {
  Menu menu(true);
  Scenes::Register({"Empty", [](Scene&) {}});
  // The board then stands in a scene that builds nothing of its own.
  menu.drive.Load("Empty");
  menu.Open();
  const int coins = Prefs::Get(Keys::kCoins);
  menu.board.panel->Destroy();
  StartWindow(days(9));
  SetByHand(Keys::kMyTrophy, 1);
  menu.Open();
  // The week is compared with what the clock holds after the second visit, not with the nine days
  // set above.
  const WorldTimeAPI& clock = *WorldTimeAPI::Instance();
  // A kill now leaves neither a trophy to pay again at the next visit nor a week whose window the save has lost.
  EXPECT_EQ(OnDisk(Keys::kCoins.name), coins + 10000);
  EXPECT_EQ(OnDisk(Keys::kMyTrophy.name), 0);
  EXPECT_EQ(TextOnDisk(WorldTimeAPI::kDaysLeft.name), std::to_string(clock.lastCheastopen));
}

TEST(LeaderBoardController, WithoutWebTimeOnlyTheLocalTabOpensAndRivalsStillGain) {
  Menu menu(false);
  const OlderLeaderBoard& board = menu.Open();
  EXPECT_FALSE(WorldTimeAPI::Instance()->IsTimeLodaed);
  EXPECT_FALSE(FindNamed(*board.panel, "WeekGroup")->IsActive());
  EXPECT_TRUE(FindNamed(*board.panel, "InternetGroup")->IsActive());
  // Tabs 1 and 2 need the web time and cannot be pressed without it.
  EXPECT_FALSE(board.controller->LeaderButtons->At(1).Interactable);
  EXPECT_FALSE(board.controller->LeaderButtons->At(2).Interactable);
  EXPECT_TRUE(Prefs::Has(LeaderKeys::Of(1).color));
  // With no time to count from, no start of a week may be stored.
  EXPECT_TRUE(Prefs::Get(WorldTimeAPI::kDaysLeft).empty());
}

TEST(ScoreButtons, RanksSeatsAndRivalsAndRemembersTheWeeklyPlace) {
  Menu menu(true);
  // Red and Green tie at 100, and the tie keeps the order of the seats. The expected order is
  // therefore Blue, Red, Green, Yellow, or 2, 1, 3, 4.
  for (const auto& [seat, score] :
       {std::pair{Seat::Red, 100}, {Seat::Blue, 300}, {Seat::Green, 100}, {Seat::Yellow, 0}}) {
    SetByHand(Keys::Score(seat), score);
  }
  const OlderLeaderBoard& board = menu.Open();
  menu.drive.Wait(0.1f);
  const LocalScoreGroup& local = *FindNamed(*board.panel, "LocalTable")->Get<LocalScoreGroup>();
  std::vector<int> order, stripes;
  for (const Ref<Object>& row : local.Players) {
    const LocalScore& seat = row->Require<LocalScore>();
    order.push_back(seat.PlayerNum);
    // The stripe follows the place in the table and not the seat, so the colours must alternate
    // after sorting.
    stripes.push_back(seat.LineImage->Tint == seat.Color1 ? 1 : 2);
  }
  EXPECT_THAT(order, testing::ElementsAre(2, 1, 3, 4));
  EXPECT_THAT(stripes, testing::ElementsAre(1, 2, 1, 2));

  // The player third of the week: two rivals above, the rest below.
  LeaderBoardController& controller = *board.controller;
  // Rows 14 and 15 get 914 and 915 and the other weekly rivals 100, so the player's 500 comes
  // third.
  for (int row = 14; row < 28; ++row) controller.LeaderBoardScript[row]->BoardScore = row < 16 ? 900 + row : 100;
  controller.PlayerScript[1]->BoardScore = 500;
  // The second tap ranks a table that is already sorted, and the place must come out the same.
  for (int tap = 0; tap < 2; ++tap) {
    board.tabs->WeekButton();
    EXPECT_EQ(Prefs::Get(Keys::kMyTrophy), 3);
  }
  // Child 2 is the third row, so the row itself has moved and not just the stored number.
  EXPECT_EQ(controller.PlayerScript[1]->Self().Parent()->Children()[2], &controller.PlayerScript[1]->Self());
  EXPECT_FALSE(FindNamed(*board.panel, "TopTable")->IsActive());
}

}  // namespace
}  // namespace tumbrelin
