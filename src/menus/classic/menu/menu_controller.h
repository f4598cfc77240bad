#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/tools/open_leader_board.h"

namespace tumbrelin {

class BigTournament;
struct ClassicGame;

/// Where a panel lies among the others, in design pixels: the background drifts towards it.
struct PanelPlace : Component {
  Vec2 Place{0};
};

/// The older main menu: panels of which one shows at a time. It writes the set-up of the match into the session keys as
/// each question is answered, and loads the chosen scene by name.
class MenuController : public Component {
 public:
  static constexpr Color BlackColor = Color::Bytes(0, 0, 0, 40);
  static constexpr Color WhiteColor = Color::Bytes(255, 255, 255, 255);

  Ref<Button> VSCupButton;
  Ref<Image> VScupImg;
  /// Follows the shown panel, a little.
  Ref<Object> BackgroundCanvas;
  Vec2 NewBGpos{0};

  Ref<Object> FirstCamera;
  /// [0] the game grid, [1] the players, [5] the kinds of tournament, and the map panels by the games' numbers.
  std::array<Ref<Object>, 19> Cam;
  Ref<Object> BotsCam, TournamentPlayers;
  Ref<Object> AdventurePlayers, AdventureBotsCamera, AdventureMap;
  Ref<Object> AchiveCamera, CustomCamera;
  /// The older leaderboard, and what turns to it and back.
  Ref<Object> LeaderCamera;
  Ref<OpenLeaderBoard> Leaders;
  Ref<Object> TutorialCanvas, NewSticker;
  Ref<Object> RandomCamera, RandomTanksCamera;
  Ref<Object> BigTournamentGamesCamera, BigTournamentCamera, VSTournamentCamera;
  std::array<Ref<Object>, 2> GameModeRaceNo, GameModeRaceYes;
  std::array<Ref<Object>, 3> GameModeTankNo, GameModeTankYes;
  std::array<Ref<Object>, 3> TankMaps;

  int GameNum = 0;
  bool needMap = false;
  std::string LevelName;
  int MyAchieveNum = 0;
  /// The collection achievements, counted as their screens open.
  Ref<class CheckForAchieves> CheckForAchieves;

  // The main panel and the side panels.
  void QuiqGameButton();
  void TutorialOkButton();
  void BackToMain();
  void AchivScreen();
  void AchivScreenBack();
  void CustomScreen();
  void CustomScreenBack();
  void LeaderScreen();
  void LeaderScreenBack();

  // The grid, and the players and bots of a quick game or a tournament.
  void GameButton(const ClassicGame& game);
  void BackToMainMenu();
  void Player(int humans);
  void NeedBot(bool bots);
  /// Back from the bots question to the players, which the older menu offered no way to do.
  void BotsBack();
  void BackToPlayers();
  void GameModeRace(int mode);
  void GameModeTank(int mode);
  void MapButton(const std::string& scene);

  // Tournaments.
  void TournamentButton();
  void TournamentPlayerBackToMain();
  void TournamentBackToPlayers();
  void TournamentRandom();
  void TournamentTanksRandom();
  void TournamentBigButton();
  void BigGames(int count);
  void BigGamesBack();
  void BackToTournaments();
  void TournamentVSButton();
  void BackToTournamentsVS();

  // The adventure.
  void AdventureButton();
  void AdventureBackToMain();
  void AdventurePlayer(int humans);
  void AdventureNeedBot(bool bots);
  void AdventureBotsBack();
  void AdventureBackToPlayer();
  void AdventureMapButton(int board);

  /// Shows a panel, and moves the background to it.
  void Show(Object& panel);
  void BGpos();

 private:
  void OnCreated() override;
  void OnStart() override;

  void SetVersusAllowed(bool allowed);
  void SelectRaceTab(int mode);
  void Forward();
  void Back();
  Routine SaveSoon();
};

}  // namespace tumbrelin
