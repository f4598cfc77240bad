#include "minigames/elimination/rocket/rocket_player.h"

#include <fmt/format.h>

#include "core/minigame/game_camera.h"
#include "core/session/palette.h"
#include "minigames/elimination/rocket/ammo_script.h"
#include "minigames/elimination/rocket/box_script.h"
#include "minigames/elimination/rocket/rocket_game_controller.h"
#include "minigames/elimination/rocket/rocket_layers.h"
#include "minigames/elimination/rocket/rocket_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/thrown_figure.h"

namespace tumbrelin {
namespace {

// The shares of `MoveSpeed` between which a chasing bot's pace is drawn.
constexpr float kChaseFigureLeast = 0.5f, kChaseFigureMost = 0.6f;
constexpr float kChasePickUpLeast = 0.6f, kChasePickUpMost = 0.7f;
constexpr float kChaseTurn = 0.5f;  ///< Of the angle to its target that a chasing bot turns through in a step.
/// A bot that chases a figure comes no nearer than this, in units: near enough not to miss one that stands, far
/// enough not to be rammed.
constexpr float kStandOff = 2;
/// A bot keeps this far from a lit TNT, in units, and does not walk into boxes nearer than the other.
constexpr float kTntFear = 2.8f, kBoxShy = 1.1f;
/// A bot holds its fire while a box that bursts is nearer than this ahead, in units, or a wall that would send the
/// rocket straight back is nearer than the other.
constexpr float kClearShot = 2.2f, kWallTooNear = 1.3f;
constexpr float kAimTurn = 12;  ///< Of the angle to its target that an ice bot turns through in a second, aiming.
constexpr float kOnTarget = 8;  ///< Degrees off its target within which a bot lets fly.
/// Seconds for which a bot waits for a clear shot before it steps aside for a better one.
constexpr float kBlockedFor = 0.8f;

/// A box that goes off with a blast when it is struck, at once or after its fuse.
bool IsBursting(const Object& object) {
  const auto* box = object.GetInParents<BoxScript>();
  return box && box->Bursts;
}

const Color kHealthGreen = Color::Hex(0x7cf08a);

Object* Sensed(const Ref<GameObjectSens>& sensor) {
  // The sensor looks only every few frames, and what it saw may have gone since.
  if (!sensor || !sensor->Puck || !sensor->Puck->IsActive()) return nullptr;
  return &*sensor->Puck;
}

}  // namespace

void RocketPlayer::OnCreated() {
  Walker::OnCreated();
  if (IsAIPlayer) NeedTimer = Random().Float(kAimLeast, kAimMost);
}

void RocketPlayer::OnStart() {
  if (IsAIPlayer && IsLevelice) PlayerPoints = WayPoints;
  SetHealthBar();
}

bool RocketPlayer::CanBeHurt() const { return !dead_ && !RoundController::Current().IsGameOver(); }

void RocketPlayer::OnStep() {
  Walker::OnStep();
  if (IsAIPlayer && (!IsMove || dead_)) StopAgent();
}

void RocketPlayer::OnFrame() {
  Walker::OnFrame();
  Health = std::clamp(Health, 0.f, kFullHealth);
  if (CheckRocket) CheckRocket->CheckLayers = RocketLayers | (Health <= kBadlyHurt ? HealthLayers : 0);
  if (isShoot) BotShooting();
  if (IsLevelice) std::erase_if(PlayerPoints, [](const Ref<Object>& point) { return !point; });
}

// A stick pushed exactly along one axis does not arm a shot; the keys never do that.
void RocketPlayer::Arm() {
  const Vec2 tilt = StickTilt();
  if (IsHaveRocket && tilt.x != 0 && tilt.y != 0) IsClick = true;
}

void RocketPlayer::OnRelease() {
  if (dead_) return;
  Fire();
  CallAfter(kShotDelay, &RocketPlayer::Shooting);
}

void RocketPlayer::Fire() {
  MyRocket->SetActive(false);
  Look->Anim().Restart(FigureClips::kSwing);
  PlaySound("rocket/launch", 0.7f, RandomLook().Float(0.95f, 1.05f));
}

void RocketPlayer::Shooting() {
  // A figure knocked down meanwhile has lost its rocket.
  if (!IsHaveRocket || dead_) return;
  IsHaveRocket = false;
  Scene::Current().Spawn(RocketPrefab, MyRocket->Position(), MyRocket->Rotation()).SetName("Rocket" + Self().Name());
}

void RocketPlayer::BotShooting() {
  if (!IsMove || dead_ || !IsHaveRocket) {
    isShoot = false;
    blocked_ = 0;
    return;
  }
  ShootTimer += Time::Delta();
  if (ShootTimer < NeedTimer) return;
  if (!IsClearAhead()) {
    if (blocked_ == 0) side_ = Random().Sign();
    blocked_ += Time::Delta();
    return;
  }
  blocked_ = 0;
  if (!IsOnTarget()) return;
  Fire();
  Player = nullptr;
  Rocket = nullptr;
  Scene::Current().Spawn(RocketPrefab, MyRocket->Position(), MyRocket->Rotation()).SetName("Rocket" + Self().Name());
  ShootTimer = 0;
  IsHaveRocket = false;
  NeedTimer = Random().Float(kAimLeast, kAimMost);
  isShoot = false;
  blocked_ = 0;
}

bool RocketPlayer::IsClearAhead() const {
  const std::optional<RayHit> box =
      Physics::Raycast(Self().Position(), Heading(), kClearShot, {.layers = MaskOf(RocketLayers::kBoxes)});
  const std::optional<RayHit> wall =
      Physics::Raycast(Self().Position(), Heading(), kWallTooNear, {.layers = MaskOf(0), .triggers = false});
  return !(box && IsBursting(*box->object)) && !(wall && wall->object->HasTag(RocketTags::kGround));
}

bool RocketPlayer::IsOnTarget() const {
  if (!Player || !Player->IsActive()) return true;
  const Vec2 way = Player->Position() - Self().Position();
  return std::abs(DeltaAngle(Self().Rotation(), AngleOf(way))) < kOnTarget;
}

void RocketPlayer::Think() {
  if (dead_ || FleeLitTnt() || StepAside()) return;
  IsLevelice ? SmartSensor() : Sensors();
}

bool RocketPlayer::StepAside() {
  if (!isShoot || blocked_ < kBlockedFor || !Player) return false;
  const Vec2 way = Normalized(Player->Position() - Self().Position());
  const Vec2 aside = Vec2(-way.y, way.x) * side_;
  if (IsLevelice) {
    PathScript->GoTo(Self().Position() + aside * kStandOff);
    PathScript->SetEnabled(true);
    ResetTarget = false;
  } else {
    Self().Move(aside * (kChaseFigureLeast * MoveSpeed * Time::Delta()));
  }
  TurnTowards(way, kAimTurn);
  Pace();
  return true;
}

bool RocketPlayer::FleeLitTnt() {
  const Vec2 at = Self().Position();
  for (const Ref<Object>& box : Scene::Current().FindAllWithTag(RocketTags::kButton)) {
    const auto* script = box->Get<BoxScript>();
    if (!script || !script->IsLit() || Distance(box->Position(), at) > kTntFear) continue;
    const Vec2 away = Normalized(at - box->Position());
    if (IsLevelice) {
      PathScript->GoTo(at + away * kTntFear);
      PathScript->SetEnabled(true);
      ResetTarget = false;
      Pace();
    } else {
      Walk(away);
    }
    return true;
  }
  return false;
}

void RocketPlayer::Sensors() {
  if (IsHaveRocket) {
    Player = Sensed(CheckPlayer);
    if (Player) {
      FindPlayerTimer += Time::Delta();
      if (FindPlayerTimer >= kSeeFigure) {
        isShoot = true;
        return Chase(*Player, kChaseFigureLeast, kChaseFigureMost, kStandOff);
      }
    }
    return Roam();
  }
  Rocket = Sensed(CheckRocket);
  FindPlayerTimer = 0;
  if (Rocket) {
    lookTimer += Time::Delta();
    if (lookTimer >= kSeePickUp) return Chase(*Rocket, kChasePickUpLeast, kChasePickUpMost, 0);
  }
  Roam();
}

void RocketPlayer::Chase(const Object& target, float least, float most, float standOff) {
  const float a = Random().Float(least, most), b = Random().Float(least, most);
  const float speed = MoveSpeed * Random().Float(std::min(a, b), std::max(a, b));
  const Vec2 way = target.Position() - Self().Position();
  if (way != Vec2(0)) Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(way), kChaseTurn));
  const float gap = Length(way) - standOff;
  if (gap < 0) {
    // Too near to fire safely: it backs off, still facing its target.
    Self().Move(ClampLength(-way, std::min(-gap, speed * Time::Delta())));
    return Pace();
  }
  // Round a box that bursts, not into it.
  const float clear = std::min(kBoxShy, Length(way));
  const std::optional<RayHit> box =
      Physics::Raycast(Self().Position(), way, clear, {.layers = MaskOf(RocketLayers::kBoxes)});
  if (box && IsBursting(*box->object)) return Roam();
  Self().Move(ClampLength(way, std::min(gap, speed * Time::Delta())));
  Pace();
}

