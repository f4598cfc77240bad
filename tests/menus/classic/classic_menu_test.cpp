/*
 * Walks through the classic menu by pressing its buttons by name and checks the scene that loads
 * and the session keys left behind. Press calls a button's handler directly and then lets time
 * pass, so a following press finds the panel or scene that the previous one opened. Tests that are
 * not about the tutorial mostly start with OpenMenu, which marks it as seen. In kIsCups a quick
 * game leaves 0 and an adventure 2.
 */
#include <gtest/gtest.h>

#include "core/session/keys.h"
#include "drive/driver.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/ui/button.h"
#include "menus/classic/classic_games.h"

namespace tumbrelin {
namespace {

DriverOptions Classic() { return {.classic = true}; }

void OpenMenu(Driver& drive) {
  drive.Load("MenuScene");
  // Without this the tutorial canvas comes up when the game grid is opened.
  drive.Set(Keys::kNewGameTutorial, 1);
  drive.Wait(0.3f);
}

/// Presses an active button by name, whether or not the grid has scrolled it into view. False if it cannot be pressed.
bool Press(Driver& drive, std::string_view name) {
  // A missing object, one without a button and a disabled button all give false, so a false result
  // does not tell which it was.
  Object* object = Scene::Current().Find(name);
  Button* button = object ? object->Get<Button>() : nullptr;
  if (!button || !button->Interactable) return false;
  button->Clicked();
  // Gives the handler's effect, be it a panel or a new scene, time to appear before the next name
  // is looked up.
  drive.Wait(0.2f);
  return true;
}

void PressAll(Driver& drive, const std::vector<std::string_view>& names) {
  // A failed ASSERT leaves this helper but not the test that called it, so the checks after it
  // still run and may fail as well.
  for (const std::string_view name : names) ASSERT_TRUE(Press(drive, name)) << name;
}

// Here count is the last number rather than how many there are: 4 with first 2 gives the three
// pairs numbered 2, 3 and 4.
std::vector<std::pair<std::string, std::string>> Numbered(std::string_view button, std::string_view scene, int count,
                                                          int first = 1) {
  std::vector<std::pair<std::string, std::string>> maps;
  for (int number = first; number <= count; ++number) {
    maps.push_back({fmt::format("{}{}", button, number), fmt::format("{}{}", scene, number)});
  }
  return maps;
}

/// The map panels' buttons and the scenes they load, by game button.
std::map<std::string, std::vector<std::pair<std::string, std::string>>> MapButtons() {
  auto run = Numbered("RunMap", "RunMap", 4, 2);
  // The first run map breaks the numbering and goes in front by hand. The boat maps in the table
  // below are an exception too: button 1 loads BoatGame2 and button 2 BoatGame.
  run.insert(run.begin(), {"RunMap1", "SampleScene"});
  auto tanks = Numbered("TankButton", "TankMap", 14);
  // Deathmatch and flag maps join the 14 plain ones, 26 in all. Their button prefixes later decide
  // which mode has to be pressed first.
  for (auto& map : Numbered("TankButtonDeath", "TankDeathmatch", 6)) tanks.push_back(map);
  for (auto& map : Numbered("TankButtonFlag", "TankFlag", 6)) tanks.push_back(map);
  return {
      {"StickmanRun", run},
      {"TankGameButton", tanks},
      {"RaceGameButton", Numbered("RaceButton", "RaceMap", 8)},
      {"GhostGameButton", {{"GhostButton1", "Ghost"}, {"GhostButton2", "Ghost2"}, {"GhostButton3", "Ghost3"}}},
      {"BumperGameButton", {{"BumperButton1", "Bumpercar"}, {"BumperButton2", "Bumpercar2"}}},
      {"SumoGameButton", {{"SumoButton1", "Sumo"}, {"SumoButton2", "Sumo2"}}},
      {"SeaBattleGameButton", {{"SeaButton1", "SeaBattle"}, {"SeaButton2", "SeaBattle2"}}},
      {"FunGameButton", {{"FunButton1", "FunGame"}, {"FunButton2", "FunGame2"}}},
      {"NinjaGameButton", {{"NinjaButton1", "Ninja"}, {"NinjaButton2", "Ninja2"}}},
      {"BasketballGameButton", {{"BasketBallButton1", "BasketBall"}, {"BasketBallButton2", "BasketBall2"}}},
      {"DesertGameButton", {{"DesertButton1", "DesertGame"}, {"DesertButton2", "DesertGame2"}}},
      {"ColorGameButton", {{"ColorButton1", "ColorDash"}, {"ColorButton2", "ColorDash2"}}},
      {"BankGameButton", {{"BankButton1", "BankGame"}, {"BankButton2", "BankGame2"}}},
      {"BoatGameButton", {{"BoatButton1", "BoatGame2"}, {"BoatButton2", "BoatGame"}}},
      {"SoccerGameButton", {{"SoccerButton1", "Soccer"}, {"SoccerButton2", "Soccer2"}}},
      {"RocketGameButton", {{"RocketButton1", "RocketGame"}, {"RocketButton2", "RocketGame2"}}},
  };
}

// Games that load straight after the number of players, with no map panel. Names are matched
// exactly as spelled and a scene cannot be derived from its button: MagniteGameButton loads
// MagnetGame. A game belongs either here or in MapButtons, as the test looks here first.
const std::map<std::string, std::string> kSingleScenes{
    {"BoxGameButton", "BoxGame"},           {"ChickenGameButton", "ChikkenGame"},
    {"BombGameButton", "BomberGame"},       {"SnowGameButton", "SnowGame"},
    {"WildGameButton", "WestGame"},         {"PlaneGameButton", "PlaneGame"},
    {"WitchGameButton", "WitchGame"},       {"DinoGameButton", "DinoGame"},
    {"CandyGameButton", "CandyGame"},       {"HammerGameButton", "HammerGame"},
    {"KitchenGameButton", "KitchenGame"},   {"VillagenGameButton", "VillageGame"},
    {"SnowBallGameButton", "SnowBallGame"}, {"PaintGameButton", "PaintGame"},
    {"ZombieGameButton", "ZombieGame"},     {"MagniteGameButton", "MagnetGame"},
    {"PieGameButton", "PieGame"},           {"MusicGameButton", "MusicGame"},
    {"KnightsGameButton", "KnightsGame"},   {"PoolGameButton", "PoolGame"},
    {"PrisonGameButton", "PrisonGame"},     {"BlockGameButton", "BlockGame"},
    {"RythmGameButton", "RythmGame"},       {"FishingGameButton", "FishingGame"},
    {"CanonGameButton", "CannonGame"},      {"PlatformGameButton", "PlatformGame"},
    {"MazeGameButton", "MazeGame"},         {"MarketGameButton", "MarketGame"},
    {"ArenaGameButton", "ArenaGame"}};

TEST(ClassicMenu, EveryGameAndMapButtonLoadsItsSceneAndAGameNotYetBuiltLoadsNothing) {
  Driver drive(Classic());
  const auto maps = MapButtons();
  // 29 single games and 16 with maps; a game added to either table changes this sum.
  ASSERT_EQ(kSingleScenes.size() + maps.size(), 45u);
  int loaded = 0;
  // Reopens the menu for each path, so that no panel or answer from the previous one carries over.
  // The last press names the path when a check fails.
  const auto expectLoads = [&](const std::vector<std::string_view>& presses, const std::string& scene) {
    OpenMenu(drive);
    PressAll(drive, presses);
    EXPECT_EQ(Scenes::ActiveName(), scene) << presses.back();
    EXPECT_EQ(drive.Get(Keys::kPlayerNumers), 1) << scene;
    EXPECT_EQ(drive.Get(Keys::kIsCups), 0) << scene;
    ++loaded;
  };
  for (const ClassicGame& game : ClassicGames()) {
    const std::string button(game.button);
    const bool built = CatalogueGameOf(game) != nullptr;
    if (!built) {
      OpenMenu(drive);
      PressAll(drive, {"QuiqGameButton"});
      // The grid is open by now, so a press that fails is down to the button itself and not to a
      // closed panel.
      EXPECT_FALSE(Press(drive, button)) << button << " is not built, yet can be pressed";
      continue;
    }
    if (const auto single = kSingleScenes.find(button); single != kSingleScenes.end()) {
      expectLoads({"QuiqGameButton", button, "Player1"}, single->second);
      continue;
    }
    ASSERT_TRUE(maps.contains(button)) << button;
    for (const auto& [map, scene] : maps.at(button)) {
      // The mode has to be chosen before its maps can be pressed. For TankButtonDeath3 the presses
      // are QuiqGameButton, TankGameButton, Player1, GameMode2Tank and the map, and
      // TankDeathmatch3 must load.
      const bool deathmatch = map.starts_with("TankButtonDeath"), flag = map.starts_with("TankButtonFlag");
      std::vector<std::string_view> presses{"QuiqGameButton", button, "Player1"};
      if (deathmatch) presses.push_back("GameMode2Tank");
      if (flag) presses.push_back("GameMode3Tank");
      presses.push_back(map);
      // Maps whose scene is not registered are passed over without a failure.
      if (Scenes::Exists(scene)) expectLoads(presses, scene);
    }
  }
  // Keeps those skips from letting the test pass with hardly anything loaded.
  EXPECT_GT(loaded, 37);
}

TEST(ClassicMenu, AKnockOutRaceTakesTheAnswersOfEveryPanelAndGoingBackUndoesThem) {
  Driver drive(Classic());
  OpenMenu(drive);
  PressAll(drive, {"QuiqGameButton", "RaceGameButton", "Player2", "NeedBotYes", "GameMode2Race"});
  // The stored mode counts from zero, so the second mode button gives 1.
  EXPECT_EQ(drive.Get(Keys::kGameMode), 1);
  // Going back past both panels has to reset both answers, not only the latest.
  PressAll(drive, {"BackToPlayers"});
  EXPECT_EQ(drive.Get(Keys::kGameMode), 0);
  EXPECT_EQ(drive.Get(Keys::kNeedBot), 0);

  // Takes the other answer on bots this time, so the final keys can only come from the second
  // round.
  PressAll(drive, {"Player2", "NeedBotNo", "GameMode2Race", "RaceButton3"});
  EXPECT_EQ(Scenes::ActiveName(), "RaceMap3");
  EXPECT_EQ(drive.Get(Keys::kPlayerNumers), 2);
  EXPECT_EQ(drive.Get(Keys::kNeedBot), 0);
  EXPECT_EQ(drive.Get(Keys::kGameMode), 1);
  EXPECT_EQ(drive.Get(Keys::kIsCups), 0);
}

TEST(ClassicMenu, TwoOrThreePlayersWithoutBotsCannotPlayVersus) {
  // One row of the table: the buttons to press and whether versus can then be pressed. Two and
  // three players are asked about bots, one and four are not.
  struct Lineup {
    const char* players;
    const char* bots;  // nullptr: not asked
    bool versus;
  };
  for (const Lineup& lineup : {Lineup{"Player1", nullptr, true},
                               {"Player2", "NeedBotNo", false},
                               {"Player3", "NeedBotNo", false},
                               {"Player3", "NeedBotYes", true},
                               {"Player4", nullptr, true}}) {
    // A new driver for each row, so that the answer on bots does not reach the next one.
    Driver drive(Classic());
    OpenMenu(drive);
    PressAll(drive, {"TournamentButton", lineup.players});
    if (lineup.bots) PressAll(drive, {lineup.bots});
    EXPECT_EQ(Press(drive, "TournamentVSButton"), lineup.versus)
        << lineup.players << " " << (lineup.bots ? lineup.bots : "");
  }
}

TEST(ClassicMenu, OpeningClearsTheLastMatchAndTheBoardButKeepsTheSeriesScenes) {
  Driver drive(Classic());
  // The first load comes before the keys are set, because loading the menu is what clears them;
  // the second load is the one under test.
  drive.Load("MenuScene");
  for (const char* key : {"NeedBot", "PlayerNumers", "GameMode", "RedPlayerCount", "YellowNewCount", "IsBigTournament",
                          "TournamentLevelCount", "IsCups", "Tournament", "BigGamesCount", "AdventureMap",
                          "NeedCupCount", "BoardGame", "KeysCountPlayerBlue", "BoardHazard3"}) {
    // All 15 keys get the same value, so the 3 that are kept must still read 2 while the other 12
    // must be gone.
    drive.Set(key, 2);
  }
  drive.Set(Keys::LevelName(2), "Sumo");
  drive.Load("MenuScene");
  drive.Wait(0.1f);
  for (const char* gone :
       {"NeedBot", "PlayerNumers", "GameMode", "RedPlayerCount", "YellowNewCount", "IsBigTournament",
        "TournamentLevelCount", "IsCups", "NeedCupCount", "BoardGame", "KeysCountPlayerBlue", "BoardHazard3"}) {
    EXPECT_FALSE(drive.Get(gone)) << gone;
  }
  for (const char* kept : {"Tournament", "BigGamesCount", "AdventureMap"}) EXPECT_EQ(drive.Get(kept), 2) << kept;
  EXPECT_EQ(drive.Get(Keys::LevelName(2)), "Sumo");

  // The cup chooser stores its count after that, and every change at once.
  drive.Set(Keys::kNewGameTutorial, 1);
  PressAll(drive, {"AdventureButton", "AdventurePlayer4"});
  // The 2 stored above was cleared with the rest; this 3 is the chooser's own starting count.
  EXPECT_EQ(drive.Get(Keys::kNeedCupCount), 3);
  // One press more than there are steps: 3, 2, 1 and again 1, since the count stops at 1.
  PressAll(drive, {"BtnPrev", "BtnPrev", "BtnPrev"});
  EXPECT_EQ(drive.Get(Keys::kNeedCupCount), 1);
  PressAll(drive, {"AdventureMap1"});
  EXPECT_EQ(Scenes::ActiveName(), "BoardGame");
  EXPECT_EQ(drive.Get(Keys::kAdventureMap), 1);
  EXPECT_EQ(drive.Get(Keys::kIsCups), 2);
}

TEST(ClassicMenu, TheTutorialAndTheNewStickerShowUntilSeen) {
  Driver drive(Classic());
  // Does not go through OpenMenu, which would mark the tutorial as seen before it could show.
  drive.Load("MenuScene");
  drive.Wait(0.3f);
  // With a limit of 0, Until asks about this moment instead of waiting.
  EXPECT_TRUE(drive.Until("NewSticker", 0));
  PressAll(drive, {"QuiqGameButton"});
  EXPECT_TRUE(drive.Until("TutorialCanvas", 0));
  // Confirming the tutorial and visiting the custom screen are what set the two keys, and those
  // have to outlast the next load.
  PressAll(drive, {"TutorialOkButton", "BackToMain", "CustomScreen", "CustomScreenBack"});
  EXPECT_EQ(drive.Get(Keys::kNewGameTutorial), 1);
  EXPECT_EQ(drive.Get(Keys::kNewSticker), 1);

  drive.Load("MenuScene");
  drive.Wait(0.3f);
  EXPECT_FALSE(drive.Until("NewSticker", 0));
  PressAll(drive, {"QuiqGameButton"});
  EXPECT_FALSE(drive.Until("TutorialCanvas", 0));
}

TEST(ClassicMenu, TheRewardsAndTheLeaderboardOpenFromTheMainPanelAndLeadBack) {
  Driver drive(Classic());
  OpenMenu(drive);
  // A first run: the wheel and the chest are both due.
  PressAll(drive, {"SpinBonusButton"});
  EXPECT_TRUE(drive.Until("SpinCanvas", 0));
  PressAll(drive, {"CloseButton", "Gift"});
  EXPECT_TRUE(drive.Until("GiftCanvas", 0));
  PressAll(drive, {"CloseGiftCanvas", "LeaderScreen"});
  EXPECT_TRUE(drive.Until("LeaderCamera", 0));
  // The leaderboard has its own camera; the two must swap, not run side by side, and swap again on
  // the way back.
  EXPECT_FALSE(drive.Until("FirstCamera", 0));
  PressAll(drive, {"LeaderScreenBack"});
  EXPECT_TRUE(drive.Until("FirstCamera", 0));
  EXPECT_FALSE(drive.Until("GiftCanvas", 0));
}

}  // namespace
}  // namespace tumbrelin
