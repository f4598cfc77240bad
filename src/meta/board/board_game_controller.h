#pragma once

#include "meta/board/board_player.h"
#include "meta/board/cam_move.h"

namespace tumbrelin {

class BoardGameChestScript;
class PromptLine;
class SetPlayerWinCount;

/// What the board holds for a seat in play. A bot has no stick and no bag button.
struct BoardSeat {
  Ref<BoardPlayer> piece;
  Ref<Object> cube;
  Ref<Object> joystick, inventoryButton;
  Ref<Object> banner;
  Ref<SetPlayerWinCount> resultRow;
  Ref<Object> winObject;
};

/// Runs one visit of the board: the opening of a new game or the prizes of the last mini-game, then one turn for each
/// seat, and then the next mini-game or the crowning.
class BoardGameController : public Component {
 public:
  PerSeat<BoardSeat> Seats;
  /// In seat order.
  std::vector<Ref<BoardPlayer>> ActivePlayers;
  Ref<BoardTiles> Tiles;
  Ref<CamMove> View;
  Ref<PromptLine> Prompt;
  Ref<Object> TutorialCanvas, StartCubesCanvas, WinMiniGamesCanvas, LoadMiniGame, GameOverPanel, GameOverButtons;
  /// Goes at game over, as in a round, or the end panel's buttons would lie over it on a wide screen.
  Ref<Object> PauseButton;
  Ref<BoardGameChestScript> ActiveChest;
  /// Down the left and the right side of the screen, under the controls of a human's turn.
  std::array<Ref<Object>, 2> ControlTrays;
  /// Whose turn it is, if anyone's.
  std::optional<Seat> CurentPlayer;

  /// Leaves the tutorial.
  void StartGame();
  void AddStartCount(Seat seat, int thrown);
  /// Starts the next turn, or the mini-game when all have moved.
  void PlayerMove();
  void InstansiateNextChest();
  void GameOver(Seat winner);

  // These concern the seat whose turn it is.
  void ActivateCube();
  void DisableCube();
  void MoveBy(int thrown);
  void DeactivateInventoryButtons();
  void DeactivateJoystick();
  /// Puts a term on the line at the bottom of the screen.
  void Tell(std::string term);
  /// The same for an instruction, which is not shown for a bot.
  void Advise(std::string term);

 private:
  void OnStart() override;
  std::vector<Seat> SeatsInPlay() const;
  BoardSeat& Current() { return Seats[*CurentPlayer]; }
  Routine RevealChest();
  Routine PayPrizes();
  void ShowChestPlace(int place);
  void InstansiateChest(int place);
  void PlayerUiActive();

  PerSeat<int> ColorCount{};  ///< The opening throws.
  int CurValue = 0;           ///< How many of them have been made.
  std::vector<Seat> order_;
  std::size_t Countindex = 0;  ///< Turns begun.
  int ChestPos = 0;            ///< Where the chest stood when this visit began.
};

}  // namespace tumbrelin
