#pragma once

#include <array>

#include "drive/driver.h"
#include "drive/finger.h"
#include "engine/base/random.h"
#include "engine/input/input.h"

namespace tumbrelin {

/// Plays at random, at a person's pace. It has a random stream of its own, so it never takes a number from the game's.
class MonkeyPlayer {
 public:
  explicit MonkeyPlayer(std::uint64_t seed);

  /// Lets go of everything.
  void SetMode(MonkeyMode mode);
  /// Called before each frame.
  void Play();

 private:
  /// A finger, and how long it stays as it is.
  struct Hand {
    Finger finger;
    float rest = 0;  // seconds
  };

  // Each makes one move and returns the seconds until the next.
  float Steer(Finger& finger, int pad);
  float PressButton(Finger& finger, int pad);
  float Roam(Finger& finger);

  Vec2 AnyPixel();

  RandomStream random_;
  MonkeyMode mode_ = MonkeyMode::Off;
  std::array<Hand, Input::kPads> on_sticks_;
  std::array<Hand, Input::kPads> on_buttons_;
  Hand roaming_;
  Vec2 drag_at_{0};
  Vec2 drag_step_{0};
  int drag_frames_left_ = 0;
};

}  // namespace tumbrelin
