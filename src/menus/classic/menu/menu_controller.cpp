/*
 * Turns the presses of the older menu into panel changes, session keys and scene loads. As a rule
 * a forward handler plays its sound, hides the panel it leaves, stores the answer and passes the
 * next panel to Show, which also sets the background drifting; a back handler returns the same
 * way, and some clear keys as they go. needMap, GameNum and LevelName carry the choice of game
 * across the questions about players and bots, so GameButton or TournamentButton has to run before
 * Player, NeedBot or BotsBack. The adventure has its own chain of handlers and uses none of these
 * three.
 */
#include "menus/classic/menu/menu_controller.h"

#include "core/save/game_data.h"
#include "core/session/keys.h"
#include "core/session/match.h"
#include "core/session/menu_manager.h"
#include "economy/achievements/check_for_achieves.h"
#include "engine/anim/tween.h"
#include "engine/objects/object.h"
#include "engine/objects/scenes.h"
#include "engine/time/time.h"
#include "menus/classic/classic_games.h"
#include "menus/classic/pickers/big_tournament.h"
#include "menus/setup/availability.h"

namespace tumbrelin {
namespace {

constexpr float kSaveDelay = 2.5f;        // seconds after the menu opens
constexpr float kBackgroundDrift = 0.2f;  // of a panel's place that the background follows
constexpr float kBackgroundGlide = 0.5f;  // seconds
constexpr int kGridPanel = 0, kPlayersPanel = 1;

}  // namespace

void MenuController::OnCreated() { ClearLastMatch(); }

void MenuController::OnStart() {
  Time::SetScale(1);
  // Read once here, so CustomScreen goes by the value the menu opened with, whatever is earned
  // later.
  MyAchieveNum = Prefs::Get(Keys::Achive(26));
  // The sticker shows until CustomScreen has written 1 to its key. AchivScreen hides it too but
  // writes nothing, so it can be back when the menu next starts.
  NewSticker->SetActive(Prefs::Get(Keys::kNewSticker) == 0);
  Show(*FirstCamera);
  StartRoutine(SaveSoon());
}

// Saves once, 2.5 seconds after OnStart, and not in the frame in which the menu opens.
Routine MenuController::SaveSoon() {
  co_await Wait(kSaveDelay);
  GameData::SaveData();
}

void MenuController::Forward() { MenuManager::PlaySound("button-next"); }
void MenuController::Back() { MenuManager::PlaySound("button-prev"); }

// Turns on one panel but hides no other: the caller has to switch off the one it leaves. A panel
// without a PanelPlace counts as lying at the origin.
void MenuController::Show(Object& panel) {
  panel.SetActive(true);
  const PanelPlace* place = panel.Get<PanelPlace>();
  NewBGpos = place ? place->Place : Vec2(0);
  BGpos();
}

// The minus sign moves the background against the panel's place, as if the view had travelled
// there. Without a background canvas the place is only remembered.
void MenuController::BGpos() {
  if (BackgroundCanvas) Tween::Move(*BackgroundCanvas, -NewBGpos * kBackgroundDrift, kBackgroundGlide);
}

void MenuController::SetVersusAllowed(bool allowed) {
  VScupImg->Tint = allowed ? WhiteColor : BlackColor;
  VSCupButton->Interactable = allowed && HasScenes("versus");
}

// The main panel and the side panels.

void MenuController::QuiqGameButton() {
  Forward();
  FirstCamera->SetActive(false);
  Show(*Cam[kGridPanel]);
  Prefs::Set(Keys::kIsCups, static_cast<int>(MatchMode::Quick));
  // The tutorial comes up on each visit to the grid until TutorialOkButton writes 1.
  const int seen = Prefs::Get(Keys::kNewGameTutorial);
  if (seen == 0) Show(*TutorialCanvas);
  if (seen == 1) TutorialCanvas->SetActive(false);
}

void MenuController::TutorialOkButton() {
  Forward();
  TutorialCanvas->SetActive(false);
  Prefs::Set(Keys::kNewGameTutorial, 1);
  GameData::SaveData();
}

void MenuController::BackToMain() {
  Back();
  Show(*FirstCamera);
  Cam[kGridPanel]->SetActive(false);
}

void MenuController::AchivScreen() {
  if (CheckForAchieves) {
    CheckForAchieves->CheckColor();
    CheckForAchieves->CheckHats();
    CheckForAchieves->CheckEffects();
  }
  Forward();
  FirstCamera->SetActive(false);
  Show(*AchiveCamera);
  NewSticker->SetActive(false);
}

void MenuController::AchivScreenBack() {
  Back();
  Show(*FirstCamera);
  AchiveCamera->SetActive(false);
}

void MenuController::CustomScreen() {
  if (CheckForAchieves && MyAchieveNum == 0) CheckForAchieves->CheckEffects();
  Forward();
  FirstCamera->SetActive(false);
  Show(*CustomCamera);
  NewSticker->SetActive(false);
  Prefs::Set(Keys::kNewSticker, 1);
}

void MenuController::CustomScreenBack() {
  Back();
  Show(*FirstCamera);
  CustomCamera->SetActive(false);
}

void MenuController::LeaderScreen() {
  Leaders->OpenBoard();
  // The background drifts at once, while the board waits for its button's sound.
  NewBGpos = LeaderCamera->Require<PanelPlace>().Place;
  BGpos();
}

void MenuController::LeaderScreenBack() {
  Leaders->BackToMainMenu();
  Show(*FirstCamera);
}

// The grid, and the players and bots of a quick game or a tournament.

void MenuController::GameButton(const ClassicGame& game) {
  Forward();
  // Panel 0 means that the game has no map panel, and its first scene loads once the players are
  // settled, so such a game must list at least one scene. GameNum is then left alone and may still
  // hold an earlier choice.
  needMap = game.panel != 0;
  if (needMap) {
    GameNum = game.panel;
  } else {
    LevelName = game.scenes.front();
  }
  Cam[kGridPanel]->SetActive(false);
  Show(*Cam[kPlayersPanel]);
}

void MenuController::BackToMainMenu() {
  Back();
  Show(*Cam[kGridPanel]);
  Cam[kPlayersPanel]->SetActive(false);
  Prefs::Set(Keys::kTournament, 0);
  Prefs::Set(Keys::kNeedBot, 0);
}

// The quick game and the tournament share this handler, so both players panels are switched off,
// whichever was open. With 2 or 3 humans the bots question comes next and settles versus; with 1
// or 4 versus is allowed, and the menu goes straight to the map panel or loads the scene.
void MenuController::Player(int humans) {
  Forward();
  // Stored before the bots panel shows, since that panel reads the count as it is enabled, to draw
  // its cards.
  Prefs::Set(Keys::kPlayerNumers, humans);
  TournamentPlayers->SetActive(false);
  Cam[kPlayersPanel]->SetActive(false);
  if (humans == 2 || humans == 3) return Show(*BotsCam);
  SetVersusAllowed(true);
  if (needMap) return Show(*Cam[GameNum]);
  Scenes::Load(LevelName);
}

void MenuController::NeedBot(bool bots) {
  Forward();
  Prefs::Set(Keys::kNeedBot, bots ? 1 : 0);
  // Two teams need four seats.
  SetVersusAllowed(bots);
  if (!needMap) return Scenes::Load(LevelName);
  BotsCam->SetActive(false);
  Show(*Cam[GameNum]);
}

void MenuController::BotsBack() {
  Back();
  BotsCam->SetActive(false);
  // GameNum alone is not enough: after a visit to the tournaments it stays at their panel, and a
  // game without maps leaves it there, so needMap has to be true as well.
  const bool series = needMap && GameNum == kTournamentPanel;
  Show(series ? *TournamentPlayers : *Cam[kPlayersPanel]);
}

// Goes straight to the players, past the bots question if it was asked, and clears its answer. The
// map panels share this handler, so the race tab and its key go back to 0 whichever game was open.
void MenuController::BackToPlayers() {
  Back();
  Show(*Cam[kPlayersPanel]);
  Cam[GameNum]->SetActive(false);
  SelectRaceTab(0);
  Prefs::Set(Keys::kNeedBot, 0);
}

void MenuController::GameModeRace(int mode) {
  Forward();
  SelectRaceTab(mode);
}

void MenuController::SelectRaceTab(int mode) {
  for (int tab = 0; tab < std::ssize(GameModeRaceYes); ++tab) {
    // The refs are tested because BackToPlayers comes here for other games too, and they are
    // filled only when a race panel is built.
    if (GameModeRaceYes[tab]) GameModeRaceYes[tab]->SetActive(tab == mode);
    if (GameModeRaceNo[tab]) GameModeRaceNo[tab]->SetActive(tab != mode);
  }
  Prefs::Set(Keys::kGameMode, mode);
}

// Unlike a race tab, a tank tab stores no key and only swaps the list of maps. Mode 1, for
// example, turns on tab 1 with TankMaps[2] and turns the other tabs and lists off.
void MenuController::GameModeTank(int mode) {
  // The second tab shows the third list, and the third the second.
  constexpr int kListOfTab[] = {0, 2, 1};
  Forward();
  for (int tab = 0; tab < std::ssize(GameModeTankYes); ++tab) {
    GameModeTankYes[tab]->SetActive(tab == mode);
    GameModeTankNo[tab]->SetActive(tab != mode);
    TankMaps[kListOfTab[tab]]->SetActive(tab == mode);
  }
}

void MenuController::MapButton(const std::string& scene) {
  Forward();
  Scenes::Load(scene);
}

// Tournaments.

void MenuController::TournamentButton() {
  Forward();
  FirstCamera->SetActive(false);
  Show(*TournamentPlayers);
  // These two lines do the work of GameButton, so Player and NeedBot lead on to the kinds of
  // tournament without a case of their own.
  needMap = true;
  GameNum = kTournamentPanel;
  Prefs::Set(Keys::kTournament, 1);
}

void MenuController::TournamentPlayerBackToMain() {
  Back();
  Show(*FirstCamera);
  TournamentPlayers->SetActive(false);
  Prefs::Set(Keys::kTournament, 0);
}

void MenuController::TournamentBackToPlayers() {
  Back();
  Show(*TournamentPlayers);
  Cam[kTournamentPanel]->SetActive(false);
}

void MenuController::TournamentRandom() {
  Forward();
  Cam[kTournamentPanel]->SetActive(false);
  Show(*RandomCamera);
}

void MenuController::TournamentTanksRandom() {
  Forward();
  Cam[kTournamentPanel]->SetActive(false);
  Show(*RandomTanksCamera);
}

void MenuController::TournamentBigButton() {
  Forward();
  Cam[kTournamentPanel]->SetActive(false);
  Show(*BigTournamentGamesCamera);
}

void MenuController::BigGames(int count) {
  Forward();
  BigTournamentGamesCamera->SetActive(false);
  // Stored before the next panel shows, so the new count is there for whatever reads it on
  // opening.
  Prefs::Set(Keys::kBigGamesCount, count);
  Show(*BigTournamentCamera);
}

void MenuController::BigGamesBack() {
  Back();
  BigTournamentGamesCamera->SetActive(false);
  Show(*Cam[kTournamentPanel]);
}

void MenuController::BackToTournaments() {
  Back();
  Show(*Cam[kTournamentPanel]);
  BigTournamentCamera->SetActive(false);
  BigTournamentCamera->Require<BigTournament>().Reset();
}

void MenuController::TournamentVSButton() {
  Forward();
  Cam[kTournamentPanel]->SetActive(false);
  Show(*VSTournamentCamera);
  Prefs::Set(Keys::kIsCups, static_cast<int>(MatchMode::Versus));
}

void MenuController::BackToTournamentsVS() {
  Back();
  Show(*Cam[kTournamentPanel]);
  VSTournamentCamera->SetActive(false);
  // Undoes the Versus mode that TournamentVSButton stored on the way in.
  Prefs::Set(Keys::kIsCups, static_cast<int>(MatchMode::Tournament));
}

// The adventure.

void MenuController::AdventureButton() {
  Forward();
  FirstCamera->SetActive(false);
  Show(*AdventurePlayers);
  Prefs::Set(Keys::kIsCups, static_cast<int>(MatchMode::Board));
}

void MenuController::AdventureBackToMain() {
  Back();
  Show(*FirstCamera);
  AdventurePlayers->SetActive(false);
  Prefs::Set(Keys::kTournament, 0);
  // TournamentButton stores no mode, so without this line Board would still be in the key when the
  // tournaments open.
  Prefs::Set(Keys::kIsCups, static_cast<int>(MatchMode::Quick));
}

void MenuController::AdventurePlayer(int humans) {
  Forward();
  Prefs::Set(Keys::kPlayerNumers, humans);
  AdventurePlayers->SetActive(false);
  // As in Player, only 2 or 3 humans are asked about bots, and the count is stored before the
  // question shows.
  Show(humans == 2 || humans == 3 ? *AdventureBotsCamera : *AdventureMap);
}

void MenuController::AdventureNeedBot(bool bots) {
  Forward();
  Prefs::Set(Keys::kNeedBot, bots ? 1 : 0);
  AdventureBotsCamera->SetActive(false);
  Show(*AdventureMap);
}

void MenuController::AdventureBotsBack() {
  Back();
  AdventureBotsCamera->SetActive(false);
  Show(*AdventurePlayers);
}

void MenuController::AdventureBackToPlayer() {
  Back();
  AdventureMap->SetActive(false);
  Show(*AdventurePlayers);
}

void MenuController::AdventureMapButton(int board) {
  Forward();
  Prefs::Set(Keys::kAdventureMap, board);
  // Any number but 1 loads the second board; the cards send 1 or 2.
  Scenes::Load(board == 1 ? "BoardGame" : "BoardGame2");
}

}  // namespace tumbrelin
