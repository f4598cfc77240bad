/*
 * Makes a separate object for the figure and runs three tweens on it, a move, a spin and a late
 * fade, the last of which destroys it.
 */
#include "minigames/elimination/bomb/thrown_figure.h"

#include "core/session/palette.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

// Seconds, units and degrees.
constexpr float kFlight = 0.9f, kFade = 0.5f;
constexpr float kDistance = 2.4f;
constexpr float kTurns = 540;
constexpr Color kSoot = Color::Hex(0x3a3358);

}  // namespace

void ThrowOutFigure(Vec2 place, Seat seat) {
  Object& thrown = Scene::Current().Add("DiePrefab", place).SetOrder(Order::kEffects);
  Figure& figure = AddDressedFigure(thrown, seat);
  figure.SetColor(Mix(ColorOf(seat), kSoot, 0.55f));
  figure.SetFace(Face::Dizzy);
  figure.Anim().Play(FigureClips::kTumble);
  // Up is 1 and sideways at most 0.7, so the throw leans at most 35 degrees from upright.
  const Vec2 way = Normalized(Vec2(RandomLook().Float(-0.7f, 0.7f), 1));
  Tween::Move(thrown, place + way * kDistance, kFlight).Eased(Ease::OutQuad);
  Tween::Rotate(thrown, way.x >= 0 ? -kTurns : kTurns, kFlight + kFade);
  Tween::Fade(thrown, 0, kFade).Delay(kFlight).Then([&thrown] { thrown.Destroy(); });
}

}  // namespace tumbrelin
