#pragma once

#include "meta/board/board_player.h"

namespace tumbrelin {

/// A seat's bonuses. They live in the preference store, so every change is kept at once.
class BordBonusController : public Component {
 public:
  explicit BordBonusController(BoardPlayer& piece) : piece_(piece) {}

  Seat Owner() const { return piece_->Owner; }
  BonusStock BonusCount() const;
  /// Adds one of a random kind.
  BonusKind AddBonus();
  /// Spends one, if there is one.
  void Use(BonusKind kind);

 private:
  Ref<BoardPlayer> piece_;
};

/// A human's bag button, which swaps the die for the list of bonuses and back. On the keyboard Enter opens it, the
/// seat's keys move along the list, Enter uses the marked bonus and Esc closes it.
class InventoryButtonScript : public Component {
 public:
  Ref<BordBonusController> Bonuses;
  Ref<BoardGameController> Game;
  Ref<Object> ItemsCanvas;
  /// A button for each kind.
  std::vector<Ref<Button>> Items;

  void Inventory();
  void ItemChoise(BonusKind kind);

 private:
  void OnEnabled() override { Show(false); }
  void OnFrame() override;
  void Show(bool open);
  void Mark(int place);

  bool is_open_ = false;
  std::vector<int> listed_;  ///< The kinds in the list.
  int marked_ = 0;           ///< A place in it.
  bool was_tilted_ = false;
};

/// A hidden bag button beside a seat's stick, and its list on `hud`.
Object& AddInventoryButton(Object& hud, Object& stick, BordBonusController& bonuses, BoardGameController& game);

}  // namespace tumbrelin
