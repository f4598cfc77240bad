/*
 * Two timed effects: an endless routine that plays thunder and a lightning clip together, and a
 * wall's shadow that is stepped out and back by frame time.
 */
#include "minigames/elimination/ghost/lightning_controller.h"

namespace tumbrelin {

Routine LightningController::Storm() {
  co_await Wait(startWait);
  while (true) {
    PlaySound(Random().Pick({"ghost/storm1", "ghost/storm2", "ghost/storm3"}), 0.7f);
    if (Anim) Anim->Play(Random().Pick(AnimationName));
    spawnWait = Random().Float(SpawnWait.x, SpawnWait.y);
    co_await Wait(spawnWait);
  }
}

void ActivShadow::OnStart() {
  shadow_ = Self().AddChild("shadow");
  shadow_->SetOrder(Order::kShadows).Add<SpriteRenderer>(Picture).Tint = kInk.WithAlpha(80.f / 255);
  IsStart = true;
  CallAfter(kShadowOff, [this] { IsStart = false; });
  CallAfter(kLife, [this] { Self().Destroy(); });
}

void ActivShadow::OnFrame() {
  Timer += Time::Delta();
  if (Timer >= kTick) {
    Timer = 0;
    // The timer restarts from zero, so a frame makes one step at most: -0.04, -0.08 and so on to
    // -0.24, then the seventh is clamped to -0.25.
    OffsetCount = IsStart ? std::max(kFurthest, OffsetCount - kStep) : std::min(0.f, OffsetCount + kStep);
  }
  shadow_->SetPosition(Self().Position() + Vec2(OffsetCount));
}

}  // namespace tumbrelin
