#include "minigames/racing/race/teleport_script.h"

#include "minigames/kit/effects.h"
#include "minigames/racing/race/race_car.h"

namespace tumbrelin {
namespace {

constexpr float kTrailGap = 0.1f;  // seconds
/// Of a hundred trips, how many sound like a tube.
constexpr int kTubeOdds = 3;

}  // namespace

void TeleportScript::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag("Teleport")) return;
  Object& car = Self();
  for (Trail* trail : car.GetAllInChildren<Trail>()) trail->Clear(), trail->Emitting = false;
  for (Particles* particles : car.GetAllInChildren<Particles>()) particles->Emitting = false;
  CallAfter(kTrailGap, &TeleportScript::OnTrail);

  Body& body = car.Require<Body>();
  const float speed = Length(body.Velocity());
  Effects::Poof(car.Position(), Color::Hex(0xc59bff), 0.8f);
  body.Teleport(TransformPoint);
  car.SetRotation(ExitHeading);
  body.SetVelocity(Direction(ExitHeading) * speed);
  Effects::Ring(TransformPoint, 1.2f, Color::Hex(0xc59bff));
  if (RaceCar* raceCar = car.Get<RaceCar>()) raceCar->NextNode();
  if (AudioSource* source = car.GetInChildren<AudioSource>()) {
    source->PlayOneShot(Random().Int(0, 99) < 100 - kTubeOdds ? "fx/teleport" : "race/tube", 1 / source->Volume);
  }
}

void TeleportScript::OnTrail() {
  for (Trail* trail : Self().GetAllInChildren<Trail>()) trail->Emitting = true;
  for (Particles* particles : Self().GetAllInChildren<Particles>()) particles->Emitting = true;
}

}  // namespace tumbrelin
