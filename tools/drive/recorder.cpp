/*
 * Mirrors the game's voices into a loopback mixer and collects its samples, which `Finish` writes
 * as a 16-bit PCM WAV file. `Start` must have succeeded before `CaptureFrame`, which uses the
 * mixer unchecked. With no mixer, `Mirror` does nothing.
 */
#include "drive/recorder.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/time/time.h"

namespace tumbrelin {

void Recorder::Mirror(std::span<const Voice> voices) {
  if (mixer_) mixer_->Mirror(voices);
}

bool Recorder::Start() {
  mixer_ = OpenAlMixer::OpenLoopback();
  return mixer_ != nullptr;
}

void Recorder::CaptureFrame() { mixer_->Render(std::lround(OpenAlMixer::kRate * Time::kFrame), samples_); }

bool Recorder::Finish(const std::filesystem::path& wav) {
  mixer_.reset();
  const std::vector<std::int16_t> samples = std::exchange(samples_, {});
  const std::uint32_t dataBytes = samples.size() * sizeof(std::int16_t);
  constexpr int kFrameBytes = OpenAlMixer::kChannels * sizeof(std::int16_t);
  constexpr int kPcm = 1;

  std::ofstream file(wav, std::ios::binary);
  const auto put = [&](std::uint32_t number, int bytes) {
    // Lowest byte first, as WAV wants: 0x1234 in two bytes is 34 12.
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(number >> 8 * i));
  };
  file << "RIFF";
  // 36 is the header after this field: 4 + 24 + 8 bytes.
  put(36 + dataBytes, 4);
  file << "WAVEfmt ";
  put(16, 4);
  put(kPcm, 2);
  put(OpenAlMixer::kChannels, 2);
  put(OpenAlMixer::kRate, 4);
  put(OpenAlMixer::kRate * kFrameBytes, 4);
  put(kFrameBytes, 2);
  put(16, 2);
  file << "data";
  put(dataBytes, 4);
  for (const std::int16_t sample : samples) put(sample, 2);
  return file.flush().good();
}

}  // namespace tumbrelin
