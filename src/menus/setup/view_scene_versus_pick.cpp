/*
 * Collects kGameCup scenes in the order they are tapped and starts a series on them. Each accepted
 * tap goes to picked_games_, to the counter on the scene's button and to the tray; ForgetPicks
 * resets all three together, on each showing and when the tray is cleared.
 */
#include "menus/setup/view_scene_versus_pick.h"

#include "core/session/menu_manager.h"
#include "core/widgets/frames.h"
#include "menus/decor/backgrounds.h"
#include "menus/navigation.h"

namespace tumbrelin {
namespace {

constexpr int kGameCup = 3;

}  // namespace

void ViewSceneVersusPick::Initialize() {
  AddFairground(Self());
  const ViewFrame frame = AddViewFrame(*this, {}, {*this, [] { GoBack("menu-tournament-pick"); }});
  View::Initialize();
  frame.title.SetTermId("setup.pick-levels", {std::to_string(kGameCup)});
  shelf_ = AddSceneShelf(frame.body);
  shelf_->SetMargins(0, PickTray::kHeight);
  shelf_->Clicked.Subscribe(*this, &ViewSceneVersusPick::OnClickScene);
  tray_ = AddPickTray(frame.body);
  tray_->Cleared.Subscribe(*this, &ViewSceneVersusPick::OnClear);
}

void ViewSceneVersusPick::OnShowing(const ScreenData&) {
  const std::vector<SceneInfo>& scenes = *MiniGamesData::Instance().SpecialScenes("versus");
  const std::vector<SceneInfo>& flags = *MiniGamesData::Instance().SpecialScenes("tank-flag");
  shelf_->Fill(scenes);
  // The shelf is filled before this loop, which decorates the buttons of the new scenes. Scenes
  // that are also in the flag list, matched by id, get a pennant. ForgetPicks comes last, as it
  // sets the counters added here to 0.
  for (const SceneInfo& scene : scenes) {
    Object& button = shelf_->ButtonOf(scene);
    if (std::ranges::count(flags, scene.id, &SceneInfo::id) > 0) {
      AddImage(button, "Flag", {{66, -62}, Vec2(76), Anchor::kTopLeft}, "menu/pennant");
    }
    AddPickCounter(button);
  }
  ForgetPicks();
}

void ViewSceneVersusPick::ForgetPicks() {
  picked_games_.clear();
  tray_->Reset(kGameCup, {216, 132});
  for (PickCounter* counter : shelf_->Self().GetAllInChildren<PickCounter>()) counter->Show(0);
}

void ViewSceneVersusPick::OnClickScene(const SceneInfo& info) {
  // A second finger may lift in the frame of the last pick.
  if (std::ssize(picked_games_) >= kGameCup) return;
  // Nothing here bars a scene that was picked before; its counter then shows the latest place.
  // Tapping A, B and A again leaves 3 on A and 2 on B.
  picked_games_.push_back(info.scene);
  shelf_->ButtonOf(info).GetInChildren<PickCounter>()->Show(std::ssize(picked_games_));
  tray_->Add(info.icon);
  if (std::ssize(picked_games_) == kGameCup) {
    MenuManager::Instance()->Maps = picked_games_;
    MenuManager::Instance()->StartGame();
  }
  MenuManager::PlaySound("button-next");
}

void ViewSceneVersusPick::OnClear() {
  ForgetPicks();
  MenuManager::PlaySound("button-prev");
}

}  // namespace tumbrelin
