#include "minigames/racing/race/teleport_script.h"

#include "minigames/kit/effects.h"
#include "minigames/racing/race/race_car.h"
#include "minigames/racing/race/race_tags.h"

namespace tumbrelin {
namespace {

constexpr float kTrailGap = 0.1f;  // seconds
/// Of a hundred trips, how many sound like a tube.
constexpr int kTubeOdds = 3;
constexpr float kVolume = 0.6f;
const Color kGlow = Color::Hex(0xc59bff);

}  // namespace

void TeleportScript::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(RaceTags::kTeleport)) return;
  Object& car = Self();
  for (Trail* trail : car.GetAllInChildren<Trail>()) trail->Clear(), trail->Emitting = false;
  for (Particles* particles : car.GetAllInChildren<Particles>()) particles->Emitting = false;
  CallAfter(kTrailGap, &TeleportScript::OnTrail);

  Body& body = car.Require<Body>();
  const float speed = Length(body.Velocity());
  Effects::Poof(car.Position(), kGlow, 0.8f);
  body.Teleport(TransformPoint);
  car.SetRotation(ExitHeading);
  body.SetVelocity(Direction(ExitHeading) * speed);
  Effects::Ring(TransformPoint, 1.2f, kGlow);
  // The node after the one it was driving to need not be the one after the exit, if it had not reached the last.
  if (RaceCar* raceCar = car.Get<RaceCar>()) raceCar->DriveOnFrom(TransformPoint);
  PlaySound(Random().Int(0, 99) < 100 - kTubeOdds ? "fx/teleport" : "race/tube", kVolume);
}

void TeleportScript::OnTrail() {
  for (Trail* trail : Self().GetAllInChildren<Trail>()) trail->Emitting = true;
  for (Particles* particles : Self().GetAllInChildren<Particles>()) particles->Emitting = true;
}

}  // namespace tumbrelin
