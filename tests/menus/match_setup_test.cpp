/*
 * Walks the menu's set-up screens by taps alone and checks which scene loads and what the match
 * has stored for it. OpenMenu skips the tutorial, TapThrough plays a list of buttons with a pause
 * after each, and Until then waits for one of several names or, given zero seconds, checks what is
 * there right now. AnyGameScene and TankMaps build such lists of names for matches whose first
 * scene is drawn. Where the path matters more than the match, the tests read MenuManager directly.
 */
#include <gmock/gmock.h>

#include "core/catalogue/mini_games_data.h"
#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "core/widgets/controls.h"
#include "drive/driver.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/ui/image.h"

namespace tumbrelin {
namespace {

/// The menu of a player who has seen its tutorial, so that only taps lead on.
void OpenMenu(Driver& drive) {
  drive.Load("MenuScene");
  drive.Set(Keys::kNewGameTutorial, 1);
  drive.Wait(0.5f);
}

/// Taps the buttons one by one, each once the screen it is on has settled.
void TapThrough(Driver& drive, const std::vector<std::string_view>& buttons) {
  for (const std::string_view button : buttons) {
    drive.Tap(button);
    drive.Wait(0.5f);
  }
}

// One row of the table below. An empty needBot leaves that key unchecked, while 0 demands that it
// is zero or not stored.
struct Match {
  const char* kind;
  std::vector<std::string_view> taps;
  std::string firstScenes;  // what may load, as `Until` takes it
  int players, isCups;
  std::optional<int> needBot;  // It matters for two or three players only.
};

/// Stands for every scene of every game, which the catalogue knows once the engine runs.
constexpr const char* kAnyGame = "*";

// Joins the scene names with a bar between them, as in "Sumo|Sumo2". Call it only while a Driver
// is alive, since the catalogue is filled by then.
std::string AnyGameScene() {
  std::string names;
  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) {
    for (const SceneInfo& scene : game.scenes) names += (names.empty() ? "" : "|") + scene.scene;
  }
  return names;
}

std::string TankMaps() {
  std::string names = "TankMap1";
  for (int map = 2; map <= 14; ++map) names += fmt::format("|TankMap{}", map);
  return names;
}

TEST(MatchSetup, EveryKindOfMatchStartsFromTheMainViewByTapsAlone) {
  // The first answer is the number of players less one: Answer0 gives 1 and Answer3 gives 4. With
  // two or three players the next answer settles the bot, so "Answer2", "Answer0" means three
  // players and a bot, and "Answer1", "Answer1" means two without one. The last number is 0 for a
  // quick match, 2 for an adventure, 1 for a tournament and 3 for a versus.
  const Match matches[] = {
      {"quick, a level picked", {"OnQuickGame", "sumo", "Answer0", "Sumo2"}, "Sumo2", 1, 0},
      {"quick, a mode picked",
       {"OnQuickGame", "tank", "Answer1", "Answer1", "TankModes/Tab2", "TankDeathmatch3"},
       "TankDeathmatch3",
       2,
       0,
       0},
      {"adventure", {"OnAdventureGame", "MoreCups", "Answer3", "BoardGame2"}, "BoardGame2", 4, 2},
      {"random tournament", {"OnTournamentGame", "Answer2", "Answer0", "Random"}, kAnyGame, 3, 1, 1},
      {"tank tournament", {"OnTournamentGame", "Answer0", "Tanks"}, TankMaps(), 1, 1},
      {"championship",
       {"OnTournamentGame", "Answer0", "Championship", "Answer0", "tank", "sumo", "sumo", "sumo", "sumo"},
       TankMaps(),
       1,
       1},
      {"championship drawn", {"OnTournamentGame", "Answer0", "Championship", "Answer1", "OnRandom"}, kAnyGame, 1, 1},
      {"versus", {"OnTournamentGame", "Answer3", "Versus", "TankFlag2", "TankFlag2", "TankFlag5"}, "TankFlag2", 4, 3},
  };
  for (const Match& match : matches) {
    Driver drive;
    OpenMenu(drive);
    TapThrough(drive, match.taps);
    // The star is replaced here and not in the table, because the table is built before the first
    // Driver exists.
    EXPECT_TRUE(drive.Until(match.firstScenes == kAnyGame ? AnyGameScene() : match.firstScenes, 20)) << match.kind;
    drive.Wait(0.5f);
    EXPECT_EQ(drive.Get(Keys::kPlayerNumers), match.players) << match.kind;
    if (match.needBot) {
      EXPECT_EQ(drive.Get(Keys::kNeedBot).value_or(0), *match.needBot) << match.kind;
    }
    EXPECT_EQ(drive.Get(Keys::kIsCups).value_or(0), match.isCups) << match.kind;
    EXPECT_EQ(drive.Errors(), 0) << match.kind;
  }
}

TEST(MatchSetup, ADrawnSeriesNeverPlaysAGameTwiceInARowNorATeamGame) {
  // Maps a scene back to the id of its game. An unknown or missing scene gives an empty string,
  // which the check on each game rejects, so a level that was never stored fails too.
  const auto gameOf = [](const std::string& scene) -> std::string {
    for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) {
      if (std::ranges::count(game.scenes, scene, &SceneInfo::scene)) return game.id;
    }
    return "";
  };
  const std::pair<const char*, std::vector<std::string_view>> draws[] = {
      {"slot machine", {"OnTournamentGame", "Answer0", "Random"}},
      {"championship of nine", {"OnTournamentGame", "Answer0", "Championship", "Answer2", "OnRandom"}},
  };
  for (const auto& [kind, taps] : draws) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      Driver drive({.seed = seed});
      OpenMenu(drive);
      TapThrough(drive, taps);
      ASSERT_TRUE(drive.Until(AnyGameScene(), 20)) << kind;
      // The first game is known from the scene that has loaded, the later ones from the level
      // names stored from 2 on: up to 3 for the slot machine, up to 9 for the championship.
      std::vector<std::string> games{gameOf(Scenes::ActiveName())};
      for (int game = 2; game <= (std::string_view(kind) == "slot machine" ? 3 : 9); ++game) {
        games.push_back(gameOf(drive.Get(Keys::LevelName(game)).value_or("")));
      }
      for (std::size_t game = 0; game < games.size(); ++game) {
        EXPECT_THAT(games[game], testing::Not(testing::AnyOf("pie", "market", "soccer", ""))) << kind << seed;
        // Each game is held against all before it, so a repeat fails even when other games lie
        // between. Nine games make 36 pairs.
        for (std::size_t other = 0; other < game; ++other) EXPECT_NE(games[game], games[other]) << kind << seed;
      }
    }
  }
}

