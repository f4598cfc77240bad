/*
 * Adds up the time between calls and, when a stride is full, plays one of two sounds at even odds.
 */
#include "core/figure/footsteps.h"

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/time/time.h"

namespace tumbrelin {

bool Footsteps::Walk(float volume) {
  StepTimer += Time::Delta();
  if (StepTimer < Stride) return false;
  StepTimer = 0;
  PlaySound(RandomLook().Chance(0.5f) ? Step1 : Step2, volume);
  return true;
}

}  // namespace tumbrelin
