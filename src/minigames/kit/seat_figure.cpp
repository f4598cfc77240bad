#include "minigames/kit/seat_figure.h"

#include "core/minigame/object_poller.h"
#include "economy/customization/worn_effect.h"
#include "economy/customization/worn_hats.h"
#include "engine/engine.h"

namespace tumbrelin {

Figure& AddDressedFigure(Object& parent, Seat seat, Vec2 feet) {
  Figure& figure = AddFigure(parent, ColorOf(seat), feet);
  WearHat(figure.Joint(Rig::kHat), seat);
  return figure;
}

Figure& AddSeatFigure(Object& player, Seat seat, Vec2 feet, float scale) {
  Figure& figure = AddDressedFigure(player.AddChild("Stand").SetUpright(), seat, feet);
  figure.Self().SetScale(scale);
  figure.LookAlong(player);
  player.AddChild("Effect").With<PlayerParticlesEffect>(seat);
  return figure;
}

void AddSeatMarker(Object& player, Seat seat, float height) {
  constexpr float kShown = 3.5f, kFade = 0.4f, kBob = 0.6f;  // seconds
  Object& marker = player.AddChild("Marker").SetUpright().SetOrder(Order::kLabels).With<DestroyByTime>(kShown);
  marker.With<Animator>(Clip("Fade", kShown).Opacity("", {{kShown - kFade, 1}, {kShown, 0}}));
  Object& arrow = marker.AddChild("Arrow", {0, height}).SetScale(1.25f);
  PaintDrawable(arrow.Add<SpriteRenderer>("ui/marker"), ColorOf(seat));
  arrow.With<Animator>(Clip("Bob", kBob).Looping().Y("", Swing(0, 0.2f, kBob)));
}

}  // namespace tumbrelin
