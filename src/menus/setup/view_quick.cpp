/*
 * Fills a grid with the games and, on a tap, stores the chosen id as the only level in the
 * MenuManager before going on to the players question. The grid is filled anew on each showing, at
 * the scroll position saved by the last tap.
 */
#include "menus/setup/view_quick.h"

#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "core/widgets/frames.h"
#include "menus/navigation.h"
#include "menus/setup/view_request.h"

namespace tumbrelin {

void ViewQuick::Initialize() {
  Object& body = AddViewFrame(*this, "setup.pick-game", {*this, [] { GoBack("menu-main"); }}).body;
  View::Initialize();
  games_scroller_ = AddGameGrid(body, 30);
}

void ViewQuick::OnShowing(const ScreenData&) {
  constexpr float kRowHeight = 300;
  FillGameGrid(*games_scroller_, kRowHeight, {*this, &ViewQuick::OnGameSelect}, last_position_);
  // The tutorial counts as seen once its popup has closed, not when it opens.
  if (Prefs::IsSet(Keys::kNewGameTutorial)) return;
  const auto onClosed = [](bool, const ScreenData&) { Prefs::Set(Keys::kNewGameTutorial, 1); };
  PopupManager::Instance()->Show("menu-tutorial", {}, {*this, onClosed});
}

void ViewQuick::OnGameSelect(GameEntry& game) {
  last_position_ = games_scroller_->NormalizedPosition();
  MenuManager::Instance()->Levels = {game.info->id};
  GoForward("menu-request", {ViewRequest::Type::PlayersCount});
}

}  // namespace tumbrelin