void RocketPlayer::SmartSensor() {
  if (IsHaveRocket) {
    Player = Sensed(CheckPlayer);
    if (Player) {
      FindPlayerTimer += Time::Delta();
      if (FindPlayerTimer >= kSeeFigure) {
        isShoot = true;
        const Vec2 way = Player->Position() - Self().Position();
        // Up to a few steps off, and then it stands and aims.
        if (Length(way) > kStandOff) {
          GoFor(Player);
        } else {
          PathScript->Stop();
        }
        TurnTowards(way, kAimTurn);
      } else {
        ResetTarget ? GoWalk() : PickWaypoint();
      }
    } else {
      FindPlayerTimer = 0;
      ResetTarget ? GoWalk() : PickWaypoint();
    }
  } else {
    Rocket = Sensed(CheckRocket);
    FindPlayerTimer = 0;
    if (Rocket) {
      GoFor(Rocket);
    } else {
      ResetTarget ? GoWalk() : PickWaypoint();
    }
  }
  PathScript->SetEnabled(true);
  if (PathScript->Velocity() == Vec2(0)) return;
  Pace();
  if (!isShoot) TurnTowards(PathScript->Velocity(), TurnRate);
}

void RocketPlayer::GoFor(const Ref<Object>& target) {
  PathScript->Target = target;
  ResetTarget = false;
}

