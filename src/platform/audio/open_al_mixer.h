#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace tumbrelin {

/// Plays voices through OpenAL Soft, on the speakers or into memory. Only one exists at a time.
class OpenAlMixer : public AudioDevice {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  /// Null when there is no sound device. It can take a while, and may be called on any thread.
  static std::unique_ptr<OpenAlMixer> OpenSpeakers();
  /// A mixer that moves on only as `Render` asks for samples.
  static std::unique_ptr<OpenAlMixer> OpenLoopback();

  ~OpenAlMixer() override;

  void Mirror(std::span<const Voice> voices) override;

  /// For the speakers: holds everything where it is.
  void SetPaused(bool paused);
  /// For the loopback: appends so many frames of the mix, left and right by turns.
  void Render(int frames, std::vector<std::int16_t>& samples);

 private:
  struct Output;
  class Channel;

  explicit OpenAlMixer(std::unique_ptr<Output> output);
  unsigned BufferOf(const AudioClip& sound);

  std::unique_ptr<Output> output_;
  std::map<std::string, unsigned> buffers_;
  std::map<std::uint64_t, std::unique_ptr<Channel>> channels_;  // by voice
};

}  // namespace tumbrelin
