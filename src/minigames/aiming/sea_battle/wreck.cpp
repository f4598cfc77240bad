/*
 * Turns an object supplied by the caller into a sinking wreck: it gains a picture and smoke,
 * one-off effects go off where it lies, and timed tweens lead up to its removal.
 */
#include "minigames/aiming/sea_battle/wreck.h"

#include "core/session/palette.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void SinkAsWreck(Object& ruin, Seat seat, const Sinking& sinking) {
  ruin.AddChild("Look").Add<SpriteRenderer>("sea_battle/wreck").Paint = ColorOf(seat);
  ruin.With<Particles>(ParticleStyle{.colors = {kWhite.WithAlpha(0.8f)},
                                     .rate = 14,
                                     .life = {0.5f, 0.9f},
                                     .speed = {0.3f, 0.7f},
                                     .radius = 0.5f,
                                     .size = {0.12f, 0.25f},
                                     .endSize = 1.6f});
  if (!sinking.shards.empty()) Effects::Shards(ruin.Position(), sinking.shards);
  Effects::Splash(ruin.Position(), sinking.water);
  PlaySound("sea_battle/sink", 0.7f);
  // Both tweens start slowly: halfway through the time a quarter of the change is done, so a
  // `shrinkTo` of 0.6 has only brought full size down to 0.9.
  Tween::Scale(ruin, sinking.shrinkTo, sinking.seconds).Eased(Ease::InQuad);
  Tween::Fade(ruin, 0, sinking.seconds).Eased(Ease::InQuad);
  ruin.DestroyAfter(sinking.seconds);
}

}  // namespace tumbrelin
