/*
 * Gathers as many games as the MenuManager's Games asks for and starts the series with the last
 * pick. A tap adds the game to selected_games_, to its entry in the grid and to the tray, and
 * ForgetPicks starts all of them afresh. The random draw bypasses the picks and hands its own list
 * to StartSeries.
 */
#include "menus/setup/view_tournament.h"

#include "core/session/menu_manager.h"
#include "core/widgets/frames.h"
#include "menus/navigation.h"
#include "menus/setup/view_request.h"

namespace tumbrelin {
namespace {

void StartSeries(std::vector<std::string> games) {
  MenuManager::Instance()->Levels = std::move(games);
  MenuManager::Instance()->StartLevels();
}

}  // namespace

void ViewTournament::Initialize() {
  const ViewFrame frame = AddViewFrame(*this, {}, {*this, &ViewTournament::OnBack});
  View::Initialize();
  header_ = frame.title;
  games_scroller_ = AddGameGrid(frame.body, PickTray::kHeight);
  tray_ = AddPickTray(frame.body);
  tray_->Cleared.Subscribe(*this, &ViewTournament::OnClear);
  AddButton(tray_->Self(), "OnRandom", {{-210, 0}, {330, 124}, Anchor::kRight},
            {Theme::kGreen, "menu/die", "setup.random", 44})
      .Clicked.Subscribe(*this, &ViewTournament::OnRandom);
}

void ViewTournament::OnShowing(const ScreenData&) {
  header_->SetTermId("setup.pick-games", {std::to_string(MenuManager::Instance()->Games)});
  ForgetPicks(0);
}

// The position is where the refilled grid is to stand: 0 on showing, and the current place on a
// clear, so that the list does not jump under the player's finger.
void ViewTournament::ForgetPicks(float position) {
  constexpr float kRowHeight = 280;
  selected_games_.clear();
  tray_->Reset(MenuManager::Instance()->Games, Vec2(118));
  FillGameGrid(*games_scroller_, kRowHeight, {*this, &ViewTournament::OnGameSelect}, position);
}

void ViewTournament::OnGameSelect(GameEntry& game) {
  const int wanted = MenuManager::Instance()->Games;
  // A second finger may lift in the frame of the last pick.
  if (std::ssize(selected_games_) >= wanted) return;
  selected_games_.push_back(game.info->id);
  // The entry holds the place of its latest pick, so tapping A, B and A again leaves 3 on A. The
  // visible cells are refreshed because only their data has changed.
  game.count = std::ssize(selected_games_);
  games_scroller_->RefreshActiveCellViews();
  tray_->Add(game.info->icon);
  if (game.count == wanted) StartSeries(selected_games_);
  MenuManager::PlaySound("button-next");
}

void ViewTournament::OnClear() {
  ForgetPicks(games_scroller_->NormalizedPosition());
  MenuManager::PlaySound("button-prev");
}

void ViewTournament::OnRandom() {
  const auto onDrawn = [](bool, const ScreenData& outData) {
    // A popup that closes without a list starts nothing and leaves the picks as they are.
    if (auto games = outData.Get<std::vector<std::string>>()) StartSeries(std::move(*games));
  };
  OpenPopup("menu-random-games", {MenuManager::Instance()->Games}, {*this, onDrawn});
}

void ViewTournament::OnBack() { GoBack("menu-request", {ViewRequest::Type::GamesCount}); }

}  // namespace tumbrelin