TEST(MatchSetup, TheChampionshipPlaysThePicksInOrderAndTheVersusPicksToo) {
  {
    Driver drive;
    OpenMenu(drive);
    TapThrough(drive, {"OnTournamentGame", "Answer0", "Championship", "Answer0", "sumo", "tank", "tank", "sumo"});
    EXPECT_TRUE(drive.Until("menu-tournament", 0)) << "four of five picked";
    drive.Tap("tank");
    // The fifth pick starts the match without a further button. The picks were sumo, tank, tank,
    // sumo, tank, so a sumo scene loads first, levels 2, 3 and 5 are tank scenes and level 4 is
    // sumo again.
    ASSERT_TRUE(drive.Until("Sumo|Sumo2", 5));
    EXPECT_EQ(drive.Get(Keys::kBigGamesCount), 5);
    for (const int game : {2, 3, 5}) EXPECT_TRUE(drive.Get<std::string>(Keys::LevelName(game))->starts_with("Tank"));
    EXPECT_TRUE(drive.Get<std::string>(Keys::LevelName(4))->starts_with("Sumo"));
  }
  {
    Driver drive;
    OpenMenu(drive);
    // OnClear drops TankFlag4, so the picks that count are TankFlag3, TankFlag1 and, with the tap
    // below, TankFlag6.
    TapThrough(drive, {"OnTournamentGame", "Answer0", "Versus", "TankFlag4", "OnClear", "TankFlag3", "TankFlag1"});
    drive.Tap("TankFlag6");
    ASSERT_TRUE(drive.Until("TankFlag3", 5));
    EXPECT_EQ(drive.Get<std::string>(Keys::LevelName(2)), "TankFlag1");
    EXPECT_EQ(drive.Get<std::string>(Keys::LevelName(3)), "TankFlag6");
  }
}

