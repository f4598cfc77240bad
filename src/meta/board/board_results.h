#pragma once

#include "meta/board/board_game_controller.h"

namespace tumbrelin {

/// A seat's row on the panel after a mini-game. Giving it its place pays the prize.
class SetPlayerWinCount : public Component {
 public:
  explicit SetPlayerWinCount(BoardPlayer& piece) : piece_(piece) {}
  /// 0 is first.
  void Place(int place);

 private:
  Ref<BoardPlayer> piece_;
};

/// The two ways on from a finished board game.
class TournamentEndButtons : public Component {
 public:
  void MainMenuButton();
  /// A new game on the same board, for as many cups.
  void RestartButton();
};

// Each adds a hidden panel to `canvas` and hands it to the controller.
void AddTurnOrderPanel(Object& canvas, BoardGameController& game);
void AddPrizePanel(Object& canvas, BoardGameController& game);
void AddGameOverPanel(Object& canvas, BoardGameController& game);

}  // namespace tumbrelin
