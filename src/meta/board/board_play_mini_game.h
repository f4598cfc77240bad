#pragma once

#include "core/catalogue/mini_games_data.h"
#include "meta/board/board_game_controller.h"

namespace tumbrelin {

/// Draws the mini-game that follows a round of turns, shows it, stores the board and leaves for it.
class BoardPlayMiniGame : public Component {
 public:
  explicit BoardPlayMiniGame(BoardGameController& game) : game_(game) {}

 private:
  void OnStart() override;
  void Show(const MiniGameInfo& game);
  void PlayTimer();

  Ref<BoardGameController> game_;
  std::string LevelName;
};

}  // namespace tumbrelin
