#pragma once

#include <string>
#include <string_view>

#include "engine/objects/component.h"

namespace tumbrelin {

enum class MixerGroup { Sound, Music };

/// The two volumes, in decibels: 0 is full and -80 is silence.
namespace Mixer {
inline constexpr float kSilence = -80;
float Level(MixerGroup group);
void SetLevel(MixerGroup group, float decibels);
/// Over both groups, from 0 to 1: the whole output, whatever the levels.
float ListenerVolume();
void SetListenerVolume(float volume);
}  // namespace Mixer

/// Plays a sound to its end, even across a scene load. An unknown name is a logged error.
void PlaySound(std::string_view sound, float volume = 1, float pitch = 1);

/// A voice on an object: for loops, music, and whatever changes while it plays. It falls silent when it is disabled.
class AudioSource : public Component {
 public:
  /// A sound ("fx/splash") or, in the music group, a tune ("meadow").
  std::string ClipName;
  MixerGroup Group = MixerGroup::Sound;
  float Volume = 1;
  float Pitch = 1;
  bool Loop = false;
  bool PlayOnEnable = false;
  /// Stands still while game time does (a pause) and goes on from the same place, for a tune that the play keeps time
  /// with.
  bool FollowsGameTime = false;

  void Play();
  void Stop();
  bool IsPlaying() const;
  /// Plays a sound beside the clip, at this source's volume and pitch, to its end.
  void PlayOneShot(std::string_view sound, float volumeScale = 1);

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
};

/// Gives an object a tune that loops while the object is active.
AudioSource& AddMusic(Object& object, std::string tune, float volume = 1);
/// Gives an object a sound of the place that loops, softly, while the object is active.
AudioSource& AddAmbience(Object& object, std::string sound);

}  // namespace tumbrelin
