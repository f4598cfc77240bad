#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ease.h"

namespace tumbrelin {

class Object;

/// A value at a moment of a clip, and how it is approached from the key before.
struct Keyframe {
  float time;  // seconds
  float value;
  Ease ease = Ease::InOutSine;
};
using Curve = std::vector<Keyframe>;

/// An animation of an object and its descendants, which it names by path ("" is the animator's own object).
///
/// Position and rotation are added to the rest pose and scale multiplies it, so one clip fits any placement.
struct Clip {
  enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, Active };
  struct Track {
    std::string path;
    Channel channel;
    Curve curve;
  };
  struct Cue {
    float time;
    std::function<void(Object&)> call;
  };

  Clip(std::string name, float seconds) : name(std::move(name)), length(seconds) {}

  Clip& Looping();
  /// The clip to go on with at the end. Without one, the last pose is held.
  Clip& Then(std::string clip);
  /// The same clip under another name.
  Clip Named(std::string other) const;

  Clip& X(std::string path, Curve curve) { return With(std::move(path), Channel::X, std::move(curve)); }
  Clip& Y(std::string path, Curve curve) { return With(std::move(path), Channel::Y, std::move(curve)); }
  Clip& Rotation(std::string path, Curve curve) { return With(std::move(path), Channel::Rotation, std::move(curve)); }
  Clip& ScaleX(std::string path, Curve curve) { return With(std::move(path), Channel::ScaleX, std::move(curve)); }
  Clip& ScaleY(std::string path, Curve curve) { return With(std::move(path), Channel::ScaleY, std::move(curve)); }
  Clip& Scale(const std::string& path, const Curve& curve) { return ScaleX(path, curve).ScaleY(path, curve); }
  Clip& Opacity(std::string path, Curve curve) { return With(std::move(path), Channel::Opacity, std::move(curve)); }
  /// Switches an object, and so its colliders, on (1) and off (0) at the keys.
  Clip& Active(std::string path, Curve curve) { return With(std::move(path), Channel::Active, std::move(curve)); }
  /// Replaces any earlier track of that path and channel.
  Clip& With(std::string path, Channel channel, Curve curve);
  /// Calls with the animator's object when the clip passes `time`.
  Clip& At(float time, std::function<void(Object&)> call);

  std::string name;
  float length;
  bool loops = false;
  std::string next;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
};

/// From `a` to `b` and back over `seconds`: the curve of most loops.
inline Curve Swing(float a, float b, float seconds) { return {{0, a}, {seconds / 2, b}, {seconds, a}}; }
inline Curve Hold(float value) { return {{0, value}}; }

}  // namespace tumbrelin
