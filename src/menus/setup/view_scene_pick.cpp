/*
 * Offers the scenes that belong to the first entry of the MenuManager's Levels and starts a match
 * on the one tapped. OnShowing needs Levels to be filled by an earlier screen, and chooses the
 * title, the tabs and the scene list from it. The tank tabs swap the scenes on the shelf, while
 * the race tabs leave the shelf alone and only set the Special flag.
 */
#include "menus/setup/view_scene_pick.h"

#include "core/session/menu_manager.h"
#include "core/widgets/frames.h"
#include "engine/base/log.h"
#include "menus/decor/backgrounds.h"
#include "menus/navigation.h"
#include "menus/setup/availability.h"
#include "menus/setup/view_request.h"

namespace tumbrelin {
namespace {

// In the order of the tank tabs, whose index picks the entry. OnShowing fills the shelf from the
// first one.
constexpr std::string_view kTankModes[] = {"tank-classic", "tank-flag", "tank-death-match"};
// Looked up by the numeric value of the game state, so the names must keep the order of that enum.
constexpr std::string_view kGameNames[] = {"None", "Adventure", "Quick", "Tournament"};
// The place of the knock-out tab in the race tabs that Initialize builds; moving the tab means
// changing this too.
constexpr int kKnockOutTab = 1;
constexpr float kTabsHeight = 160, kTabWidth = 500;

Tabs& AddModeTabs(Object& body, std::string name, const std::vector<ButtonFace>& faces) {
  // The bar widens with its tabs: 1500 for the three tank modes, 1000 for the two race modes.
  return AddTabs(body, std::move(name), {{0, kTabsHeight / 2 + 6}, {kTabWidth * faces.size(), 124}, Anchor::kBottom},
                 faces);
}

}  // namespace

void ViewScenePick::Initialize() {
  AddFairground(Self());
  const ViewFrame frame = AddViewFrame(*this, {}, {*this, &ViewScenePick::OnBack});
  View::Initialize();
  header_ = frame.title;
  shelf_ = AddSceneShelf(frame.body);
  shelf_->Clicked.Subscribe(*this, &ViewScenePick::OnClickScene);

  tank_tabs_ = AddModeTabs(frame.body, "TankModes",
                           {{Theme::kGreen, "ui/star", "specials.tank-classic", 44},
                            {Theme::kGreen, "menu/pennant", "specials.tank-flag", 44},
                            {Theme::kGreen, "fx/fireball", "specials.tank-death-match", 44}});
  tank_tabs_->Pressed.Subscribe(*this, &ViewScenePick::OnSpecialTank);
  // OnSpecialTank dereferences the scene list of its mode without a check, so it relies on tabs
  // without scenes being switched off here.
  for (int mode = 0; const std::string_view id : kTankModes) tank_tabs_->At(mode++).Interactable = HasScenes(id);
  race_tabs_ = AddModeTabs(
      frame.body, "RaceModes",
      {{Theme::kGreen, "ui/icon_flag", "setup.laps", 44}, {Theme::kGreen, "fx/fireball", "setup.knockout", 44}});
  race_tabs_->Pressed.Subscribe(*this, &ViewScenePick::OnSpecialRace);
}

void ViewScenePick::OnShowing(const ScreenData&) {
  MenuManager& menu = *MenuManager::Instance();
  if (menu.Levels.empty()) return Log::Warning("Levels for {} no picked!", kGameNames[static_cast<int>(menu.Game)]);
  const std::string& game = menu.Levels.front();
  const bool isBoard = game == "adventure", isTank = game == "tank", isRace = game == "race";

  // Each showing goes back to the first mode. Flag, tabs and shelf have to agree: the first race
  // tab means Special is false, and the first tank tab goes with kTankModes[0] below.
  menu.Special = false;
  tank_tabs_->Select(0);
  race_tabs_->Select(0);
  tank_tabs_->Self().SetActive(isTank);
  race_tabs_->Self().SetActive(isRace);
  header_->SetTermId(isBoard ? "setup.pick-board" : "setup.pick-level");
  shelf_->SetMargins(0, isTank || isRace ? kTabsHeight : 60);

  const MiniGamesData& catalogue = MiniGamesData::Instance();
  // Boards and tank maps are listed as special scenes. The race has tabs too, but its modes share
  // one list, so it takes the last branch like the other games.
  const std::vector<SceneInfo>* scenes = isBoard  ? catalogue.SpecialScenes(game)
                                         : isTank ? catalogue.SpecialScenes(kTankModes[0])
                                                  : catalogue.GameScenes(game);
  if (scenes) shelf_->Fill(*scenes);
}

void ViewScenePick::OnSpecialTank(int mode) {
  shelf_->Fill(*MiniGamesData::Instance().SpecialScenes(kTankModes[mode]));
  MenuManager::PlaySound("button-next");
}

void ViewScenePick::OnSpecialRace(int mode) {
  MenuManager::Instance()->Special = mode == kKnockOutTab;
  MenuManager::PlaySound("button-next");
}

void ViewScenePick::OnClickScene(const SceneInfo& info) {
  MenuManager::Instance()->Maps = {info.scene};
  MenuManager::Instance()->StartGame();
  MenuManager::PlaySound("button-next");
}

void ViewScenePick::OnBack() {
  // The race mode stays as it was picked; only showing this view again sets it back to laps.
  GoBack("menu-request", {ViewRequest::PlayersQuestion()});
}

}  // namespace tumbrelin
