#pragma once

#include "engine/audio/audio.h"

/// The player's two volumes, each from 0 to 1: kept as preferences, and heard through the mixer.
namespace tumbrelin::Volumes {

/// 20 log10(volume), from `Mixer::kSilence` up to 0.
float Decibels(float volume);

float Get(MixerGroup group);
/// Stores a volume and applies it.
void Set(MixerGroup group, float volume);

/// Gives the mixer both stored volumes. One that is not stored yet gets its first-launch value.
void ApplyStored();

}  // namespace tumbrelin::Volumes
