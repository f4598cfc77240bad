/*
 * Checks the ways of picking games for a tournament: slot machine, case, championship list and
 * versus. Tests open the tournament panel, press buttons by name and compare the picker's list or
 * the stored level names with the rules on repeats. Draws are random, so several are run on fixed
 * seeds and only the rules are checked, not the games drawn. Many steps are timed, and each
 * successful press uses up 0.1 s that the waits have to allow for.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/session/keys.h"
#include "drive/driver.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/ui/button.h"
#include "menus/classic/classic_games.h"
#include "menus/classic/pickers/big_tournament.h"
#include "menus/classic/pickers/random_level.h"

namespace tumbrelin {
namespace {

bool Press(Driver& drive, std::string_view name) {
  Object* object = Scene::Current().Find(name);
  Button* button = object ? object->Get<Button>() : nullptr;
  if (!button || !button->Interactable) return false;
  button->Clicked();
  drive.Wait(0.1f);
  return true;
}

void OpenTournament(Driver& drive, std::string_view players) {
  drive.Load("MenuScene");
  drive.Wait(0.2f);
  for (const std::string_view button : {std::string_view("TournamentButton"), players})
    ASSERT_TRUE(Press(drive, button));
}

// Searches the current scene each time. Call it only while the menu is loaded, and do not keep the
// reference across a load, which replaces the object.
BigTournament& Championship() {
  return Scene::Current().FindComponent<BigTournament>()->Self().Require<BigTournament>();
}

/// The row of the scene table that holds a scene.
int RowOf(const std::string& scene) {
  const auto row = std::ranges::find_if(
      ClassicGames(), [&](const ClassicGame& game) { return std::ranges::count(game.scenes, scene) > 0; });
  return static_cast<int>(row - ClassicGames().begin());
}

TEST(ClassicPickers, TheSlotMachineDrawsNineGamesWithNoRepeatAndNoTeamGame) {
  const std::set<std::string> teamScenes{"Soccer", "Soccer2", "PieGame", "MarketGame"};
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    Driver drive({.seed = seed, .classic = true});
    OpenTournament(drive, "Player1");
    for (const char* button : {"TournamentBigButton", "x9", "Random"}) ASSERT_TRUE(Press(drive, button));
    // Long enough for all nine to settle, yet short of the load that follows the last one, because
    // Championship() needs the menu scene.
    drive.Wait(8.2f);
    ASSERT_EQ(Championship().GameCount, 9);
    std::set<int> rows;
    for (const std::string& scene : Championship().Levelname) {
      rows.insert(RowOf(scene));
      EXPECT_FALSE(teamScenes.contains(scene)) << scene;
    }
    // Nine rows, not just nine scene names: two maps of one game would count as a repeat.
    EXPECT_EQ(rows.size(), 9u) << "seed " << seed;
  }
}

TEST(ClassicPickers, TheFirstCaseSlotNeverDrawsTheVault) {
  // The draws take their random numbers from the running driver, though no menu is opened.
  Driver drive;
  const ClassicGame& bank = ClassicGames()[kBankRow];
  std::set<std::string> first, later;
  for (int draw = 0; draw < 60; ++draw) {
    // The second argument marks the first slot of a case. Collecting 60 draws in sets shows which
    // scenes can come up at all, regardless of how often.
    first.insert(DrawScene(bank, true));
    later.insert(DrawScene(bank));
  }
  EXPECT_EQ(first, std::set<std::string>{"BankGame"});
  EXPECT_EQ(later, (std::set<std::string>{"BankGame", "BankGame2"}));
}

TEST(ClassicPickers, ACaseStartsThreeDifferentScenesAfterFourSeconds) {
  for (const auto& [kind, tanks] : {std::pair{"TournamentRandom", false}, {"TournamentTanksRandom", true}}) {
    for (int seed = 1; seed <= 3; ++seed) {
      Driver drive({.seed = static_cast<std::uint64_t>(seed), .classic = true});
      OpenTournament(drive, "Player1");
      ASSERT_TRUE(Press(drive, kind));
      // With the 0.1 s of the press this is 3.8 s, just before the case opens; the next wait goes
      // to 4.1 s, just after.
      drive.Wait(3.7f);
      ASSERT_TRUE(drive.Until("MenuScene", 0)) << "left before the case opened";
      drive.Wait(0.3f);
      // The first scene is already running, so it is read from there, and only the second and
      // third come from the stored names.
      const std::string first = Scenes::ActiveName();
      const std::set<std::string> scenes{first, *drive.Get<std::string>(Keys::LevelName(2)),
                                         *drive.Get<std::string>(Keys::LevelName(3))};
      EXPECT_EQ(scenes.size(), 3u) << kind << " on seed " << seed;
      // Tank cases draw three maps of a single game, so different rows can be asked only of the
      // other kind.
      if (!tanks) {
        std::set<int> rows;
        for (const std::string& scene : scenes) rows.insert(RowOf(scene));
        EXPECT_EQ(rows.size(), 3u) << "three games, not two maps of one, on seed " << seed;
      }
      EXPECT_EQ(drive.Get(Keys::kIsCups), 1);
      for (const std::string& scene : scenes) {
        EXPECT_TRUE(Scenes::Exists(scene)) << scene;
        EXPECT_TRUE(!tanks || scene.starts_with("TankMap")) << scene;
      }
    }
  }
}

TEST(ClassicPickers, AChampionshipStartsOnceItsListIsFullAndClearingStartsItOver) {
  Driver drive({.classic = true});
  // Lies beyond the seven levels of this championship, to show that starting one writes no further
  // than its own length.
  drive.Set(Keys::LevelName(8), "Kept");
  OpenTournament(drive, "Player4");
  for (const char* button :
       {"TournamentBigButton", "x7", "SumoGameButton", "BoxGameButton", "OnClear", "HammerGameButton"}) {
    ASSERT_TRUE(Press(drive, button)) << button;
  }
  // Two picks were cleared and one made since, so the count starts over from the first place.
  EXPECT_EQ(Championship().GameCount, 1);
  EXPECT_EQ(Championship().Levelname[0], "HammerGame");
  // The same game may be picked again, and each pick draws one of its tank maps. The seventh pick
  // fills the list and starts the first game without any further press.
  for (int game = 2; game <= 7; ++game) ASSERT_TRUE(Press(drive, "TankGameButton"));
  drive.Wait(0.2f);
  EXPECT_TRUE(Scenes::ActiveName() == "HammerGame");
  // Stored level names count from 1, while Levelname in the picker counts from 0.
  for (int game = 2; game <= 7; ++game) {
    EXPECT_TRUE(drive.Get<std::string>(Keys::LevelName(game))->starts_with("TankMap")) << game;
  }
  EXPECT_EQ(drive.Get<std::string>(Keys::LevelName(8)), "Kept");
  EXPECT_EQ(drive.Get(Keys::kIsBigTournament), 1);
  EXPECT_EQ(drive.Get(Keys::kIsCups), 1);
  EXPECT_EQ(drive.Get(Keys::kTournament), 1);
}

TEST(ClassicPickers, WhileTheSlotMachineDrawsNoOtherPickCountsAndLeavingStopsIt) {
  Driver drive({.classic = true});
  OpenTournament(drive, "Player1");
  for (const char* button : {"TournamentBigButton", "x5", "SumoGameButton", "Random"})
    ASSERT_TRUE(Press(drive, button));
  // The machine is at work but has settled nothing yet, so the only game is the Sumo picked by
  // hand.
  drive.Wait(1.6f);
  ASSERT_EQ(Championship().GameCount, 1);
  // The machine lies over the grid; a press that reaches the buttons regardless changes nothing.
  for (const char* button : {"SumoGameButton", "OnClear", "Random"}) {
    Object* object = Scene::Current().Find(button);
    // Calls the handler directly, past the machine that covers it. OnClear getting through would
    // drop the count to 0, and Sumo would raise it to 2.
    if (object) object->Require<Button>().Clicked();
  }
  EXPECT_EQ(Championship().GameCount, 1);
  EXPECT_EQ(Championship().Levelname[1], "");

  ASSERT_TRUE(Press(drive, "BackToTournaments"));
  // Longer than a whole draw of five takes, so a machine still running would have loaded a game by
  // the end of it.
  drive.Wait(5);
  ASSERT_TRUE(drive.Until("MenuScene", 0));
  ASSERT_TRUE(Press(drive, "TournamentBigButton"));
  ASSERT_TRUE(Press(drive, "x5"));
  // The pick made by hand and the broken-off draw are both forgotten on coming back.
  EXPECT_EQ(Championship().GameCount, 0);
  ASSERT_TRUE(Press(drive, "Random"));
  // The fourth game settles 4.0 s after the machine shows, the fifth at 4.85 s, and the first game loads 0.1 s later.
  drive.Wait(4.5f - 0.1f);
  // 4.5 s lies between the fourth game at 4.0 s and the fifth at 4.85 s.
  EXPECT_EQ(Championship().GameCount, 4);
  // Reaches 5.1 s, past the load due at 4.95 s.
  drive.Wait(0.6f);
  EXPECT_FALSE(drive.Until("MenuScene", 0)) << "the fifth game settled, and the first loaded";
}

TEST(ClassicPickers, VersusTakesThreeGamesAsTheyAreSetAndNoFourth) {
  Driver drive({.classic = true});
  OpenTournament(drive, "Player4");
  ASSERT_TRUE(Press(drive, "TournamentVSButton"));
  // The key follows the panel: 3 inside versus and 1 on the way back, so it has to be set anew on
  // each entry.
  EXPECT_EQ(drive.Get(Keys::kIsCups), 3);
  ASSERT_TRUE(Press(drive, "BackToTournamentsVS"));
  EXPECT_EQ(drive.Get(Keys::kIsCups), 1);
  ASSERT_TRUE(Press(drive, "TournamentVSButton"));

  const std::vector<SceneInfo>& versus = *MiniGamesData::Instance().SpecialScenes("versus");
  ASSERT_FALSE(versus.empty());
  const std::string& scene = versus.back().scene;
  // Versus buttons carry the name of their scene, and one scene may fill all three places. The
  // third press starts the first game by itself.
  for (int press = 0; press < 3; ++press) ASSERT_TRUE(Press(drive, scene));
  drive.Wait(0.2f);
  EXPECT_EQ(Scenes::ActiveName(), scene);
  EXPECT_EQ(drive.Get<std::string>(Keys::LevelName(2)), scene);
  EXPECT_EQ(drive.Get<std::string>(Keys::LevelName(3)), scene);
  EXPECT_EQ(drive.Get(Keys::kIsCups), 3);
}

}  // namespace
}  // namespace tumbrelin
