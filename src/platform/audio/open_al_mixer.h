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
  /// Of decoded sounds kept for their next playing: those that have gone longest unheard go beyond it.
  static constexpr std::size_t kSoundBudget = 24 << 20;  // bytes

  /// Null when there is no sound device. It can take a while, and may be called on any thread.
  static std::unique_ptr<OpenAlMixer> OpenSpeakers();
  /// A mixer that moves on only as `Render` asks for samples.
  static std::unique_ptr<OpenAlMixer> OpenLoopback(std::size_t soundBudget = kSoundBudget);

  ~OpenAlMixer() override;

  void Mirror(std::span<const Voice> voices) override;

  /// For the speakers: holds everything where it is.
  void SetPaused(bool paused);
  /// For the loopback: appends so many frames of the mix, left and right by turns.
  void Render(int frames, std::vector<std::int16_t>& samples);
  /// Of the decoded sounds that it keeps.
  std::size_t SoundBytes() const { return sound_bytes_; }

 private:
  struct Output;
  class Channel;
  struct Buffer {
    unsigned id = 0;  ///< None if it could not be decoded.
    std::size_t bytes = 0;
    long lastHeard = 0;  ///< The frame.
  };

  OpenAlMixer(std::unique_ptr<Output> output, std::size_t soundBudget);
  unsigned BufferOf(const AudioClip& sound);
  void KeepToBudget();

  std::unique_ptr<Output> output_;
  std::size_t sound_budget_;
  std::map<std::string, Buffer> buffers_;
  std::size_t sound_bytes_ = 0;
  long frame_ = 0;
  std::map<std::uint64_t, std::unique_ptr<Channel>> channels_;  // by voice
};

}  // namespace tumbrelin
