#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "engine/anim/clip.h"
#include "engine/objects/object.h"

namespace tumbrelin {

/// Plays one clip at a time, blending briefly from the pose before. What a clip leaves out returns to its rest pose:
/// the one it had when a clip first moved it.
class Animator : public Component {
 public:
  float Speed = 1;
  float BlendTime = 0.08f;  // seconds
  bool Unscaled = false;

  Animator() = default;
  /// Plays `clip` from its start whenever the object is enabled.
  explicit Animator(Clip clip);

  /// Replaces any clip of the same name.
  Animator& Add(Clip clip);
  bool Has(std::string_view name) const;

  /// Starts a clip, or lets it go on if it is playing. An unknown name is a logged error.
  void Play(std::string_view name);
  void Restart(std::string_view name);
  /// Returns to the rest pose.
  void Stop();
  bool IsPlaying(std::string_view name) const { return playing_ && current_->name == name; }
  bool IsPlaying() const { return playing_; }
  /// Seconds into the clip.
  float Position() const { return time_; }
  /// Takes the pose of that moment at once, calling no cues.
  void Seek(float seconds);

 private:
  /// One animated property of one object.
  struct Binding {
    Ref<Object> target;
    Clip::Channel channel;
    float rest;
    float blendFrom = 0;
    const Curve* curve = nullptr;
    std::size_t hint = 0;  ///< The key after the moment last posed.
    bool ordered = true;   ///< Its keys are in the order of their times, so that the hint holds.
    /// The value of a curve of one key, the same at every moment.
    std::optional<float> held;
    bool resting = false;
  };

  void OnEnabled() override;
  void OnFrame() override;
  void Begin(const Clip* clip);
  void Pose();

  std::deque<Clip> clips_;
  std::vector<Binding> bindings_;
  std::string autoplay_;
  const Clip* current_ = nullptr;
  float time_ = 0;
  float blend_ = 1;
  bool playing_ = false;
  int starts_ = 0;
};

}  // namespace tumbrelin
