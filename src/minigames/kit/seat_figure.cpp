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

void AddSeatMarker(Object& player, Seat seat, float height, std::span<const Vec2> others) {
  constexpr float kShown = 3.5f, kFade = 0.4f, kBob = 0.6f;  // seconds
  // Units: how near another seat's place may come to the point over the player, and where beside it the arrow stands
  // when one does, level with the figure's body.
  constexpr float kClear = 1.1f;
  constexpr Vec2 kBeside{1.25f, 0.5f};
  const Vec2 at = player.Position(), over = at + Vec2(0, height);
  const bool crowded = std::ranges::any_of(
      others, [&](Vec2 other) { return other != at && other.y > at.y && Distance(other, over) < kClear; });
  Object& marker = player.AddChild("Marker").SetUpright().SetOrder(Order::kLabels).With<DestroyByTime>(kShown);
  marker.With<Animator>(Clip("Fade", kShown).Opacity("", {{kShown - kFade, 1}, {kShown, 0}}));
  // The picture points down.
  const float side = at.x > 0 ? -1.f : 1.f;
  Object& arrow = crowded ? marker.AddChild("Arrow", {side * kBeside.x, kBeside.y}).SetLocalRotation(side * -90)
                          : marker.AddChild("Arrow", {0, height});
  arrow.SetScale(1.25f);
  PaintDrawable(arrow.Add<SpriteRenderer>("ui/marker"), ColorOf(seat));
  arrow.With<Animator>(Clip("Bob", kBob).Looping().Y("", Swing(0, 0.2f, kBob)));
}

}  // namespace tumbrelin
