/*
 * Converts volumes from 0 to 1 into decibels for the mixer and keeps them as preferences.
 * `SettingOf` ties a mixer group to its key and first-launch values, which reading, writing and
 * applying all share.
 */
#include "core/settings/volumes.h"

#include "core/session/keys.h"

namespace tumbrelin::Volumes {
namespace {

struct Setting {
  const FloatKey& key;
  float firstVolume;
  float firstLevel;  // decibels, until the stored volume is next applied
};

Setting SettingOf(MixerGroup group) {
  return group == MixerGroup::Sound ? Setting{Keys::kSoundV, 1, 0} : Setting{Keys::kMusicV, 0.6647319f, -4};
}

}  // namespace

float Decibels(float volume) {
  return volume > 0 ? std::clamp(20 * std::log10(volume), Mixer::kSilence, 0.f) : Mixer::kSilence;
}

float Get(MixerGroup group) {
  const Setting setting = SettingOf(group);
  return std::clamp(Prefs::Get(setting.key, setting.firstVolume), 0.f, 1.f);
}

void Set(MixerGroup group, float volume) {
  Prefs::Set(SettingOf(group).key, volume);
  Mixer::SetLevel(group, Decibels(volume));
}

void ApplyStored() {
  for (MixerGroup group : {MixerGroup::Sound, MixerGroup::Music}) {
    const Setting setting = SettingOf(group);
    // Read before the default is written, since the key exists from then on.
    const bool isStored = Prefs::Has(setting.key);
    if (!isStored) Prefs::Set(setting.key, setting.firstVolume);
    // First-launch music plays at -4 dB, though its stored 0.6647319 converts to about -3.55.
    Mixer::SetLevel(group, isStored ? Decibels(Get(group)) : setting.firstLevel);
  }
}

}  // namespace tumbrelin::Volumes
