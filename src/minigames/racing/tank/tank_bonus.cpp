/*
 * Runs a tank's bonus from pickup to expiry. PickUp draws a kind, Begin puts it in force, and
 * OnFrame counts it down and calls End. OnFrame also eases the tank's size towards the one that
 * suits the current kind.
 */
#include "minigames/racing/tank/tank_bonus.h"

#include "core/widgets/theme.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void TankBonus::PickUp() {
  constexpr float kSeconds = 10;
  if (kind_ != Kind::None) return;
  Effects::Sparkle(Self().Position(), Theme::kGold);
  Begin(Random().Pick({Kind::Small, Kind::Laser, Kind::Shield}), kSeconds);
}

void TankBonus::Begin(Kind kind, float seconds) {
  kind_ = kind;
  BonusTimer = seconds;
  Look->ShowLaser(kind == Kind::Laser);
  // Returns with the size untouched, as OnFrame shrinks the tank bit by bit; the other kinds
  // restore full size at once, in case they replace this one.
  if (kind == Kind::Small) return PlaySound("tank/toy");
  Self().SetScale(1);
  PlaySound(kind == Kind::Laser ? "tank/laser-weapon" : "fx/shield-on");
  if (kind == Kind::Shield) ShieldAnim->Restart("TankShieldActiveAnimation");
}

void TankBonus::Reset() {
  kind_ = Kind::None;
  Look->ShowLaser(false);
  Self().SetScale(1);
}

// Leaves the size alone, so a small tank grows back gradually, unlike in Reset.
void TankBonus::End() {
  if (kind_ == Kind::Laser) PlaySound("tank/standard-weapon");
  if (kind_ == Kind::Shield) {
    PlaySound("fx/shield-off");
    ShieldAnim->Play("TankShieldDeactiveAnimation");
  }
  kind_ = Kind::None;
  Look->ShowLaser(false);
}

void TankBonus::OnFrame() {
  constexpr float kCloseEnough = 0.005f;
  if (kind_ != Kind::None && (BonusTimer -= Time::Delta()) <= 0) End();

  const float size = Self().Scale().x, target = kind_ == Kind::Small ? NewScale : 1;
  if (size == target) return;
  // Easing only creeps up on its target, so the last 0.005 is jumped; from then on the sizes are
  // equal and the method returns early.
  Self().SetScale(std::abs(target - size) < kCloseEnough ? target
                                                         : Lerp(size, target, 2 * scalingRate * Time::Delta()));
}

}  // namespace tumbrelin
