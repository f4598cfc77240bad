#include "minigames/aiming/plane/plane_boolet_script.h"

#include "core/session/palette.h"
#include "minigames/aiming/plane/big_plane_script.h"
#include "minigames/aiming/plane/plane_tags.h"
#include "minigames/aiming/plane/storm_cloud.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/seat_player.h"
#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

void PlaneBooletScript::ShowPoints(Seat seat, int points) const {
  // A point lost is rarer, and bigger, than a point won.
  const bool lost = points < 0;
  Effects::RisingText(Self().Position() + Vec2(0, 0.3f), lost ? "-1" : "+1", ColorOf(seat), lost ? 1 : 0.6f,
                      lost ? 0.9f : 0.5f);
}

void PlaneBooletScript::OnStep() {
  const Vec2 at = Self().Position();
  if (std::abs(at.x) > Reach.x || std::abs(at.y) > Reach.y) {
    Self().SetActive(false);
    return;
  }
  // Set in every step, as the pool hands it out again with its old velocity and a new heading.
  Self().Require<Body>().SetVelocity(Self().Right() * ForcePower);
}

void PlaneBooletScript::OnTriggerEnter(const Contact& contact) {
  // Two things in one step: the first stops it. After the end a shot still in the air passes harmlessly.
  if (!Self().IsActive() || RoundController::Current().IsGameOver()) return;
  Object& other = *contact.other;
  const std::string_view own = Self().Tag();
  const bool stopsOnly = other.HasTag(kPlayerTag) || other.HasTag(PlaneTags::kBall);
  if (!stopsOnly) {
    const int points = other.HasTag(own) ? -1 : 1;
    const std::optional<Seat> seat = PlaneTags::SeatOfTeam(own);
    if (seat && RoundController::Current<TimedScoreController>().AddScore(*seat, points)) ShowPoints(*seat, points);
    if (auto* plane = other.GetInParents<BigPlaneScript>()) plane->Takedamage(Self().Position());
  } else if (auto* cloud = other.GetInParents<StormCloud>()) {
    cloud->Swallow(Self().Position());
  }
  Self().SetActive(false);
}

}  // namespace tumbrelin
