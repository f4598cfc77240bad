/*
 * Hands requests for sound to the Voices service, while each source here only keeps its settings.
 * A source passes itself along to be played, stopped or asked about; a one-shot passes plain
 * values.
 */
#include "engine/audio/audio.h"

#include "engine/audio/voices.h"
#include "engine/objects/object.h"

namespace tumbrelin {

float Mixer::Level(MixerGroup group) { return Services::Get<Voices>().Level(group); }

void Mixer::SetLevel(MixerGroup group, float decibels) { Services::Get<Voices>().SetLevel(group, decibels); }

float Mixer::ListenerVolume() { return Services::Get<Voices>().ListenerVolume(); }

void Mixer::SetListenerVolume(float volume) { Services::Get<Voices>().SetListenerVolume(volume); }

void PlaySound(std::string_view sound, float volume, float pitch) {
  Services::Get<Voices>().PlayOneShot(sound, volume, pitch);
}

void AudioSource::Play() {
  // A call on a disabled or inactive source is dropped, not remembered, so it will not start by
  // itself later unless PlayOnEnable is set.
  if (IsEnabled() && Self().IsActive()) Services::Get<Voices>().Play(*this);
}

void AudioSource::Stop() { Services::Get<Voices>().Stop(*this); }

bool AudioSource::IsPlaying() const { return Services::Get<Voices>().IsPlaying(*this); }

void AudioSource::PlayOneShot(std::string_view sound, float volumeScale) {
  // Volume and pitch are taken at this moment, so later changes to the source do not reach the
  // sound. Its Group is not passed on.
  PlaySound(sound, Volume * volumeScale, Pitch);
}

void AudioSource::OnEnabled() {
  if (PlayOnEnable) Play();
}

AudioSource& AddMusic(Object& object, std::string tune, float volume) {
  auto& source = object.Add<AudioSource>();
  source.ClipName = std::move(tune);
  source.Group = MixerGroup::Music;
  source.Volume = volume;
  source.Loop = true;
  source.PlayOnEnable = true;
  return source;
}

AudioSource& AddAmbience(Object& object, std::string sound) {
  constexpr float kUnderEverything = 0.8f;
  auto& source = object.Add<AudioSource>();
  source.ClipName = std::move(sound);
  // Group keeps its default, so ambience belongs to the sound group and not to the music.
  source.Volume = kUnderEverything;
  source.Loop = true;
  source.PlayOnEnable = true;
  return source;
}

}  // namespace tumbrelin
