#pragma once

#include <chrono>

#include "platform/frame_pacer.h"
#include "platform/gamepads.h"

union SDL_Event;

namespace tumbrelin {

class Display;
class Speakers;

/// Runs the current `Runtime` in a window, in real time. While the window is minimised the game and its sound stand
/// still.
class WindowLoop {
 public:
  /// `speakers` may be null.
  WindowLoop(Display& display, Speakers* speakers) : display_(display), speakers_(speakers) {}

  /// From now on SIGINT and SIGTERM do what closing the window does. A second one ends the process at once.
  static void QuitOnSignals();

  /// Waits until a frame is due, and then takes the events, runs the frames and draws. False once it is time to quit.
  bool Turn();

 private:
  int WaitForFrames();
  void Handle(const SDL_Event& event);
  void SetMinimised(bool minimised);

  Display& display_;
  Speakers* speakers_;
  Gamepads gamepads_;
  FramePacer pacer_;
  std::chrono::steady_clock::time_point paced_until_ = std::chrono::steady_clock::now();
  bool minimised_ = false;
};

}  // namespace tumbrelin
