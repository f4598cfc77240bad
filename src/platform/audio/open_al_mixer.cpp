/*
 * Keeps one OpenAL source for each voice that the engine reports, and brings them into line with
 * the list once a frame in Mirror. A voice seen for the first time gets a Channel, a known one is
 * updated, and one that has left the list fades out before its channel goes. Short sounds are
 * decoded whole into buffers shared by name and kept within a byte budget, while tunes are
 * streamed in pieces.
 */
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
    // OpenAL reads the list up to the closing 0, so this must be the last addition to it.
    attributes.insert(attributes.end(),
                      {ALC_FREQUENCY, kRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    auto output = std::make_unique<Output>(device, alcCreateContext(device, attributes.data()));
    // On failure the output is destroyed on return, which also closes the device.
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
      // A tune is not started here: the Follow that Mirror calls next feeds the queue, and Feed
      // starts the source.
      stream_.emplace(voice, source_);
      return;
    }
    buffer_ = buffer;
    alSourcei(source_, AL_BUFFER, buffer);
    alSourcef(source_, AL_SEC_OFFSET, voice.position);
    Follow(voice);
    alSourcePlay(source_);
  }
  Channel(const Channel&) = delete;

  ~Channel() {
    // The stream stops the source and takes its buffers back, so it has to go while the source
    // still exists.
    stream_.reset();
    alDeleteSources(1, &source_);
  }

  void Follow(const Voice& voice) {
    gain_ = voice.gain;
    alSourcef(source_, AL_GAIN, gain_);
    alSourcef(source_, AL_PITCH, voice.pitch);
    // Acts only on a change, because alSourcePlay on a source that is already playing starts it
    // again from the beginning.
    if (voice.held != held_) {
      held_ = voice.held;
      held_ ? alSourcePause(source_) : alSourcePlay(source_);
    }
    if (stream_) {
      // A held tune keeps what it has queued, and starts again from there.
      if (!held_) stream_->Feed(voice.loop);
    } else {
      alSourcei(source_, AL_LOOPING, voice.loop);
    }
  }

  /// The sound's, which must not be deleted while this lasts; none for a tune.
  ALuint Buffer() const { return buffer_; }

  /// One frame of the short fade that keeps a stop from clicking. Returns whether it is over.
  bool FadeOut() {
    // From full gain it takes seven frames: 0.4 to the sixth power is about 0.0041, to the seventh
    // about 0.0016.
    constexpr float kKeptPerFrame = 0.4f;
    constexpr float kInaudible = 0.002f;
    gain_ *= kKeptPerFrame;
    alSourcef(source_, AL_GAIN, gain_);
    return gain_ < kInaudible;
  }

 private:
  ALuint source_ = 0;
  ALuint buffer_ = 0;
  float gain_ = 0;
  bool held_ = false;
  std::optional<TuneStream> stream_;
};

std::unique_ptr<OpenAlMixer> OpenAlMixer::OpenSpeakers() {
  auto output = Output::Start(alcOpenDevice(nullptr), {});
  return std::unique_ptr<OpenAlMixer>(output ? new OpenAlMixer(std::move(output), kSoundBudget) : nullptr);
}

std::unique_ptr<OpenAlMixer> OpenAlMixer::OpenLoopback(std::size_t soundBudget) {
  auto output = Output::Start(alcLoopbackOpenDeviceSOFT(nullptr),
                              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
  return std::unique_ptr<OpenAlMixer>(output ? new OpenAlMixer(std::move(output), soundBudget) : nullptr);
}

OpenAlMixer::OpenAlMixer(std::unique_ptr<Output> output, std::size_t soundBudget)
    : output_(std::move(output)), sound_budget_(soundBudget) {}

OpenAlMixer::~OpenAlMixer() {
  // OpenAL refuses to delete a buffer that a source still uses, so the channels go first. The
  // context outlives both, since output_ is destroyed only after this body.
  channels_.clear();
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
}

void OpenAlMixer::Mirror(std::span<const Voice> voices) {
  ++frame_;
  for (const Voice& voice : voices) {
    auto& channel = channels_[voice.id];
    if (!channel) channel = std::make_unique<Channel>(voice, voice.clip->isTune ? 0 : BufferOf(*voice.clip));
    channel->Follow(voice);
  }
  std::erase_if(channels_, [&](const auto& entry) {
    // FadeOut runs only for a voice missing from the list. If its id returns before the fade is
    // over, Mirror finds the same channel and Follow restores the gain.
    return std::ranges::find(voices, entry.first, &Voice::id) == voices.end() && entry.second->FadeOut();
  });
  if (sound_bytes_ > sound_budget_) KeepToBudget();
}

void OpenAlMixer::KeepToBudget() {
  std::vector<std::map<std::string, Buffer>::iterator> unheard;
  for (auto at = buffers_.begin(); at != buffers_.end(); ++at) {
    const auto plays = [&](const auto& channel) { return channel.second->Buffer() == at->second.id; };
    // Entries with id 0 hold no bytes and stay, so a sound that failed to decode is not tried
    // again. Buffers of fading channels still count as in use.
    if (at->second.id && std::ranges::none_of(channels_, plays)) unheard.push_back(at);
  }
  std::ranges::sort(unheard, std::less(), [](auto at) { return at->second.lastHeard; });
  // Drops the longest unheard first and stops as soon as the total fits; with everything in use it
  // may stay above the budget. Erasing from a map leaves the other iterators valid.
  for (auto at : unheard) {
    if (sound_bytes_ <= sound_budget_) return;
    sound_bytes_ -= at->second.bytes;
    alDeleteBuffers(1, &at->second.id);
    buffers_.erase(at);
  }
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
  // Each frame takes two samples, so 441 frames, a hundredth of a second, add 882 after what is
  // already there.
  samples.resize(start + frames * kChannels);
  alcRenderSamplesSOFT(output_->device, samples.data() + start, frames);
}

unsigned OpenAlMixer::BufferOf(const AudioClip& sound) {
  const auto [entry, isNew] = buffers_.try_emplace(sound.name);
  Buffer& buffer = entry->second;
  buffer.lastHeard = frame_;
  if (!isNew) return buffer.id;

  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (SDL_LoadWAV(sound.file.c_str(), &format, &samples, &size) && format.format == AUDIO_S16LSB) {
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples, size, format.freq);
    buffer.bytes = size;
    sound_bytes_ += size;
  } else {
    Log::Error("The sound \"{}\" cannot be decoded", sound.name);
  }
  // alBufferData has copied the samples by now, and after a failed load the pointer is null, which
  // SDL accepts.
  SDL_FreeWAV(samples);
  return buffer.id;
}

}  // namespace tumbrelin
