/*
 * Dresses a flailing figure for the seat, then moves and shrinks it until its time is up.
 * BuildFallingFigure leaves ForcePower at 0, which means no drift until it is set.
 */
#include "minigames/elimination/snowball/remove_player_prefab.h"

#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

constexpr float kSpeedPerPower = 2;  // units a second

}  // namespace

void RemovePlayerPrefab::OnStart() {
  PlaySound(FallingSound, 0.3f);
  Self().DestroyAfter(kLife);
}

void RemovePlayerPrefab::OnFrame() {
  Self().Move(Self().Right() * ForcePower * kSpeedPerPower * Time::Delta());
  // Taken per frame, not per second: 0.001 over 120 frames removes 0.12.
  Self().SetScale(std::max(Self().Scale().x - NewScale, 0.f));
}

void BuildFallingFigure(Object& object, Seat seat) {
  object.SetName("RemovePlayer" + NameOf(seat)).SetOrder(Order::kActors);
  Figure& figure = AddDressedFigure(object.AddChild("Stand").SetUpright(), seat, {0, -0.1f});
  figure.LookAlong(object);
  figure.Anim().Play(FigureClips::kFlail);
  object.Add<RemovePlayerPrefab>();
}

}  // namespace tumbrelin
