#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/open_al_mixer.h"

namespace tumbrelin {

/// A sound device that writes WAV files. Between recordings it costs nothing.
class Recorder : public AudioDevice, public std::enable_shared_from_this<Recorder> {
 public:
  void Mirror(std::span<const Voice> voices) override;

  bool Start();
  /// Adds the sound of the frame that has just run.
  void CaptureFrame();
  bool Finish(const std::filesystem::path& wav);

 private:
  std::unique_ptr<OpenAlMixer> mixer_;
  std::vector<std::int16_t> samples_;
};

}  // namespace tumbrelin