TEST(MatchSetup, TheBotQuestionComesOnlyForTwoOrThreePlayersAndBackRetracesTheSteps) {
  Driver drive;
  OpenMenu(drive);
  const MenuManager& menu = *MenuManager::Instance();
  // Four players leave no seat to ask about, so Answer3 leads straight to the scene pick.
  TapThrough(drive, {"OnQuickGame", "sumo", "Answer3"});
  EXPECT_TRUE(drive.Until("menu-scene-pick", 0));
  TapThrough(drive, {"BackButton", "Answer2"});
  EXPECT_TRUE(drive.Until("menu-request", 0) && !drive.Until("menu-scene-pick", 0));
  drive.Tap("Answer1");
  EXPECT_EQ(std::pair(menu.Players, menu.Bots), std::pair(3, false));
  // Two taps back reach the list of games, although a bot question was answered on the way.
  TapThrough(drive, {"BackButton", "BackButton"});
  EXPECT_TRUE(drive.Until("menu-quick", 0));
  // The questions about players and about the bot share the name menu-request. One tap back from
  // the second still shows that name, and only the next one leaves for menu-main.
  TapThrough(drive, {"BackButton", "OnTournamentGame", "Answer1", "BackButton"});
  EXPECT_TRUE(drive.Until("menu-request", 0) && !drive.Until("menu-tournament-pick", 0));
  TapThrough(drive, {"BackButton"});
  EXPECT_TRUE(drive.Until("menu-main", 0));
}

TEST(MatchSetup, TheRaceModeOutlastsBackingOutAndOnlyTheLevelPickSetsItBackToLaps) {
  Driver drive;
  OpenMenu(drive);
  const MenuManager& menu = *MenuManager::Instance();
  TapThrough(drive, {"OnQuickGame", "race", "Answer0", "RaceModes/Tab1", "BackButton", "BackButton", "BackButton"});
  ASSERT_TRUE(drive.Until("menu-main", 0));
  EXPECT_TRUE(menu.Special);
  TapThrough(drive, {"OnTournamentGame", "Answer0", "Random"});
  ASSERT_TRUE(drive.Until(AnyGameScene(), 20));
  // The mode chosen in the quick set-up carries over into a tournament that never showed the race
  // tabs.
  EXPECT_EQ(drive.Get(Keys::kGameMode), 1);

  OpenMenu(drive);
  TapThrough(drive, {"OnQuickGame", "race", "Answer0", "RaceModes/Tab1", "BackButton", "Answer0"});
  // The manager is asked for afresh, since `menu` was taken before the scene was loaded again.
  EXPECT_FALSE(MenuManager::Instance()->Special);
}

TEST(MatchSetup, TheCupsStayWithinOneAndFive) {
  Driver drive;
  OpenMenu(drive);
  TapThrough(drive, {"OnAdventureGame", "FewerCups"});
  EXPECT_EQ(MenuManager::Instance()->Cups, 1);
  // Four presses lead from 1 to 5; the other three must change nothing.
  for (int press = 0; press < 7; ++press) drive.Tap("MoreCups");
  EXPECT_EQ(MenuManager::Instance()->Cups, 5);
}

TEST(MatchSetup, ACupCountThatChangesSwellsAndSettlesBack) {
  Driver drive;
  OpenMenu(drive);
  TapThrough(drive, {"OnAdventureGame"});
  const Object& count = *Scene::Current().Find("CupText");
  // Tapped directly, because TapThrough would wait half a second and miss the swelling.
  drive.Tap("MoreCups");
  EXPECT_GT(count.Scale().x, 1.1f) << "just changed";
  drive.Wait(0.5f);
  EXPECT_FLOAT_EQ(count.Scale().x, 1);
}

/// Which of the mode tabs wear the lit colour.
std::vector<bool> LitTabs() {
  // Gives one flag for each of the three tabs in order, so a test can see that the right one is
  // lit and also that the others are not.
  const Tabs& tabs = Scene::Current().Find("TankModes")->Require<Tabs>();
  std::vector<bool> lit;
  for (int index = 0; index < 3; ++index)
    lit.push_back(tabs.At(index).Self().Require<ButtonLook>().Tint == Theme::kGreen);
  return lit;
}

TEST(ScenePick, ShowingItAgainLightsTheModeWhoseScenesItLists) {
  Driver drive;
  OpenMenu(drive);
  TapThrough(drive, {"OnQuickGame", "tank", "Answer0", "TankModes/Tab1"});
  // The menu is still open here, so these names stand for the entries on offer and not for a
  // loaded scene.
  EXPECT_TRUE(drive.Until("TankFlag1", 0) && !drive.Until("TankMap1", 0));
  EXPECT_EQ(LitTabs(), (std::vector{false, true, false}));

  // Going back and answering again must return both the list and the lit tab to the first mode;
  // checking one alone would miss a tab that disagrees with its list.
  TapThrough(drive, {"BackButton", "Answer0"});
  EXPECT_TRUE(drive.Until("TankMap1", 0) && !drive.Until("TankFlag1", 0));
  EXPECT_EQ(LitTabs(), (std::vector{true, false, false}));
}

}  // namespace
}  // namespace tumbrelin
