/*
 * Switches the live scoring zone on a timer. `OnStep` hides the zones and clears the players'
 * scores and targets, and after a short dark spell `ActivateNewLayer` shows one zone and passes
 * its number to the players, whose `ScoreCount` then follows it.
 */
#include "minigames/timed/basket/point_layer_activator.h"

#include "minigames/kit/effects.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {

void PointLayerActivator::OnStep() {
  if (RoundController::Current().IsGameOver()) return;
  ChangeTimer += Time::Delta();
  if (ChangeTimer < NeedTimer) return;
  ChangeTimer = 0;
  if (std::exchange(IsFirstChange, false)) {
    for (const Ref<Object>& hint : AnimObjects) hint->SetActive(false);
  }
  for (const Ref<Object>& zone : PointLayer) zone->SetActive(false);
  for (const Ref<BasketballPlayer>& player : PlayerScript) {
    if (!player) continue;
    player->ScoreCount = 0;
    player->targetTransformPosition.reset();
  }
  CallAfter(kDark, &PointLayerActivator::ActivateNewLayer);
}

void PointLayerActivator::ActivateNewLayer() {
  // `ChangeTimer` has been running since the zones went dark, so a draw of 8 seconds leaves this
  // zone lit for about 7.85.
  NeedTimer = Random().Float(kChangeLeast, kChangeMost);
  // The draw does not exclude the previous zone, so the same one can come up twice running.
  const int k = Random().Int(0, static_cast<int>(PointLayer.size()) - 1);
  Object& zone = *PointLayer[k];
  zone.SetActive(true);
  zone.SetScale(0.6f);
  Tween::Scale(zone, 1, 0.3f).Eased(Ease::OutBack);
  Effects::Ring(zone.Position(), 1.6f, kWhite.WithAlpha(0.8f), Order::kDecals + 1);
  PlaySound("basket/zone", 0.6f);
  for (const Ref<BasketballPlayer>& player : PlayerScript) {
    if (!player) continue;
    // `SetPosition` chooses its list of points by `PosNum`, so the number goes in first: index 1
    // becomes zone 2.
    player->PosNum = k + 1;
    player->SetPosition();
  }
}

}  // namespace tumbrelin
