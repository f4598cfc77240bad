/*
 * Plays rounds of the maze game through a simulated Driver and checks the layouts, the choice of
 * maze, the placing of seats and the movement of figures. LoadMaze reloads until the wanted maze
 * is on show, HeadForTreasure steers by stick, and Arrive teleports a figure for tests where only
 * the order of arrival matters. The small lookups fetch the controller, figures and treasure from
 * the current scene at each call, so they follow a reload but need a loaded round first.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/session/achievement_gate.h"
#include "engine/nav/nav_grid.h"
#include "minigames/racing/maze/maze_game_controller.h"
#include "minigames/racing/maze/maze_map.h"
#include "minigames/racing/maze/maze_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using enum Seat;

MazePlayer& Seeker(Seat seat) { return PlayerOf<MazePlayer>(seat); }
MazeGameController& Controller() { return RoundController::Current<MazeGameController>(); }
Vec2 Treasure() { return Scene::Current().Find("Treasure")->Position(); }
int ShownMaze() { return Prefs::Get(Keys::kLastMaze); }

/// Loads the game until it shows a given maze.
void LoadMaze(Driver& drive, int maze, Match match = {}) {
  for (int tries = 0; tries < 50; ++tries) {
    // The draw never repeats the stored maze, so another one is stored to keep the wanted one
    // possible. With four mazes, wanting 3 stores 0; storing 3 itself would rule it out.
    drive.Set(Keys::kLastMaze, (maze + 1) % static_cast<int>(MazeMaps::Instance().All().size()));
    LoadRound(drive, "MazeGame", match);
    if (ShownMaze() == maze) return;
  }
  // FAIL leaves just this void function, so the calling test runs on with whichever maze came
  // last, already marked as failed.
  FAIL() << "never showed maze " << maze;
}

/// Steers a human along the shortest way to the treasure, as someone who has spotted it would. True if it got there.
bool HeadForTreasure(Driver& drive, Seat seat, float seconds = 30) {
  for (float waited = 0; waited < seconds && Seeker(seat).IsCanMove; waited += 0.05f) {
    const Vec2 from = Seeker(seat).Self().Position();
    const std::vector<Vec2> way = NavGrid::OfScene().FindPath(from, Treasure());
    // A path may begin where the figure already stands. Within 0.1 units of that point the next
    // one is the aim, since the direction to a point underfoot is close to meaningless.
    const Vec2 next = way.size() > 1 && Distance(from, way[0]) < 0.1f ? way[1] : way[0];
    drive.Stick(seat, Normalized(next - from));
    drive.Wait(0.05f);
  }
  // Arrival is read from IsCanMove having dropped, so running out of time with the figure still
  // free to move gives false.
  return !Seeker(seat).IsCanMove;
}

/// Puts a figure in the treasure's room at once.
void Arrive(Driver& drive, Seat seat) {
  // The figure lands 0.6 units above the treasure's centre, and the wait gives the game time to
  // notice it before the caller looks at the result.
  Seeker(seat).Self().Require<Body>().Teleport(Treasure() + Vec2(0, 0.6f));
  drive.Wait(0.1f);
}

TEST(MazeMaps, AreClosedDifferentAndLeadFromEveryStartToTheTreasureAndEveryWaypoint) {
  Driver drive;
  const std::vector<MazeMap>& mazes = MazeMaps::Instance().All();
  ASSERT_GE(mazes.size(), 4u);
  std::set<std::vector<std::string>> layouts;
  for (int maze = 0; maze < std::ssize(mazes); ++maze) {
    SCOPED_TRACE(mazes[maze].name);
    LoadMaze(drive, maze, {.humans = 4});
    // The insertion fails when an earlier maze had the same quarter, which is how duplicates are
    // found.
    EXPECT_TRUE(layouts.insert(mazes[maze].quarter).second);
    NavGrid& grid = NavGrid::OfScene();
    const Bounds room = mazes[maze].Room();
    for (Seat seat : kSeats) {
      const Vec2 start = Seeker(seat).Self().Position();
      // Looking at where the path ends, not merely whether there is one, catches a way that stops
      // short of the room.
      EXPECT_TRUE(room.Contains(grid.FindPath(start, Treasure()).back())) << NameOf(seat);
      // This is the test for closed walls: even when asked for a way to {0, 6}, the path has to
      // end within the maze's own bounds.
      EXPECT_TRUE(Bounds::Around(Vec2(0), 2.f * MazeMap::kHalfSize).Contains(grid.FindPath(start, {0, 6}).back()));
      for (const Ref<Object>& waypoint : Controller().Waypoints) {
        EXPECT_LT(Distance(grid.FindPath(start, waypoint->Position()).back(), waypoint->Position()), 0.05f);
      }
    }
  }
}

TEST(MazeGame, ShowsAnyMazeButTheFirstTheFirstTimeAndNeverTheSameTwiceInARow) {
  Driver drive;
  std::set<int> shown;
  // With nothing shown before, the first draw already leaves out maze 0. Its result is what the
  // first draw of the loop is compared with.
  int last = MazeGameController::SetMaze(4);
  EXPECT_NE(last, 0);
  for (int game = 0; game < 40; ++game) {
    const int maze = MazeGameController::SetMaze(4);
    EXPECT_NE(maze, last);
    // The assignment inside the call moves `last` on, after the comparison above has used the old
    // value.
    shown.insert(last = maze);
  }
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_EQ(MazeGameController::SetMaze(1), 0) << "with one maze there is no other to draw";
}

TEST(MazeGame, WithAnIdleHumanBotsReachTheTreasureInEveryMazeAndEachBotSeatWins) {
  std::map<int, std::set<Seat>> winnersByMaze;
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = static_cast<std::uint64_t>(seed)});
    const int maze = seed % 4;
    // Twenty seeds give each maze five rounds. Every third seed is a series: 3, 6, 9, 12, 15 and
    // 18 fall on mazes 3, 2, 1, 0, 3 and 2, so each maze is played in both modes.
    LoadMaze(drive, maze, {.mode = seed % 3 == 0 ? MatchMode::Tournament : MatchMode::Quick});
    ASSERT_TRUE(PlayToGameOver(drive, 120));
    ASSERT_THAT(ShownWinners(), ElementsAre(Controller().Names().front()));
    winnersByMaze[maze].insert(Controller().Names().front());
    if (CurrentMode() == MatchMode::Tournament) {
      // The human never steers, so in a series, where the places behind the winner count too, it
      // has to come last.
      EXPECT_EQ(Controller().Names().back(), Red);
    }
    EXPECT_TRUE(drive.Until("GameEndButtons", 4));
  }
  std::set<Seat> winners;
  for (const auto& [maze, seats] : winnersByMaze) winners.insert(seats.begin(), seats.end());
  EXPECT_EQ(winnersByMaze.size(), 4u);
  EXPECT_THAT(winners, ElementsAre(Blue, Green, Yellow));
}

TEST(MazeGame, AHumanWhoHeadsForTheTreasureWinsAndFiveWinsInARowEarnTheAchievement) {
  Driver drive;
  // One Driver serves all the rounds, so the stored run of wins carries over from one to the next.
  // With `heads` false Red stands idle and a bot wins, which sets the run back to zero.
  const auto play = [&](bool heads) {
    StartRound(drive, "MazeGame");
    if (heads) {
      EXPECT_TRUE(HeadForTreasure(drive, Red));
      EXPECT_THAT(ShownWinners(), ElementsAre(Red));
    } else {
      EXPECT_TRUE(PlayToGameOver(drive, 120));
    }
  };
  play(true);
  play(true);
  EXPECT_EQ(Prefs::Get(Keys::kTreasureAchiv), 2);
  play(false);
  EXPECT_EQ(Prefs::Get(Keys::kTreasureAchiv), 0);
  for (int wins = 1; wins <= 4; ++wins) play(true);
  // The lost round cleared the first two wins, so these four are the whole run and the achievement
  // is still one short.
  EXPECT_TRUE(Achievements::IsLocked(MazeGameController::kAchievement));
  play(true);
  EXPECT_FALSE(Achievements::IsLocked(MazeGameController::kAchievement));
}

struct Lineup {
  int humans;
  bool bots;
  MatchMode mode;
  /// Each seat's points when the seats in play arrive from the last to the first.
  Points points;
};

class MazeLineups : public testing::TestWithParam<Lineup> {};

TEST_P(MazeLineups, PlaceTheSeatsByArrivalAndLeadEachToItsPlace) {
  const Lineup& lineup = GetParam();
  Driver drive;
  StartRound(drive, "MazeGame", {.humans = lineup.humans, .bots = lineup.bots, .mode = lineup.mode});
  std::vector<Seat> seats = Controller().ActivePlayers();
  std::ranges::reverse(seats);
  for (Seat seat : seats) {
    // A round can be over before the last seat has had its turn; the remaining figures are then
    // left where they stand.
    if (!Controller().IsGameOver()) Arrive(drive, seat);
  }
  ASSERT_TRUE(Controller().IsGameOver());
  EXPECT_THAT(ShownWinners(), ElementsAre(seats.front()));
  EXPECT_THAT(RoundPoints(), ElementsAreArray(lineup.points));

  drive.Wait(2);
  const MazePlayer& first = Seeker(seats.front());
  // The winner walks on to its own place after arriving. The margin of 0.05 allows for where the
  // last step within kReach ends.
  EXPECT_LT(Distance(first.Self().Position(), first.MyPoint->Position()), MazePlayer::kReach + 0.05f);
  EXPECT_FALSE(first.MoveToPoint);
}

constexpr MatchMode kQuick = MatchMode::Quick, kSeries = MatchMode::Tournament, kBoard = MatchMode::Board;

// Points are in seat order: Red, Blue, Green, Yellow. With three seats in a series Green arrives
// first for 3, Blue next for 2, and Red is left with 0, hence {0, 2, 3, 0}. Quick games give no
// points.
INSTANTIATE_TEST_SUITE_P(, MazeLineups,
                         testing::Values(Lineup{1, true, kQuick, {0, 0, 0, 0}}, Lineup{1, true, kSeries, {0, 1, 2, 3}},
                                         Lineup{2, false, kSeries, {0, 3, 0, 0}}, Lineup{2, true, kBoard, {0, 1, 2, 3}},
                                         Lineup{3, false, kSeries, {0, 2, 3, 0}}, Lineup{3, true, kQuick, {0, 0, 0, 0}},
                                         Lineup{4, false, kBoard, {0, 1, 2, 3}},
                                         Lineup{4, false, kQuick, {0, 0, 0, 0}}));

TEST(MazeGame, NoFigureMovesOrArrivesOnceTheGameIsOver) {
  Driver drive;
  StartRound(drive, "MazeGame");
  drive.Wait(1);
  Arrive(drive, Blue);
  ASSERT_TRUE(Controller().IsGameOver());
  PerSeat<Vec2> stood;
  // Positions are taken after the end, so the exact comparison below fails on the slightest
  // movement caused by the random input.
  for (Seat seat : {Red, Green, Yellow}) stood[seat] = Seeker(seat).Self().Position();
  drive.Monkey(MonkeyMode::Seats);
  drive.Wait(3);
  for (Seat seat : {Red, Green, Yellow}) EXPECT_EQ(Seeker(seat).Self().Position(), stood[seat]) << NameOf(seat);

  // A figure put at the treasure now must not change the order, which stays Blue first and the
  // others by seat.
  Arrive(drive, Green);
  EXPECT_THAT(Controller().Names(), ElementsAre(Blue, Red, Green, Yellow));
  EXPECT_THAT(ShownWinners(), ElementsAre(Blue));
}

TEST(MazeGame, AnArrivalSendsOneOrTwoOfTheThreeOthersStraightToTheirPlacesAndSoThroughTheTreasure) {
  std::set<int> counts;
  for (int seed = 1; seed <= 6; ++seed) {
    Driver drive({.seed = static_cast<std::uint64_t>(seed)});
    drive.Set(Keys::kUseRightSide, seed % 2);
    StartRound(drive, "MazeGame", {.mode = kSeries});
    for (Seat seat : kSeats) {
      // Its place is the one in its own corner, the side switch notwithstanding.
      const MazePlayer& seeker = Seeker(seat);
      const Vec2 start = seeker.Self().Position(), place = seeker.MyPoint->Position();
      // A positive product means both lie on the same side of the axis: -3 and -5 give 15, while
      // -3 and 5 would give -15.
      EXPECT_GT(start.x * place.x, 0);
      EXPECT_GT(start.y * place.y, 0);
    }
    Arrive(drive, Red);
    std::vector<Seat> sent;
    for (Seat seat : {Blue, Green, Yellow}) {
      if (Seeker(seat).PathScript->Target == Seeker(seat).MyPoint) sent.push_back(seat);
    }
    counts.insert(static_cast<int>(sent.size()));
    ASSERT_FALSE(sent.empty());
    ASSERT_TRUE(drive.Until("GameOverPanel", 60));
    // The way to their places leads through the treasure's room, so those sent there have arrived
    // by the end and can no longer move.
    for (Seat seat : sent) EXPECT_FALSE(Seeker(seat).IsCanMove);
  }
  EXPECT_THAT(counts, ElementsAre(1, 2));
}

TEST(MazePlayer, AHumanPushedAgainstTheWallBesideAnOpeningSlidesIntoIt) {
  Driver drive;
  StartRound(drive, "MazeGame", {.humans = 4});
  const MazeMap& map = MazeMaps::Instance().All()[ShownMaze()];
  // Cells sit at odd columns and rows, and the character between two of them tells whether the way
  // is open. That is why the loops go in steps of two.
  const auto isOpen = [&](int column, int row) { return map.At(column, row) == ' '; };
  const auto isFloor = [&](int column, int row) {
    return std::string_view(".oS").find(map.At(column, row)) != std::string_view::npos;
  };
  // A corner: a cell open towards `ahead` and towards `aside`.
  int tried = 0;
  for (int row = 1; row < MazeMap::kHeight && tried < 6; row += 2) {
    for (int column = 1; column < MazeMap::kWidth && tried < 6; column += 2) {
      for (const glm::ivec2& ahead : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
        const glm::ivec2 aside(ahead.y, ahead.x);
        const glm::ivec2 cell(column, row);
        if (!isFloor(cell.x, cell.y) || !isFloor(cell.x + 2 * ahead.x, cell.y + 2 * ahead.y)) continue;
        if (!isOpen(cell.x + ahead.x, cell.y + ahead.y) || !isOpen(cell.x + aside.x, cell.y + aside.y)) continue;
        // The limit is tested again here because one cell can pass for both directions, which the
        // loop conditions would notice too late.
        if (!isFloor(cell.x + 2 * aside.x, cell.y + 2 * aside.y) || tried >= 6) continue;
        ++tried;
        // The grid counts rows downwards.
        const Vec2 way = Vec2(ahead.x, -ahead.y), side = Vec2(aside.x, -aside.y);
        const Vec2 start = MazeMap::PlaceOf(cell.x, cell.y) + side * 0.5f;
        Seeker(Red).Self().Require<Body>().Teleport(start);
        // The figure starts half a unit beside the middle of the opening, and the slight sideways
        // push leads further away from it. The stick alone would thus hold it against the wall.
        drive.Stick(Red, way + side * 0.05f);
        drive.Wait(0.45f);
        // The dot product counts only the distance covered through the opening, so sliding along
        // the wall does not pass.
        EXPECT_GT(Dot(Seeker(Red).Self().Position() - start, way), 0.6f) << column << " " << row;
        ASSERT_FALSE(Controller().IsGameOver());
      }
    }
  }
  // Guards against passing without having found enough corners to try.
  EXPECT_EQ(tried, 6);
}

}  // namespace
}  // namespace tumbrelin
