#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_device.h"

struct stb_vorbis;

namespace tumbrelin {

/// Decodes an Ogg file piece by piece into the queue of an OpenAL source. A loop's end runs into its start in one
/// queue, so there is no gap.
class TuneStream {
 public:
  TuneStream(const Voice& voice, unsigned source);
  ~TuneStream();
  TuneStream(const TuneStream&) = delete;

  /// Queues more, and starts the source if it has run dry.
  void Feed(bool loop);

 private:
  bool QueuePiece(unsigned buffer, bool loop);

  unsigned source_;
  stb_vorbis* decoder_ = nullptr;
  std::array<unsigned, 10> buffers_{};
  std::vector<unsigned> spare_buffers_;
};

}  // namespace tumbrelin
