#include "minigames/elimination/cannon/harbour_boat.h"

namespace tumbrelin {

void HarbourBoat::OnStart() {
  // From either side, so that no pair of bastions is always the first to be screened.
  if (Random().Chance(0.5f)) TurnAbout();
  Self().SetPosition(-Lane * Reach);
  waiting_ = Random().Float(Pause[0], Pause[1]);
}

void HarbourBoat::TurnAbout() {
  Lane = -Lane;
  // A boat that sails across is mirrored, one that sails up and down is flipped.
  Object& look = Self().At("Look");
  look.SetScale(look.Scale() * (Lane.x != 0 ? Vec2(-1, 1) : Vec2(1, -1)));
}

Vec2 HarbourBoat::PlaceIn(float seconds) const {
  return Self().Position() + Lane * (Speed * std::max(0.f, seconds - waiting_));
}

void HarbourBoat::OnFrame() {
  if (waiting_ > 0) {
    waiting_ -= Time::Delta();
    return;
  }
  const Vec2 place = Self().Position() + Lane * (Speed * Time::Delta());
  Self().SetPosition(place);
  if (Dot(place, Lane) < Reach) return;
  TurnAbout();
  waiting_ = Random().Float(Pause[0], Pause[1]);
}

}  // namespace tumbrelin
