#include "platform/audio/tune_stream.h"

#include <AL/al.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/base/log.h"

namespace tumbrelin {
namespace {

constexpr int kChannels = 2;
/// About a tenth of a second, so the whole queue outlasts a stall of nearly a second.
constexpr int kPieceFrames = 4096;
/// Spreads the decoding of a new tune over its first frames.
constexpr int kPiecesPerFeed = 2;

}  // namespace

TuneStream::TuneStream(const Voice& voice, unsigned source) : source_(source) {
  alGenBuffers(buffers_.size(), buffers_.data());
  spare_buffers_.assign(buffers_.begin(), buffers_.end());
  decoder_ = stb_vorbis_open_filename(voice.clip->file.c_str(), nullptr, nullptr);
  if (!decoder_) {
    Log::Error("The tune \"{}\" cannot be decoded", voice.clip->name);
  } else if (voice.position > 0) {
    stb_vorbis_seek(decoder_, voice.position * stb_vorbis_get_info(decoder_).sample_rate);
  }
}

TuneStream::~TuneStream() {
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteBuffers(buffers_.size(), buffers_.data());
  stb_vorbis_close(decoder_);
}

void TuneStream::Feed(bool loop) {
  if (!decoder_) return;
  // The state is read first: a source that had stopped by then has no unplayed piece left below.
  ALint state = 0, played = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0; --played) alSourceUnqueueBuffers(source_, 1, &spare_buffers_.emplace_back());

  int queued = 0;
  for (; queued < kPiecesPerFeed && !spare_buffers_.empty() && QueuePiece(spare_buffers_.back(), loop); ++queued) {
    spare_buffers_.pop_back();
  }
  if (state != AL_PLAYING && queued > 0) alSourcePlay(source_);
}

bool TuneStream::QueuePiece(unsigned buffer, bool loop) {
  std::array<short, kPieceFrames * kChannels> samples;
  const auto decode = [&] {
    return stb_vorbis_get_samples_short_interleaved(decoder_, kChannels, samples.data(), samples.size());
  };
  int frames = decode();
  if (frames == 0 && loop) {
    stb_vorbis_seek_start(decoder_);
    frames = decode();
  }
  if (frames == 0) return false;
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), frames * kChannels * sizeof(short),
               stb_vorbis_get_info(decoder_).sample_rate);
  alSourceQueueBuffers(source_, 1, &buffer);
  return true;
}

}  // namespace tumbrelin
