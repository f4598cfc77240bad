#include "platform/audio/open_al_mixer.h"

#include <algorithm>
#include <optional>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL2/SDL_audio.h>

#include "engine/base/log.h"
#include "platform/audio/tune_stream.h"

namespace tumbrelin {

/// An open device and its context.
struct OpenAlMixer::Output {
  static std::unique_ptr<Output> Start(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    attributes.insert(attributes.end(),
                      {ALC_FREQUENCY, kRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    auto output = std::make_unique<Output>(device, alcCreateContext(device, attributes.data()));
    if (!output->context || !alcMakeContextCurrent(output->context)) return nullptr;
    return output;
  }

  ~Output() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context;
};

/// The OpenAL source of one voice.
class OpenAlMixer::Channel {
 public:
  /// A sound comes with its buffer; a tune is streamed.
  Channel(const Voice& voice, ALuint buffer) {
    alGenSources(1, &source_);
    if (voice.clip->isTune) {
      alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
      stream_.emplace(voice, source_);
      return;
    }
    alSourcei(source_, AL_BUFFER, buffer);
    alSourcef(source_, AL_SEC_OFFSET, voice.position);
    Follow(voice);
    alSourcePlay(source_);
  }
  Channel(const Channel&) = delete;

  ~Channel() {
    stream_.reset();
    alDeleteSources(1, &source_);
  }

  void Follow(const Voice& voice) {
    gain_ = voice.gain;
    alSourcef(source_, AL_GAIN, gain_);
    alSourcef(source_, AL_PITCH, voice.pitch);
    if (stream_) {
      stream_->Feed(voice.loop);
    } else {
      alSourcei(source_, AL_LOOPING, voice.loop);
    }
  }

  /// One frame of the short fade that keeps a stop from clicking. Returns whether it is over.
  bool FadeOut() {
    constexpr float kKeptPerFrame = 0.4f;
    constexpr float kInaudible = 0.002f;
    gain_ *= kKeptPerFrame;
    alSourcef(source_, AL_GAIN, gain_);
    return gain_ < kInaudible;
  }

 private:
  ALuint source_ = 0;
  float gain_ = 0;
  std::optional<TuneStream> stream_;
};

std::unique_ptr<OpenAlMixer> OpenAlMixer::OpenSpeakers() {
  auto output = Output::Start(alcOpenDevice(nullptr), {});
  return std::unique_ptr<OpenAlMixer>(output ? new OpenAlMixer(std::move(output)) : nullptr);
}

std::unique_ptr<OpenAlMixer> OpenAlMixer::OpenLoopback() {
  auto output = Output::Start(alcLoopbackOpenDeviceSOFT(nullptr),
                              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
  return std::unique_ptr<OpenAlMixer>(output ? new OpenAlMixer(std::move(output)) : nullptr);
}

OpenAlMixer::OpenAlMixer(std::unique_ptr<Output> output) : output_(std::move(output)) {}

OpenAlMixer::~OpenAlMixer() {
  channels_.clear();
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void OpenAlMixer::Mirror(std::span<const Voice> voices) {
  for (const Voice& voice : voices) {
    auto& channel = channels_[voice.id];
    if (!channel) channel = std::make_unique<Channel>(voice, voice.clip->isTune ? 0 : BufferOf(*voice.clip));
    channel->Follow(voice);
  }
  std::erase_if(channels_, [&](const auto& entry) {
    return std::ranges::find(voices, entry.first, &Voice::id) == voices.end() && entry.second->FadeOut();
  });
}

void OpenAlMixer::SetPaused(bool paused) {
  if (paused) {
    alcDevicePauseSOFT(output_->device);
  } else {
    alcDeviceResumeSOFT(output_->device);
  }
}

void OpenAlMixer::Render(int frames, std::vector<std::int16_t>& samples) {
  const std::size_t start = samples.size();
  samples.resize(start + frames * kChannels);
  alcRenderSamplesSOFT(output_->device, samples.data() + start, frames);
}

unsigned OpenAlMixer::BufferOf(const AudioClip& sound) {
  const auto [entry, isNew] = buffers_.try_emplace(sound.name, 0);
  if (!isNew) return entry->second;

  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (SDL_LoadWAV(sound.file.c_str(), &format, &samples, &size) && format.format == AUDIO_S16LSB) {
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples, size,
                 format.freq);
  } else {
    Log::Error("The sound \"{}\" cannot be decoded", sound.name);
  }
  SDL_FreeWAV(samples);
  return entry->second;
}

}  // namespace tumbrelin
