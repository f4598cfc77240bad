/*
 * Lets a raft carry the players on it by keeping a list of riders. Trigger contacts add and remove
 * riders, and `Move` and `Teleport` shift everyone on the list along with the raft.
 */
#include "minigames/racing/fun_race/platform_mover.h"

#include "minigames/kit/seat_player.h"

namespace tumbrelin {
namespace {

Body* RiderOf(const Contact& contact) {
  return contact.other->HasTag(kPlayerTag) ? contact.other->Get<Body>() : nullptr;
}

}  // namespace

void PlatformBoxMover::DropTheLost() {
  // The null test comes first, since a rider's body may be gone altogether.
  std::erase_if(bodies, [](const OnPlatformBody& rider) { return !rider.body || !rider.body->Self().IsActive(); });
}

bool PlatformBoxMover::IsEmpty() {
  DropTheLost();
  return bodies.empty();
}

// `velocity` is a displacement by now, because the controller has multiplied it by the frame's
// time.
void PlatformBoxMover::Move(Vec2 velocity) {
  PlatformMover::Move(velocity);
  DropTheLost();
  for (const OnPlatformBody& rider : bodies) rider.body->Self().Move(velocity);
}

void PlatformBoxMover::Teleport(Vec2 point) {
  // Measured before the box moves, as it would be zero afterwards.
  const float rise = point.y - CurrentPosition().y;
  PlatformMover::Teleport(point);
  DropTheLost();
  for (const OnPlatformBody& rider : bodies) {
    Object& object = rider.body->Self();
    const Vec2 place = object.Position() + Vec2(0, rise);
    object.SetActive(false);
    object.SetPosition(place);
    if (rider.astar) {
      rider.astar->Teleport(place);
    } else {
      rider.body->Teleport(place);
    }
    // A rider left switched off would be dropped from the list at the next move.
    object.SetActive(true);
  }
}

void PlatformBoxMover::OnTriggerStay(const Contact& contact) {
  Body* rider = RiderOf(contact);
  if (!rider) return;
  const auto listed = std::ranges::find_if(bodies, [&](const OnPlatformBody& on) { return on.body.Get() == rider; });
  // The rider's centre decides, so a vehicle that only overlaps the edge is not carried.
  const bool inside = IsInside(*rider);
  if (listed != bodies.end() && !inside) {
    bodies.erase(listed);
  } else if (listed == bodies.end() && inside) {
    bodies.push_back({*rider, contact.other->Get<PathAgent>()});
  }
}

// A rider that has left the box altogether is let go at once, rather than carried on from afar.
void PlatformBoxMover::OnTriggerExit(const Contact& contact) {
  if (Body* rider = RiderOf(contact)) {
    std::erase_if(bodies, [&](const OnPlatformBody& on) { return !on.body || on.body.Get() == rider; });
  }
}

}  // namespace tumbrelin
