#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tumbrelin {

/// A baked sound or tune. The engine needs only its length; a device reads the samples.
struct AudioClip {
  std::string name;
  std::filesystem::path file;
  double seconds = 0;
  bool isTune = false;  ///< An Ogg file that is streamed, where a sound is a WAV file that is kept in memory.

  /// A name with an area ("fx/splash") is a sound, and one without ("meadow") a tune. Nothing if there is no such clip.
  static std::optional<AudioClip> Find(std::string_view name);
};

}  // namespace tumbrelin
