#pragma once

// The grid of all mini-games, as the quick game and the championship show it.

#include "core/catalogue/mini_games_data.h"
#include "core/widgets/controls.h"
#include "menus/setup/picks.h"

namespace tumbrelin {

/// A game's place in the grid.
struct GameEntry {
  const MiniGameInfo* info;
  /// Its number in the series being picked, or 0.
  int count = 0;
  Callback<GameEntry&> OnSelect;
};

/// A game's icon and name on a button that is named after the game's id.
class GameCell : public Cell<GameEntry> {
  void OnAttached() override;
  void RefreshCellView() override;

  Ref<Button> button_;
  Ref<Image> icon_;
  Ref<InTextLanguageBase> label_;
  Ref<PickCounter> counter_;
};

/// A list that fills a view's body but for `footer` pixels at the bottom.
ScrollList& AddGameGrid(Object& body, float footer);
/// Lists every game afresh, with nothing picked.
void FillGameGrid(ScrollList& list, float rowHeight, const Callback<GameEntry&>& onSelect, float position = 0);

}  // namespace tumbrelin
