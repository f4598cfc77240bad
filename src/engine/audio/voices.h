#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/base/services.h"

namespace tumbrelin {

/// Everything that is sounding. Voices run on unscaled game time, whether or not a device plays them,
/// except those of sources that follow game time.
class Voices : public System {
 public:
  /// Beyond these, a new one-shot takes the place of the oldest.
  static constexpr int kMostOneShots = 24;
  static constexpr int kMostOneShotsOfAClip = 4;

  float Level(MixerGroup group) const { return levels_[static_cast<int>(group)]; }
  void SetLevel(MixerGroup group, float decibels);
  float ListenerVolume() const { return listener_; }
  void SetListenerVolume(float volume);

  /// Calls for one sound within one frame become a single voice, as loud as the loudest.
  void PlayOneShot(std::string_view sound, float volume, float pitch);
  void Play(AudioSource& source);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  /// What sounded in the last frame.
  const std::vector<Voice>& Heard() const { return heard_; }

  void EndFrame() override;

 private:
  struct Playing {
    Voice voice;  ///< Its gain is the bare volume.
    MixerGroup group = MixerGroup::Sound;
    std::int64_t startFrame = 0;
    bool isOneShot = false;
    Ref<AudioSource> source;
  };

  const AudioClip* FindClip(std::string_view name);
  void MakeRoomForOneShot(const AudioClip* clip);
  void FollowSources();
  float GainOf(const Playing& playing) const;
  void Advance();

  std::array<float, 2> levels_{};  // decibels
  float listener_ = 1;
  std::map<std::string, std::optional<AudioClip>, std::less<>> clips_;
  std::vector<Playing> playing_;  // oldest first
  std::vector<Voice> heard_;
  std::uint64_t last_id_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace tumbrelin
