#pragma once

#include "engine/audio/audio.h"
#include "engine/objects/object.h"

namespace tumbrelin {

/// Button handlers that turn from the main view to the leaderboard's and back: one view is shown at a time.
class OpenLeaderBoard : public Component {
 public:
  static constexpr float kOpenDelay = 0.2f;  // seconds of game time, for the button's sound to be heard first

  /// The board cannot be reached: opening it shows `NoConnectionCanvas` instead.
  bool IsNotConnection = false;
  /// Moved to where the board's view is; may be empty.
  Ref<Object> BackgroundCanvas;
  Ref<Object> MainCamera, BoardCamera, NoConnectionCanvas;
  std::string ButtonSound = "ui/button-next", BackSound = "ui/button-prev";

  void OpenBoard();
  void CloseConnectionCanvas();
  void BackToMainMenu();

 private:
  void ShowBoard();
};

}  // namespace tumbrelin
