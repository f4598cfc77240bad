#pragma once

#include "foundation/ui/screens/view.h"
#include "menus/setup/game_grid.h"

namespace tumbrelin {

/// "menu-tournament": the games of a championship, picked one by one or left to a draw. The last pick starts it.
class ViewTournament : public View {
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;

  void ForgetPicks(float position);
  void OnGameSelect(GameEntry& game);
  void OnClear();
  void OnRandom();
  void OnBack();

  Ref<InTextLanguageBase> header_;
  Ref<ScrollList> games_scroller_;
  Ref<PickTray> tray_;
  std::vector<std::string> selected_games_;
};

}  // namespace tumbrelin