void RocketPlayer::PickWaypoint() {
  if (PlayerPoints.empty()) return;
  Target = Random().Pick(PlayerPoints);
  PathScript->Target = Target;
  ResetTarget = true;
  GoWalk();
}

void RocketPlayer::GoWalk() {
  if (Target && Distance(Self().Position(), Target->Position()) > kWaypointReach) {
    PathScript->Target = Target;
    return;
  }
  if (PlayerPoints.empty()) return;
  Target = Random().Pick(PlayerPoints);
  PathScript->Target = Target;
}

void RocketPlayer::StopAgent() {
  if (!PathScript) return;
  PathScript->Stop();
  PathScript->SetEnabled(false);
}

void RocketPlayer::OnContactEnter(const Contact& contact) {
  if (!IsMove || dead_) return;
  if (contact.other->HasTag(RocketTags::kButton)) {
    if (auto* box = contact.other->GetInParents<BoxScript>()) box->RemoveMushroom();
  } else if (contact.other->HasTag(RocketTags::kRocket)) {
    TakePickUp(*contact.other);
  }
}

void RocketPlayer::TakePickUp(Object& pickUp) {
  auto* ammo = pickUp.GetInParents<AmmoScript>();
  if (!ammo) return;
  if (!IsHaveRocket) {
    MyRocket->SetActive(true);
    IsHaveRocket = true;
    Tween::Punch(*MyRocket, 0.3f, 0.3f);
  }
  ammo->RemoveMushroom();
  PlaySound("rocket/pickup", 0.6f);
}

void RocketPlayer::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(RocketTags::kFinish)) {
    Hurt(kBlastDamage, contact.other->Position());
  } else if (contact.other->HasTag(RocketTags::kPlane) && CanBeHurt()) {
    Health += kHealthGain;
    SetHealthBar();
    if (auto* ammo = contact.other->GetInParents<AmmoScript>()) ammo->RemoveMushroom();
    PlaySound("rocket/health", 0.6f);
    Effects::Sparkle(Self().Position(), kHealthGreen);
    Effects::RisingText(Self().Position() + Vec2(0, 1.2f), fmt::format("+{}", static_cast<int>(kHealthGain)),
                        kHealthGreen, 0.8f);
  }
}

void RocketPlayer::TakeDamage() { Hurt(kRocketDamage, Self().Position()); }

void RocketPlayer::Hurt(float damage, Vec2 from) {
  // Out once, however many hazards reach it in one step; and once the round is over nothing hurts.
  if (!CanBeHurt() || !Self().IsActive()) return;
  Health -= damage;
  SetHealthBar();
  const Vec2 at = Self().Position();
  Effects::Hit(Lerp(at, from, 0.3f) + Vec2(0, 0.5f), 0.8f);
  Effects::RisingText(at + Vec2(0, 1.2f), fmt::format("-{}", static_cast<int>(damage)), ColorOf(Owner));
  if (HealthLine) Tween::Punch(*HealthLine, 0.12f, 0.25f);
  if (Health > 0) {
    DisableRocket();
  } else {
    Die();
  }
}

void RocketPlayer::Die() {
  dead_ = true;
  Health = 0;
  SetHealthBar();
  const Vec2 at = Self().Position();
  if (DeathPrefab) Scene::Current().Spawn(DeathPrefab, at);
  ThrowOutFigure(at, Owner, true);
  PlaySound("round/out", 0.6f);
  ShakeCamera(0.3f);
  RoundController::Current<RocketGameController>().AddName(Owner);
  Self().Destroy();
}

void RocketPlayer::WaterDeath() {
  if (!CanBeHurt()) return;
  dead_ = true;
  Health = 0;
  SetHealthBar();
  StopAgent();
  Look->Anim().Play(FigureClips::kFlail);
  RoundController::Current<RocketGameController>().AddName(Owner);
}

void RocketPlayer::DisableRocket() {
  IsHaveRocket = false;
  IsClick = false;
  MyRocket->SetActive(false);
  if (IsAIPlayer) {
    Player = nullptr;
    Rocket = nullptr;
    ShootTimer = 0;
    isShoot = false;
  }
  HitControllerObject->StickmanHitMoney();
}

void RocketPlayer::SetHealthBar() {
  if (HealthBar) HealthBar->Require<Image>().Fill = std::clamp(Health / kFullHealth, 0.f, 1.f);
}

void RocketPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  isShoot = false;
  StopAgent();
}

}  // namespace tumbrelin
