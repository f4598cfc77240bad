/*
 * Spawns a figure in the seat's colours that flies, spins and fades on tweens of its own, then
 * destroys itself. The caller keeps no handle to it and may remove the real player in the same
 * call.
 */
#include "minigames/elimination/desert/blown_figure.h"

#include "core/session/palette.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

// Seconds, units and degrees.
constexpr float kFlight = 0.9f, kFade = 0.5f;
constexpr float kDistance = 2.6f;
constexpr float kTurns = 540;
constexpr Color kSoot = Color::Hex(0x3a3358);

}  // namespace

void ThrowOutFigure(Vec2 place, Seat seat, bool sooty, Vec2 way) {
  Object& thrown = Scene::Current().Add("DiePrefab", place).SetOrder(Order::kEffects);
  Figure& figure = AddDressedFigure(thrown, seat);
  figure.SetColor(Mix(ColorOf(seat), sooty ? kSoot : kWhite, sooty ? 0.55f : 0.45f));
  figure.SetFace(Face::Dizzy);
  figure.Anim().Play(FigureClips::kTumble);
  Tween::Move(thrown, place + Normalized(way) * kDistance, kFlight).Eased(Ease::OutQuad);
  Tween::Rotate(thrown, way.x >= 0 ? -kTurns : kTurns, kFlight + kFade);
  // The fade waits out the 0.9 s flight, so the object lasts 1.4 s, just as long as the spin.
  Tween::Fade(thrown, 0, kFade).Delay(kFlight).Then([&thrown] { thrown.Destroy(); });
}

}  // namespace tumbrelin
