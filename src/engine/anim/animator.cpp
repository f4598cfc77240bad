/*
 * Poses an object and its descendants from keyframed clips. Begin ties each track of a clip to a
 * target and a channel, and Pose works out rest value, curve and blend before it writes. OnFrame
 * moves the time on, poses, and then calls the cues it passed. Bindings outlive the clip that made
 * them, so that later clips can lead those channels back to rest.
 */
#include "engine/anim/animator.h"

#include "engine/base/log.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

using Channel = Clip::Channel;

float Read(const Object& object, Channel channel) {
  switch (channel) {
    case Channel::X:
      return object.LocalPosition().x;
    case Channel::Y:
      return object.LocalPosition().y;
    case Channel::Rotation:
      return object.LocalRotation();
    case Channel::ScaleX:
      return object.Scale().x;
    case Channel::ScaleY:
      return object.Scale().y;
    case Channel::Opacity:
      return object.Opacity();
    case Channel::Active:
      return object.IsActiveSelf();
  }
  return 0;
}

Object& Write(Object& object, Channel channel, float value) {
  switch (channel) {
    case Channel::X:
      return object.SetLocalPosition({value, object.LocalPosition().y});
    case Channel::Y:
      return object.SetLocalPosition({object.LocalPosition().x, value});
    case Channel::Rotation:
      return object.SetLocalRotation(value);
    case Channel::ScaleX:
      return object.SetScale({value, object.Scale().y});
    case Channel::ScaleY:
      return object.SetScale({object.Scale().x, value});
    case Channel::Opacity:
      return object.SetOpacity(value);
    case Channel::Active:
      return object.SetActive(value != 0);
  }
  return object;
}

/// The first key after `time`, or the end. `hint`, where the keys are in order, is the one found last time: a clip
/// moves on by less than a key in a frame, so a search is seldom needed.
std::size_t KeyAfter(const Curve& curve, float time, std::size_t* hint) {
  const auto isIt = [&](std::size_t next) {
    // The size is checked first because the increment below can take the hint one past the end.
    return next <= curve.size() && (next == 0 || curve[next - 1].time <= time) &&
           (next == curve.size() || time < curve[next].time);
  };
  // Tries the old place, then the one after it. The increment changes the stored hint itself; if
  // both tries fail, the search below sets it anew.
  if (hint && (isIt(*hint) || isIt(++*hint))) return *hint;
  const std::size_t next = std::ranges::upper_bound(curve, time, {}, &Keyframe::time) - curve.begin();
  if (hint) *hint = next;
  return next;
}

float Sample(const Curve& curve, float time, bool stepped, std::size_t* hint) {
  const std::size_t next = KeyAfter(curve, time, hint);
  // Before the first key its value holds, and after the last key the last one does. The curve must
  // have at least one key.
  if (next == 0) return curve[0].value;
  const Keyframe& last = curve[next - 1];
  if (next == curve.size() || stepped) return last.value;
  const Keyframe& after = curve[next];
  // Linear keys of 10 at 0 s and 30 at 2 s give 10 + 20 * 0.25 = 15 at 0.5 s. The ease belongs to
  // the key being approached.
  return last.value + (after.value - last.value) * Eased(after.ease, (time - last.time) / (after.time - last.time));
}

float Posed(Channel channel, float rest, const Curve& curve, float time, std::size_t* hint = nullptr) {
  // A switch has no value in between, so it steps, and it keeps its rest state until the first
  // key.
  if (channel == Channel::Active) return time < curve.front().time ? rest : Sample(curve, time, true, hint);
  const float value = Sample(curve, time, false, hint);
  if (channel == Channel::Opacity) return value;
  // A key of 1.5 turns a rest scale of 2 into 3, while a key of 5 turns a rest X of 100 into 105.
  // Opacity, above, replaces the rest value.
  return channel == Channel::ScaleX || channel == Channel::ScaleY ? rest * value : rest + value;
}

}  // namespace

Animator::Animator(Clip clip) : autoplay_(clip.name) { Add(std::move(clip)); }

Animator& Animator::Add(Clip clip) {
  const auto same = std::ranges::find(clips_, clip.name, &Clip::name);
  if (same == clips_.end()) {
    // Growing a deque at its end leaves its elements in place, so current_ and the curves in the
    // bindings stay valid.
    clips_.push_back(std::move(clip));
  } else {
    *same = std::move(clip);
    // The bindings point into the curves just overwritten, so they are bound again. This starts
    // the clip over, even if it had ended and only its last pose was held.
    if (current_ == &*same) Begin(current_);
  }
  return *this;
}

bool Animator::Has(std::string_view name) const { return std::ranges::find(clips_, name, &Clip::name) != clips_.end(); }

void Animator::Play(std::string_view name) {
  if (!IsPlaying(name)) Restart(name);
}

void Animator::Restart(std::string_view name) {
  const auto clip = std::ranges::find(clips_, name, &Clip::name);
  if (clip == clips_.end()) return Log::Error("{} has no clip \"{}\"", Self().Path(), name);
  Begin(&*clip);
}

