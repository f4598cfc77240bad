/*
 * Counts lives down as balls go in and removes seats that have none left. `LoseLife` only lowers
 * the count and updates the display; `OnFrame` later finds the seats at 0 and passes them to
 * `Eliminate`.
 */
#include "minigames/racing/bumper/bumper_car_game_controller.h"

#include "core/minigame/game_camera.h"
#include "core/minigame/object_poller.h"
#include "core/session/palette.h"
#include "economy/customization/worn_effect.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/thrown_figure.h"
#include "minigames/racing/bumper/bumper_tags.h"

namespace tumbrelin {
namespace {

constexpr float kShake = 0.25f;  // seconds

}  // namespace

void BumperCarGameController::OnSeated() {
  for (Seat seat : kSeats) {
    Count[seat] = Lives;
    Arena.Counts[seat].ShowFirst(Lives);
    // A goal nobody defends is walled from the start.
    if (!Seating().IsInPlay(seat)) Arena.CloseGoal(seat);
  }
}

void BumperCarGameController::LoseLife(Seat seat) {
  // Comes before the early return, so the feed hears of the ball even when no life is lost.
  Arena.Feed.BallResume();
  // Once the round is over a ball costs nobody anything.
  if (!IsStart() || Count[seat] == 0) return;
  --Count[seat];
  Arena.Counts[seat].ShowFirst(Count[seat]);
  if (Player[seat]) Effects::RisingText(Player[seat]->Self().Position() + Vec2(0, 0.9f), "-1", ColorOf(seat));
}

void BumperCarGameController::OnFrame() {
  if (!IsStart()) return;
  Arena.Feed.Run(*this);
  LastStandingController::OnFrame();
  // Checked again after the base class's frame, so nobody is eliminated if the round has stopped
  // by then. With one seat a frame, that check also falls between two seats that reach 0 together.
  if (!IsStart()) return;
  // One seat a frame, in seat order.
  for (Seat seat : ActivePlayers()) {
    // Without the `IsOut` test, a seat at 0 would be eliminated again on every frame.
    if (Count[seat] > 0 || IsOut(seat)) continue;
    Eliminate(seat);
    return;
  }
}

void BumperCarGameController::Eliminate(Seat seat) {
  if (Object* car = Player[seat] ? &Player[seat]->Self() : nullptr) {
    const Vec2 at = car->Position();
    ObjectPoller::Instance().SpawnFromPool(BumperTags::kExplosion, at, 0);
    // Throws the figure up and towards the middle: a car at x = 3.5 gives -0.6 sideways, one at x
    // = 0 gives 0.6.
    ThrowOutFigure(at, seat, true, {at.x > 0 ? -0.6f : 0.6f, 1});
    if (auto* effect = car->GetInChildren<PlayerParticlesEffect>()) effect->DeactivateParticle();
    car->Destroy();
    ShakeCamera(kShake);
  }
  Arena.CloseGoal(seat);
  Arena.Counts[seat].Dim();
  AddName(seat);
}

}  // namespace tumbrelin
