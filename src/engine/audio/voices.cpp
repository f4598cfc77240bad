/*
 * Keeps a list of what is playing and moves it on by frame time, so a sound lasts as long with a
 * device as without one. Calls from the game only change that list. `EndFrame` then copies each
 * source's settings into its voice, works out the gains, hands the result to the device and only
 * afterwards advances the positions, so a new voice is first heard at its very start.
 */
#include "engine/audio/voices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

// Above zero, so that a voice which is not held always moves forward and a one-shot comes to its
// end.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;

/// Like `std::clamp`, but what is not a number comes out as `least`.
float Limit(float value, float least, float most) { return value > least ? std::min(value, most) : least; }

}  // namespace

void Voices::SetLevel(MixerGroup group, float decibels) {
  levels_[static_cast<int>(group)] = Limit(decibels, Mixer::kSilence, 0);
}

void Voices::SetListenerVolume(float volume) { listener_ = Limit(volume, 0, 1); }

void Voices::PlayOneShot(std::string_view sound, float volume, float pitch) {
  const AudioClip* clip = FindClip(sound);
  if (!clip) return;
  for (Playing& other : playing_) {
    // A repeat raises the volume of the voice already there, which keeps its first pitch, and it
    // pushes out no older one-shot.
    if (other.isOneShot && other.voice.clip == clip && other.startFrame == frame_) {
      other.voice.gain = std::max(other.voice.gain, volume);
      return;
    }
  }
  MakeRoomForOneShot(clip);
  playing_.push_back({.voice = {.id = ++last_id_, .clip = clip, .gain = volume, .pitch = pitch},
                      .startFrame = frame_,
                      .isOneShot = true});
}

void Voices::Play(AudioSource& source) {
  // Comes before the lookup, so a source has at most one voice, and an unknown clip name still
  // silences the old one.
  Stop(source);
  if (const AudioClip* clip = FindClip(source.ClipName)) {
    playing_.push_back({.voice = {.id = ++last_id_, .clip = clip}, .startFrame = frame_, .source = source});
  }
}

void Voices::Stop(const AudioSource& source) {
  std::erase_if(playing_, [&](const Playing& playing) { return playing.source.Get() == &source; });
}

bool Voices::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(playing_, [&](const Playing& playing) { return playing.source.Get() == &source; });
}

void Voices::EndFrame() {
  FollowSources();
  heard_.clear();
  for (Playing& playing : playing_) {
    playing.voice.pitch = Limit(playing.voice.pitch, kLowestPitch, kHighestPitch);
    // The gain goes into the copy alone. Written back to `playing_`, the mixer's level would be
    // applied to a one-shot again in every frame.
    heard_.emplace_back(playing.voice).gain = GainOf(playing);
  }
  if (auto* device = Services::Find<AudioDevice>()) device->Mirror(heard_);
  // A scene load between two frames also ends up here, and takes no time.
  if (std::exchange(frame_, Time::FrameCount()) != Time::FrameCount()) Advance();
}

// Misses are kept too, so an unknown name is searched for and logged once. Voices hold and compare
// the returned pointers, which stay valid because a map does not move its entries when it grows.
const AudioClip* Voices::FindClip(std::string_view name) {
  auto known = clips_.find(name);
  if (known == clips_.end()) {
    known = clips_.emplace(name, AudioClip::Find(name)).first;
    if (!known->second) Log::Error("There is no sound or tune \"{}\"", name);
  }
  return known->second ? &*known->second : nullptr;
}

void Voices::MakeRoomForOneShot(const AudioClip* clip) {
  const auto keepFewerThan = [&](int most, const auto& counts) {
    if (std::ranges::count_if(playing_, counts) >= most) playing_.erase(std::ranges::find_if(playing_, counts));
  };
  // The limit for the clip goes first, as its removal also counts towards the total: with 24
  // one-shots, 4 of them of this clip, one goes and the other 23 stay.
  keepFewerThan(kMostOneShotsOfAClip,
                [&](const Playing& other) { return other.isOneShot && other.voice.clip == clip; });
  keepFewerThan(kMostOneShots, [](const Playing& other) { return other.isOneShot; });
}

void Voices::FollowSources() {
  // Must come before the loop, which reads through `source` unchecked.
  std::erase_if(playing_, [](const Playing& playing) { return !playing.isOneShot && !playing.source; });
  for (Playing& playing : playing_) {
    if (playing.isOneShot) continue;
    playing.group = playing.source->Group;
    playing.voice.gain = playing.source->Volume;
    playing.voice.pitch = playing.source->Pitch;
    playing.voice.loop = playing.source->Loop;
    playing.voice.held = playing.source->FollowsGameTime && Time::Scale() <= 0;
  }
}

float Voices::GainOf(const Playing& playing) const {
  const float level = Level(playing.group);
  if (level <= Mixer::kSilence) return 0;
  // Every 20 decibels down is a tenth of the amplitude: volume 0.5 at -20 dB and full listener
  // volume gives 0.05.
  const float gain = Limit(playing.voice.gain, 0, 1) * std::pow(10.f, level / 20) * listener_;
  if (playing.voice.loop) return gain;
  // Copies that start together add up sample for sample, so they share one voice's loudness.
  return gain / std::ranges::count_if(playing_, [&](const Playing& other) {
           // The voice counts itself, so the divisor is at least 1.
           return other.voice.clip == playing.voice.clip && other.startFrame == playing.startFrame;
         });
}

void Voices::Advance() {
  for (Playing& playing : playing_) {
    Voice& voice = playing.voice;
    if (voice.held) continue;
    voice.position += Time::kFrame * voice.pitch;
    // Keeps the overshoot, so the loop stays in time: 3.01 seconds into a 3-second clip becomes
    // 0.01.
    if (voice.loop) voice.position = std::fmod(voice.position, voice.clip->seconds);
  }
  std::erase_if(playing_, [](const Playing& playing) { return playing.voice.position >= playing.voice.clip->seconds; });
}

}  // namespace tumbrelin