void Animator::Stop() { Begin(nullptr); }

void Animator::Seek(float seconds) {
  time_ = seconds;
  Pose();
}

// Switches to `clip`, or with null to none: then no binding has a curve, and Pose takes them all
// back to rest.
void Animator::Begin(const Clip* clip) {
  // The first pose has nothing to blend from.
  blend_ = bindings_.empty() || BlendTime <= 0 ? 1 : 0;
  current_ = clip;
  playing_ = clip != nullptr;
  time_ = 0;
  // Lets OnFrame notice that a callback began a clip, even if it is the same one again.
  ++starts_;
  for (Binding& binding : bindings_) {
    binding.curve = nullptr;
    binding.held.reset();
  }
  for (std::size_t i = 0; clip && i < clip->tracks.size(); ++i) {
    const Clip::Track& track = clip->tracks[i];
    Object* target = Self().Find(track.path);
    if (!target) {
      Log::Error("{} has no part \"{}\" for its clip \"{}\"", Self().Path(), track.path, clip->name);
      continue;
    }
    auto binding = std::ranges::find_if(
        bindings_, [&](const Binding& b) { return b.target.Get() == target && b.channel == track.channel; });
    // The rest value is read only when a binding is first made. Reading it at each start would
    // take the half-moved pose of an interrupted clip for the rest pose.
    if (binding == bindings_.end())
      binding = bindings_.insert(binding, {target, track.channel, Read(*target, track.channel)});
    binding->curve = &track.curve;
    binding->hint = 0;
    binding->ordered = std::ranges::is_sorted(track.curve, {}, &Keyframe::time);
    // Active is left out because it is not constant even with one key: before that key it shows
    // the rest state.
    if (track.curve.size() == 1 && track.channel != Channel::Active) {
      binding->held = Posed(track.channel, binding->rest, track.curve, 0);
    }
    binding->resting = false;
  }
  // Must come before Pose writes. Bindings without a curve are read as well, since they blend back
  // to rest from here.
  for (Binding& binding : bindings_) {
    if (binding.target) binding.blendFrom = Read(*binding.target, binding.channel);
  }
  Pose();
}

void Animator::OnEnabled() {
  if (autoplay_.empty()) return;
  Restart(autoplay_);
  // Restart may have posed with a blend of 0, which shows the old pose. Setting it to 1 shows the
  // clip's first pose at once.
  blend_ = 1;
  Pose();
}

void Animator::OnFrame() {
  // After a clip has ended or been stopped, frames still count until the blend is complete.
  if (!playing_ && blend_ >= 1) return;
  const float delta = Unscaled ? Time::UnscaledDelta() : Time::Delta();
  if (blend_ < 1) blend_ = std::min(blend_ + delta / BlendTime, 1.f);
  if (!playing_) return Pose();

  const Clip& clip = *current_;
  const int start = starts_;
  const float from = time_;
  const float to = from + delta * Speed;
  const bool ends = to >= clip.length;
  time_ = clip.loops && clip.length > 0 ? std::fmod(to, clip.length) : std::min(to, clip.length);
  Pose();
  for (const Clip::Cue& cue : clip.cues) {
    // The range includes `from` but not `to`, so a cue exactly at `to` waits for the next frame
    // and is not called twice. In a loop of 1 s, a step from 0.95 to 1.05 calls the cues from 0.95
    // to the end, and those before 0.05 through the second condition.
    const bool passed = cue.time >= from && (cue.time < to || ends);
    if (passed || (ends && clip.loops && cue.time < time_)) cue.call(Self());
    if (starts_ != start) return;
  }
  if (!ends || clip.loops || starts_ != start) return;
  // Cleared before Play, which would otherwise ignore a clip that names itself as the next.
  playing_ = false;
  if (!clip.next.empty()) Play(clip.next);
}

void Animator::Pose() {
  // By index: switching an object may call back and play another clip.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& binding = bindings_[i];
    if (binding.resting) continue;
    Object* target = binding.target.Get();
    if (!target) continue;
    // A held pose that nothing has changed would be written again as it is: a figure holds most of its joints so.
    if (binding.held && blend_ >= 1 && Read(*target, binding.channel) == *binding.held) continue;
    float value = binding.rest;
    if (binding.curve) {
      value = Posed(binding.channel, binding.rest, *binding.curve, time_, binding.ordered ? &binding.hint : nullptr);
    }
    // Active matches neither branch, so it switches at once even during a blend.
    if (blend_ < 1 && binding.channel == Channel::Rotation) {
      value = LerpAngle(binding.blendFrom, value, blend_);
    } else if (blend_ < 1 && binding.channel != Channel::Active) {
      value = Lerp(binding.blendFrom, value, blend_);
    }
    // Once back at rest it is left alone, for other code to move.
    binding.resting = !binding.curve && blend_ >= 1;
    // This stays the last step: a callback from it may add bindings and move the vector's
    // elements, after which `binding` must not be used.
    Write(*target, binding.channel, value);
  }
}

}  // namespace tumbrelin
