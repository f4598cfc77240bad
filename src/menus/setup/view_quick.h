#pragma once

#include "foundation/ui/screens/view.h"
#include "menus/setup/game_grid.h"

namespace tumbrelin {

/// "menu-quick": which game shall the quick match be?
class ViewQuick : public View {
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnGameSelect(GameEntry& game);

  Ref<ScrollList> games_scroller_;
  float last_position_ = 0;
};

}  // namespace tumbrelin
