/*
 * Drives every block from one self-renewing timer, and plays the sound they share on opening.
 */
#include "minigames/elimination/platform/platform_group_script.h"

#include "minigames/elimination/platform/platform_game_block_script.h"

namespace tumbrelin {

void PlatformGroupScript::OnStart() {
  for (const Ref<PlatformGameBlockScript>& block : BlockScripts) block->FirstNum();
  CallAfter(startWait, &PlatformGroupScript::Tick);
}

void PlatformGroupScript::Tick() {
  if (IsStart) {
    ++ticks_;
    CkickSource->PlayOneShot(ClickSound);
    for (const Ref<PlatformGameBlockScript>& block : BlockScripts) block->NextNum();
    if (spawnWait > kQuickest) spawnWait -= kSpeedUp;
  }
  // Renewed even while `IsStart` is false, so ticking can begin later. With the defaults, the wait
  // after the first tick is 2.8 + 0.5 = 3.3 s; the cut from 1.2 to 1.0 is the last, giving 1.5 s.
  CallAfter(spawnWait + kPause + waveWait, &PlatformGroupScript::Tick);
}

void PlatformGroupScript::StopWaves() {
  CkickSource->Volume = 0;
  for (const Ref<PlatformGameBlockScript>& block : BlockScripts) block->IsGameOver = true;
}

void PlatformGroupScript::PlayOpenSound() {
  if (OpenSource->IsPlaying()) return;
  OpenSource->ClipName = OpenSound;
  OpenSource->Play();
}

}  // namespace tumbrelin
