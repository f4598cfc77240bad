/*
 * Runs a seat's tank: turning, driving, shooting, picking things up, being destroyed and coming
 * back. The button only sets is_rotation_ and PressTimer, from which OnStep takes the velocity and
 * OnFrame the turning and the engine sound. Hits come in through TakeHit and end in DestroyTank,
 * which announces Destroyed and leaves it to the listener to take the tank out and call Revive.
 */
#include "minigames/racing/tank/tank_player.h"

#include "core/minigame/game_camera.h"
#include "economy/customization/worn_effect.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/team_controller.h"
#include "minigames/racing/tank/boolet_script.h"
#include "minigames/racing/tank/tank_remains.h"
#include "minigames/racing/tank/tank_tags.h"

namespace tumbrelin {
namespace {

// Seconds.
constexpr float kHoldToDrive = 0.1f;
constexpr float kReloadTime = 1.5f;

// Units a second.
constexpr float kShellSpeed = 7;
constexpr float kLaserSpeed = 14;

}  // namespace

void TankPlayer::OnStart() {
  body_ = Self().Require<Body>();
  curSpeed = Random().Sign() * Speed;
}

Routine TankPlayer::SpawnAnimPlay() {
  co_await Wait(0.02f);
  Effects::Poof(Self().Position(), kWhite, 0.8f);
  Effects::Ring(Self().Position(), 1.1f, ColorOf(Owner));
}

// The delay keeps a short tap, meant as a shot, from moving the tank. A press of 0.06 s stops the
// turning but never reaches 0.1 s, and ButtonUp sets the timer back to 0.
bool TankPlayer::IsDriving() const { return !is_rotation_ && PressTimer >= kHoldToDrive; }

void TankPlayer::OnStep() { body_->SetVelocity(IsDriving() ? Heading() * Movespeed : Vec2(0)); }

void TankPlayer::OnFrame() {
  if (is_rotation_) {
    Self().Rotate(curSpeed * Time::Delta());
  } else {
    PressTimer += Time::Delta();
  }
  Source->Volume = IsDriving() ? 0.37f : 0.2f;
  Source->Pitch = IsDriving() ? 1.5f : 1;
  Reload();
}

void TankPlayer::Reload() {
  // The timer stands at 0 while the magazine is full, so the first shot starts a whole wait of 1.5
  // s. Later shots don't restart it, and an empty magazine takes 5 * 1.5 = 7.5 s to fill.
  if (bullet_count_ == kMagazine || (ReloadTimer += Time::Delta()) < kReloadTime) return;
  ReloadTimer = 0;
  ++bullet_count_;
}

void TankPlayer::PressButton() {
  if (IsMove && !IsAIPlayer) Drive();
}

void TankPlayer::ButtonUp() {
  is_rotation_ = true;
  PressTimer = 0;
}

void TankPlayer::ButtonClick() {
  if (!IsMove || IsAIPlayer || is_death_) return;
  // The turning is reversed even if Fire then finds the magazine empty.
  Reverse();
  Fire();
}

void TankPlayer::OnRoundOver(bool won) {
  ButtonUp();
  if (won && !is_death_) Effects::Confetti(Self().Position());
}

void TankPlayer::Fire() {
  const TankModel& model = MyTank->Model();
  if (Bonus->BonusNum() == TankBonus::Kind::Laser) {
    PlaySound("fx/laser", 0.8f);
    // The laser fires from all its points at once and uses up no shells.
    for (Vec2 muzzle : model.laserPoints) Launch(muzzle, true);
  } else if (bullet_count_ > 0) {
    PlaySound(model.shot, 0.8f, RandomLook().Float(0.94f, 1.06f));
    Launch(model.shotPoints[ShootNum], false);
    // Barrels take turns: with two shot points ShootNum goes 0, 1, 0.
    ShootNum = (ShootNum + 1) % static_cast<int>(model.shotPoints.size());
    --bullet_count_;
  } else {
    return PlaySound("tank/empty");
  }
  Anim->Restart("TankShootAnimation");
}

void TankPlayer::Launch(Vec2 muzzle, bool isLaser) {
  const TankModel& model = MyTank->Model();
  const Vec2 position = Self().World().Point(muzzle);
  ShowMuzzleFlash(isLaser ? "tanks/flash3" : model.flash, position, Self().Rotation());
  // Captures locals by reference, so it must run before Launch returns.
  const auto build = [&](Object& shell) {
    // A bolt does not bear the seat's name, so its hits are credited to nobody.
    shell.SetName(isLaser ? "LaserBullet" : Self().Name()).SetLayer(Self().Layer());
    BooletScript& script = isLaser ? BuildShell(shell, "tanks/laser_bolt", kLaserSpeed, ColorOf(Owner))
                                   : BuildShell(shell, model.shell, kShellSpeed, ColorOf(Owner));
    // Only in the flag game does a shell carry its team, by which TakeHit spares team mates.
    // Elsewhere it carries 0, like the shells of a gun without a side.
    script.BulletTeamId = IsFlagGame ? TeamID() : 0;
    script.LeavesHole = !isLaser;
  };
  Scene::Current().Spawn(build, position, Self().Rotation());
}

void TankPlayer::OnTriggerEnter(const Contact& contact) {
  Object& other = *contact.other;
  // Keeps a box or flag that has just been taken from being taken again.
  if (!other.IsActive() || other.IsDoomed()) return;
  // Asked only after the tag has matched, since it requires a FlagIdScript on the other object.
  const auto isOwn = [&] { return other.Require<FlagIdScript>().MyID == TeamID(); };
  if (other.HasTag(TankTags::kBox)) {
    Bonus->PickUp();
    Effects::Poof(other.Position(), kWhite, 0.5f);
    PlaySound("fx/pickup", 0.5f);
    other.Destroy();
  } else if (other.HasTag(TankTags::kMoney) && !isOwn()) {
    TakeFlag(other);
  } else if (other.HasTag(TankTags::kCar) && IsHaveFlag() && isOwn()) {
    Captured(*this);
  }
}

void TankPlayer::TakeFlag(Object& flag) {
  PlaySound("tank/flag");
  Effects::Sparkle(flag.Position(), ColorOf(Other(TeamOf(Owner))));
  Effects::Ring(flag.Position(), 1.6f);
  flag.SetActive(false);
  MyFlag->SetActive(true);
}

void TankPlayer::TakeHit(const std::string& shellName, int shellTeamId) {
  if (shellTeamId == TeamID()) return;
  // Noted before DestroyTank, so that listeners to Destroyed can read it. A hit that the shield
  // stops is noted too.
  other_name_ = shellName;
  DestroyTank();
}

void TankPlayer::DestroyTank() {
  if (Bonus->BonusNum() == TankBonus::Kind::Shield) return;
  ShakeCamera();
  // A second hit on a destroyed tank still shakes the camera but does nothing more.
  if (std::exchange(is_death_, true)) return;

  if (MyFlag) MyFlag->SetActive(false);
  Self().GetInChildren<PlayerParticlesEffect>()->DeactivateParticle();
  const Vec2 position = Self().Position();
  Scene::Current().Spawn([this](Object& wreck) { BuildWreck(wreck, MyTank->Model().wreck); }, position,
                         Self().Rotation());
  Effects::Explosion(position, 1.15f);
  Effects::Shards(position, {ColorOf(Owner), Mix(ColorOf(Owner), kInk, 0.4f)});
  PlaySound("fx/explosion", 0.8f);
  // Comes last, because a listener may switch the tank off. By now IsDeath() is true and
  // IsHaveFlag() false.
  Destroyed(*this);
}

void TankPlayer::Revive(Vec2 position) {
  is_death_ = false;
  Bonus->Reset();
  // Moved before it is switched on, so that it doesn't show up where it was destroyed. The trail
  // is cleared afterwards, or it would stretch across the field from there.
  body_->Teleport(position);
  Self().SetActive(true);
  if (Trails) Trails->Require<Trail>().Clear();
  PlaySound("fx/teleport", 0.5f);
}

}  // namespace tumbrelin
