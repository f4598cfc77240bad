/*
 * Runs the standings scene on its own, without playing the games before it. ShowStandings writes a
 * match, the earlier totals and the last round to the preference keys and then loads the scene,
 * which has only those keys to go by. The tests wait to see whether the next level or the main
 * menu button comes, then read back the totals, pay and achievements that the scene stored. A
 * driver may show several standings in a row, and what earlier visits stored then still counts.
 */
#include <gmock/gmock.h>

#include "core/session/achievement_gate.h"
#include "engine/prefs/storage.h"
#include "meta/tournament/dances.h"
#include "meta/tournament/tournament_scene.h"
#include "support/rounds.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

using enum Seat;

// The state that a finished round leaves behind, as ShowStandings stores it. By default it is the
// first game of an ordinary Tournament series in which nobody has a point.
struct Series {
  Match match{.mode = MatchMode::Tournament};
  // Counts the game whose round is being shown, so 1 is stored as a level count of 0, and the
  // scene itself raises that to 1.
  int played = 1;
  int championship = 0;  ///< Its length, if it is one.
  Points totals{}, round{};
};

void ShowStandings(Driver& drive, const Series& series, std::string_view scene = "TournamentScene") {
  drive.Set(Keys::kPlayerNumers, series.match.humans);
  drive.Set(Keys::kNeedBot, series.match.bots);
  drive.Set(Keys::kIsCups, static_cast<int>(series.match.mode));
  drive.Set(Keys::kIsBigTournament, series.championship > 0);
  drive.Set(Keys::kBigGamesCount, series.championship);
  drive.Set(Keys::kTournamentLevelCount, series.played - 1);
  // Only the game after the one just played is named Sumo2, so reaching that scene proves that the
  // right level was picked. With played = 8 it is game 9, and with played = 9 no level bears the
  // name.
  for (int game = 2; game <= 9; ++game) drive.Set(Keys::LevelName(game), game == series.played + 1 ? "Sumo2" : "Sumo");
  for (Seat seat : kSeats) {
    drive.Set(Keys::PlayerCount(seat), series.totals[Index(seat)]);
    drive.Set(Keys::NewCount(seat), series.round[Index(seat)]);
  }
  drive.Load(scene);
}

// Takes the function that makes a seat's key, such as Keys::PlayerCount, and gathers the stored
// values in the order of Index(seat).
Points Read(IntKey (*keyOf)(Seat)) {
  Points values;
  for (Seat seat : kSeats) values[Index(seat)] = Prefs::Get(keyOf(seat));
  return values;
}

// The round {3, 0, 2, 1} on top of {1, 2, 3, 4} gives {4, 2, 5, 5} when all four seats play, as
// they do for one human even with bots off. A seat that is out keeps its old total, so Yellow
// stays at 4 with three humans. In Versus only the first two slots grow. The time is 1.7 seconds
// plus 2 for each side: 9.7 for four, 5.7 for two seats or two teams.
TEST(Standings, AddTheRoundAndGoOnOnceEverySideHasHadItsTurn) {
  const struct {
    Match match;
    Points totals;
    float seconds;
  } cases[] = {{{1, false, MatchMode::Tournament}, {4, 2, 5, 5}, 9.7f},
               {{3, false, MatchMode::Tournament}, {4, 2, 5, 4}, 7.7f},
               {{2, false, MatchMode::Tournament}, {4, 2, 3, 4}, 5.7f},
               {{2, true, MatchMode::Versus}, {4, 2, 3, 4}, 5.7f}};
  for (const auto& [match, totals, seconds] : cases) {
    Driver drive;
    ShowStandings(drive, {.match = match, .totals = {1, 2, 3, 4}, .round = {3, 0, 2, 1}});
    // The two waits together pin the moment down: for 9.7 seconds, the scene must not change
    // before 9.6 and must have changed by 9.9.
    EXPECT_FALSE(drive.Until("Sumo2", seconds - 0.1f));
    EXPECT_EQ(IsShown("StandYellow"), Lineup::Current().IsInPlay(Yellow));
    EXPECT_TRUE(drive.Until("Sumo2", 0.3f));
    EXPECT_EQ(Read(Keys::PlayerCount), totals);
    EXPECT_EQ(drive.Get(Keys::kTournamentLevelCount), 1);
  }
}

TEST(Standings, EndASeriesAfterItsLastGameAndNoSooner) {
  for (int championship : {0, 5, 7, 9}) {
    Driver drive;
    // A series that is no championship lasts three games.
    const int length = std::max(championship, 3);
    ShowStandings(drive, {.played = length - 1, .championship = championship});
    // Until takes several names parted by bars and answers with the one that turned up.
    EXPECT_EQ(drive.Until("Sumo2|MainMenuButton", 13), "Sumo2");
    ShowStandings(drive, {.played = length, .championship = championship});
    EXPECT_EQ(drive.Until("Sumo2|MainMenuButton", 13), "MainMenuButton");
  }
}

