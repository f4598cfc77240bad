#pragma once

#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/base/math.h"
#include "engine/objects/ref.h"

namespace tumbrelin {

class Object;

/// A handle on a value that changes over time. A tween runs from the moment it is made, takes its start value once its
/// delay is over, goes on while its object is inactive, and dies with its owner.
///
///     Tween::Scale(panel.SetScale(0), 1, 0.3f).Eased(Ease::OutBack).Unscaled().Then([this] { Ready(); });
class Tween {
 public:
  Tween() = default;

  static Tween Value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> set);
  /// To a local position, local rotation, scale or opacity.
  static Tween Move(Object& object, Vec2 to, float seconds);
  static Tween Rotate(Object& object, float to, float seconds);
  static Tween Scale(Object& object, Vec2 to, float seconds);
  static Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
  static Tween Fade(Object& object, float to, float seconds);
  /// A wobble of the scale by a fraction of itself that dies away. It takes over from an earlier punch of the object.
  static Tween Punch(Object& object, Vec2 amount, float seconds = 0.3f);
  static Tween Punch(Object& object, float amount, float seconds = 0.3f) {
    return Punch(object, Vec2(amount), seconds);
  }
  /// Changes nothing: a wait, for `Then`.
  static Tween Delayed(Lifetime owner, float seconds);
  /// An empty sequence, for `Append` and `Join`. Its members follow its time.
  static Tween Sequence(Lifetime owner);

  /// The default is `Ease::OutQuad`.
  Tween& Eased(Ease ease);
  Tween& Delay(float seconds);
  Tween& Unscaled();
  /// Runs `times` times, or for ever with -1; a yo-yo goes back on every second run.
  Tween& Loop(int times = -1, bool yoyo = false);
  /// Called when it has run to its end, but not when it is killed.
  Tween& Then(std::function<void()> done);

  /// Adds a member after all earlier ones, or beside the one appended last.
  Tween& Append(const Tween& member);
  Tween& Join(const Tween& member);

  bool IsPlaying() const;
  /// Stops it where it is.
  void Kill();
  /// Stops every tween that moves, turns, scales or fades this object.
  static void KillAll(const Object& object);

  struct State;

 private:
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  std::weak_ptr<State> state_;
};

}  // namespace tumbrelin
