#pragma once

#include <vector>

#include "engine/audio/audio.h"

namespace tumbrelin {

/// Plays one of a list of sounds, for buttons and animation cues.
class SoundHelper : public Component {
 public:
  struct AudioClipInfo {
    std::string clip;
    float volume = 1;
  };

  std::vector<AudioClipInfo> AudioClips;

  void PlayOneShot() { PlayOneShotIndexed(0); }
  /// An index outside the list plays nothing.
  void PlayOneShotIndexed(int index) {
    if (index >= 0 && index < std::ssize(AudioClips)) PlaySound(AudioClips[index].clip, AudioClips[index].volume);
  }
};

}  // namespace tumbrelin
