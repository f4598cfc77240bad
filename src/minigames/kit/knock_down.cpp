/*
 * Builds a hidden, dressed figure for a seat and hands it, with the player, to a new
 * `HitController`. The figure and the controller are added to the scene itself, not to the player.
 */
#include "minigames/kit/knock_down.h"

#include "minigames/kit/effects.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {

HitController& AddKnockDown(Object& player, Seat seat, const Costume& costume) {
  constexpr Vec2 kFeet{0, -0.1f};
  constexpr Vec2 kOverLyingHead{-0.5f, 0.85f};
  Scene& scene = Scene::Current();
  Object& limp = scene.Add("Limp" + NameOf(seat)).SetActive(false).SetOrder(Order::kActors);
  Figure& figure = AddDressedFigure(limp.AddChild("Stand").SetUpright(), seat, kFeet);
  if (costume) costume(figure, seat);
  figure.LookAlong(limp);
  // Added hidden and switched on here, the stars show and hide with the figure's root.
  Effects::AddDizzyStars(figure.Joint("Facing"), kOverLyingHead).SetActive(true);
  // This animator starts anew whenever the figure is shown, and so does the fall.
  limp.With<Animator>(Clip("Fall", 1).At(0, [&figure](Object&) { figure.Anim().Restart(FigureClips::kTumble); }));

  HitController& hits = scene.Add("HitController" + NameOf(seat)).Add<HitController>();
  hits.Player = player;
  hits.StickmanPrefab = limp;
  return hits;
}

}  // namespace tumbrelin