// Leaders who tie are each paid in full, and a tie at zero counts too, but only for seats in play.
// In Versus the first two totals belong to the teams: 3 against 6 pays Blue and Green. In the last
// case Red's team wins, and Red alone is paid because Yellow is not in play.
TEST(Standings, PayEveryLeaderThatIsInPlay) {
  const struct {
    Match match;
    Points totals, paid;
  } cases[] = {{{1, true, MatchMode::Tournament}, {6, 2, 6, 4}, {250, 0, 250, 0}},
               {{2, false, MatchMode::Tournament}, {0, 0, 0, 0}, {250, 250, 0, 0}},
               {{2, true, MatchMode::Versus}, {3, 6, 0, 0}, {0, 250, 250, 0}},
               {{3, false, MatchMode::Versus}, {6, 3, 0, 0}, {250, 0, 0, 0}}};
  for (const auto& [match, totals, paid] : cases) {
    Driver drive;
    ShowStandings(drive, {.match = match, .played = 3, .totals = totals});
    ASSERT_TRUE(drive.Until("MainMenuButton", 13));
    EXPECT_EQ(Read(Keys::Score), paid);
    EXPECT_EQ(Prefs::Get(Keys::kRedWeekScore), paid[0]);
    EXPECT_EQ(drive.Get(Keys::kCurPoints), 50);
    drive.Wait(0.5f);
    drive.Tap("MainMenuButton");
    EXPECT_EQ(Scenes::ActiveIndex(), kMenuScene);
  }
}

TEST(Standings, CountTheFinishedSeriesBeforeTheySave) {
  const TempFolder data, crashed;
  {
    Driver drive({.data = data.Path()});
    ShowStandings(drive, {.played = 3});
    ASSERT_TRUE(drive.Until("MainMenuButton", 13));
    Storage::Flush();
    // The copy is made while the first driver is still alive, so the series must already be
    // counted when the menu button shows; nothing stored at shutdown can help.
    std::filesystem::copy(data.Path(), crashed.Path(), std::filesystem::copy_options::recursive);
  }
  Driver drive({.data = crashed.Path()});
  drive.Load("MenuScene");
  EXPECT_EQ(drive.Get(Keys::kCompletedTournaments), 1);
}

TEST(Standings, UnlockTheirAchievementsForASoloPlayer) {
  Driver drive;
  ShowStandings(drive, {.played = 7, .championship = 7});
  drive.Wait(10);
  EXPECT_TRUE(Achievements::IsLocked(29));
  ShowStandings(drive, {.played = 9, .championship = 9});
  drive.Wait(10);
  EXPECT_FALSE(Achievements::IsLocked(29));
  // 24 + 3 = 27 points, which is three points in each of nine games.
  ShowStandings(drive, {.played = 9, .championship = 9, .totals = {24}, .round = {3}});
  drive.Wait(10);
  EXPECT_FALSE(Achievements::IsLocked(28));

  // The loop stops at the visit that unlocks the achievement, so the check after it shows that it
  // did not unlock before every dance had been seen.
  for (int visit = 0; visit < 200 && Achievements::IsLocked(27); ++visit) {
    ShowStandings(drive, {.round = {1}});
    drive.Wait(0.3f);
  }
  EXPECT_FALSE(Achievements::IsLocked(27));
  for (int dance = 1; dance <= Dances::kCount; ++dance) EXPECT_TRUE(Prefs::IsSet(Keys::DanceSeen(dance))) << dance;
}

TEST(Standings, TheVersusOnlyScriptShowsWholeTeamsAndPaysNothing) {
  Driver drive;
  // Puts the other script into a theatre of its own under a new scene name, which ShowStandings
  // then loads in place of the usual scene.
  Scenes::Register(
      {"Versus", [](Scene& scene) { BuildTheatre(scene, scene.Add("Standings").Add<TournamentScriptVS>()); }});
  ShowStandings(drive, {.match = {2, false, MatchMode::Quick}, .played = 3, .totals = {3, 3}, .round = {0, 3}},
                "Versus");
  ASSERT_TRUE(drive.Until("MainMenuButton", 8));
  const Standings& standings = *Scene::Current().FindComponent<Standings>();
  // Both stands of a team show the team's sum, even for seats without a player: 3 + 0 for Red's
  // side and 3 + 3 for Blue's.
  for (Seat seat : kSeats) {
    EXPECT_EQ(standings.Stands[seat].Confetti->IsActive(), TeamOf(seat) == Team::Blue);
    EXPECT_EQ(standings.Stands[seat].CountText->Value(), TeamOf(seat) == Team::Blue ? "6" : "3");
  }
  EXPECT_EQ(Read(Keys::Score), Points{});
  EXPECT_EQ(Prefs::Get(Keys::kCompletedTournaments), 0);
}

}  // namespace
}  // namespace tumbrelin
