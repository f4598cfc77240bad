#pragma once

#include <optional>

#include "engine/anim/animator.h"

namespace tumbrelin {

/// `Default` and `Once` end with the clip. `ClampForever` neither moves nor ends.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// Plays one clip on its object by a clock of its own, and calls the clip's cues as it passes them.
class SimpleAnimation : public Component {
 public:
  enum class Event { None, Created, Enabled };

  bool IgnoreTimeScale = false;
  /// When it starts by itself, and in which mode.
  Event EventType = Event::Enabled;
  WrapMode Mode = WrapMode::Loop;

  SimpleAnimation() = default;
  explicit SimpleAnimation(Clip clip, Event eventType = Event::Enabled)
      : EventType(eventType), clip_(std::move(clip)) {}

  /// Stops what is playing.
  void SetClip(Clip clip);

  /// From the start, looping if the clip says so.
  void Play() { Play(clip_ && clip_->loops ? WrapMode::Loop : WrapMode::Once); }
  void Play(WrapMode mode);
  /// The object keeps its pose.
  void Stop() { state_.reset(); }
  /// Plays on to the end of the clip, and ends there.
  void Complete();
  bool IsPlaying() const { return state_.has_value(); }

 private:
  struct State {
    WrapMode mode;
    float time = 0;
    bool backwards = false;
  };

  void OnAttached() override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

  std::optional<Clip> clip_;
  std::optional<State> state_;
  Ref<Animator> poser_;
};

namespace AnimationEventUtilities {
/// Whether a cue lies after `lastTime` and up to `time`, which is the smaller of the two when a loop has wrapped.
bool IsTimeForEvent(float eventTime, float lastTime, float time);
}  // namespace AnimationEventUtilities

}  // namespace tumbrelin
