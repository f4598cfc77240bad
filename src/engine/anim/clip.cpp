/*
 * Fills in clips through calls that can be chained, as each returns the clip itself, except Named,
 * which returns a copy.
 */
#include "engine/anim/clip.h"

namespace tumbrelin {

Clip& Clip::Looping() {
  loops = true;
  return *this;
}

Clip& Clip::Then(std::string clip) {
  next = std::move(clip);
  return *this;
}

Clip Clip::Named(std::string other) const {
  Clip copy = *this;
  copy.name = std::move(other);
  return copy;
}

Clip& Clip::With(std::string path, Channel channel, Curve curve) {
  std::erase_if(tracks, [&](const Track& track) { return track.path == path && track.channel == channel; });
  // An empty curve only removes the earlier track, so a track added here has at least the one key
  // that sampling needs.
  if (!curve.empty()) tracks.push_back({std::move(path), channel, std::move(curve)});
  return *this;
}

Clip& Clip::At(float time, std::function<void(Object&)> call) {
  cues.push_back({time, std::move(call)});
  return *this;
}

}  // namespace tumbrelin
