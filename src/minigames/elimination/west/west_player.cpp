/*
 * Runs a gunslinger round the centre, whether a button or a bot steers it. OnFrame moves it along
 * the ring and times shots and reloads, while OnStep lets a bot dodge, look for targets and turn
 * after a random while. Player and bot both act through ChangeSpeed and Fire, so the same
 * direction, clip and shot timer rule them. IsMove gates the running and the turning, and
 * DestroyPlayer reports the seat to the round before the object goes.
 */
#include "minigames/elimination/west/west_player.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/game_camera.h"
#include "economy/customization/worn_effect.h"
#include "minigames/elimination/west/pistol_boolet_script.h"
#include "minigames/elimination/west/west_game_controller.h"
#include "minigames/elimination/west/west_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

// A press in the frame in which a wait runs out counts, whatever the rounding of the time summed up so far.
constexpr float kSlack = Time::kFrame / 2;

constexpr float kProbeSpread = 10;            // degrees, of a bot's side rays
constexpr float kFirstWait[] = {1.5f, 2.5f};  // seconds, before a bot first looks
// A little more than the two radii added up, 0.45 and 0.09, so a bot also counts a near miss.
constexpr float kHitReach = 0.62f;            // units between a bullet and a gunslinger's middle that count as a hit
constexpr float kJudgeStep = 1.f / 30;        // seconds

}  // namespace

void WestPlayer::OnCreated() { RandomSpeed = Random().Int(0, 1); }

void WestPlayer::OnStart() {
  body_ = Self().Require<Body>();
  if (!IsAIPlayer) return;
  spawnWait = Random().Float(kFirstWait[0], kFirstWait[1]);
  turn_wait_ = Random().Float(MinTurnWait, MaxTurnWait);
}

void WestPlayer::OnPlayStarted() {
  Shoottimer = 0;
  BulletCount_ = kClip;
  ChangeSpeed();
}

// RandomSpeed holds the next way: 0 runs counter-clockwise and leaves 1, and 1 runs clockwise and
// leaves 0. The random value from OnCreated thus settles the first direction, and later calls
// alternate.
void WestPlayer::ChangeSpeed() {
  if (!IsMove) return;
  if (RandomSpeed <= 0) {
    target = Speed;
    ++RandomSpeed;
  } else {
    target = -Speed;
    RandomSpeed = 0;
  }
  // Counter-clockwise is to the right of facing the centre.
  Running->SetLocalRotation(target > 0 ? -90 : 90);
  Tween::Punch(Look->Self(), {0.15f, -0.1f}, 0.2f);
  Effects::Dust(Self().Position() + Vec2(0, -0.55f));
  footsteps_.Rest();
}

void WestPlayer::PressButton() {
  if (IsAIPlayer || !Self().IsActive() || !IsMove) return;
  // The turn does not depend on the shot: it happens even when the clip is empty or the wait
  // between shots is not over.
  ChangeSpeed();
  Fire();
}

void WestPlayer::Fire() {
  if (BulletCount_ == 0) return PlaySound("west/empty", 0.6f);
  if (Shoottimer + kSlack >= NeedTime) ShootAction();
}

void WestPlayer::ShootAction() {
  // One round of the clip pays for both bullets.
  --BulletCount_;
  for (int muzzle = 0; muzzle < 2; ++muzzle) {
    const Vec2 at = Self().World().Point(ShootTransform[muzzle]);
    Object& bullet = Scene::Current().Spawn(BooletPrefab, at, Self().Rotation());
    bullet.Require<PistolBooletScript>().IsSoundBoolet = muzzle == 0;
    Effects::Dust(at, kWhite.WithAlpha(0.8f));
  }
  PlaySound(RandomLook().Pick({"west/shoot1", "west/shoot2"}), 0.8f, RandomLook().Float(0.95f, 1.05f));
  Tween::Punch(*Guns, {-0.25f, 0.1f}, 0.15f);
  Shoottimer = 0;
  Bullets.ShowFirst(BulletCount_);
  // Starts the reload that OnFrame times. Until that ends the count stays 0, so Fire just clicks.
  if (BulletCount_ == 0 && !std::exchange(IsReloadSound, true)) PlaySound("west/reload", 0.7f);
}

void WestPlayer::OnFrame() {
  if (IsMove) {
    Shoottimer += Time::Delta();
    const Vec2 along = Rotated(Self().Position(), target * Time::Delta());
    // Setting the length anew keeps it on the ring even if a bump has pushed it off. At 50 degrees
    // a second and a radius of 3.15 it covers about 2.75 units a second.
    const Vec2 place = Normalized(along) * RingRadius;
    Self().SetPosition(place).SetRotation(AngleOf(-place));
    if (footsteps_.Walk(0.3f)) Effects::Dust(place + Vec2(0, -0.6f), kWhite.WithAlpha(0.5f));
  }
  // The timer adds up only while the flag is set, and it goes on when IsMove is false.
  if (IsReloadSound && (BulletTimer += Time::Delta()) + kSlack >= kReloadTime) {
    BulletCount_ = kClip;
    BulletTimer = 0;
    IsReloadSound = false;
    Bullets.ShowFirst(kClip);
  }
  Look->Anim().Play(won_ ? FigureClips::kCheer : IsMove ? FigureClips::kRun : FigureClips::kIdle);
}

void WestPlayer::OnStep() {
  // Only its running moves it: what a bump does is turn it back.
  body_->SetVelocity(Vec2(0));
  if (!IsAIPlayer || !IsMove) return;
  Dodge();
  Probe();
  WaitTimer += Time::Delta();
  if ((turn_wait_ -= Time::Delta()) > 0) return;
  turn_wait_ = Random().Float(MinTurnWait, MaxTurnWait);
  ChangeSpeed();
}

// WaitTimer starts over when a ray finds a target, not at each look, so a bot with nothing in
// sight keeps looking.
void WestPlayer::Probe() {
  if (WaitTimer < spawnWait) return;
  spawnWait = Random().Float(MinValue, MaxValue);
  const Vec2 origin = Self().Position() + Self().Right() * frontSensorPos.x + Self().Up() * frontSensorPos.y;
  const QueryFilter sight{.layers = ~MaskOf(PistolBooletScript::kLayer)};
  for (float turn : {0.f, kProbeSpread, -kProbeSpread}) {
    const auto hit = Physics::Raycast(origin, Rotated(Heading(), turn), Physics::kFar, sight);
    if (!hit) continue;
    const Object& seen = *hit->object;
    // The side rays, 10 degrees off, react to gunslingers alone. Cover counts only when it is
    // straight ahead.
    const bool reacts =
        seen.HasTag(kPlayerTag) ||
        (turn == 0 && (seen.HasTag(WestTags::kCover) || (!ColliderTeag.empty() && seen.HasTag(ColliderTeag))));
    if (!reacts) continue;
    WaitTimer = 0;
    // Half of the sightings come to nothing, yet they restart the wait as well.
    if (Random().Int(1, 2) == 2) return;
    ChangeSpeed();
    Fire();
  }
}

void WestPlayer::Dodge() {
  std::erase_if(judged_, [](const Ref<Object>& bullet) { return !bullet; });
  for (const Ref<Object>& bullet : Scene::Current().FindAllWithTag(PistolBooletScript::kTag)) {
    if (std::ranges::find(judged_, bullet) != judged_.end()) continue;
    const Vec2 velocity = bullet->Require<Body>().Velocity();
    if (velocity == Vec2(0)) continue;  // not yet launched
    // Noted before the odds are tried, so that a bullet is judged once. Trying again at each step
    // would make a dodge almost certain.
    judged_.push_back(bullet);
    if (!Random().Chance(DodgeOdds)) continue;
    const Vec2 at = bullet->Position();
    // It turns only if that leads out of the bullet's path. When both ways are hit, or neither, it
    // runs on.
    if (WouldBeHit(at, velocity, target) && !WouldBeHit(at, velocity, -target)) ChangeSpeed();
  }
}

bool WestPlayer::WouldBeHit(Vec2 bullet, Vec2 velocity, float speed) const {
  const Vec2 place = Self().Position();
  // At 10 units a second a bullet moves a third of a unit per step, about half the hit reach, so
  // it cannot leap over a gunslinger between two samples.
  for (float time = 0; time <= DodgeLookAhead; time += kJudgeStep) {
    if (Distance(bullet + velocity * time, Rotated(place, speed * time)) < kHitReach) return true;
  }
  return false;
}

void WestPlayer::OnContactEnter(const Contact&) { ChangeSpeed(); }

void WestPlayer::DestroyPlayer() {
  // Once the round is over, a bullet still in the air harms nobody.
  if (!is_live_ || !IsMove) return;
  // Cleared first, so that the second bullet of the same shot cannot report the seat again.
  is_live_ = false;
  Self().GetInChildren<PlayerParticlesEffect>()->DeactivateParticle();
  const Vec2 at = Self().Position();
  Effects::Hit(at + Vec2(0, 0.3f), 1.2f);
  Effects::Poof(at + Vec2(0, -0.4f), Color::Hex(0xf3e0c0), 1.2f);
  // The fallen figure is an object of its own, because this one is destroyed below.
  Scene::Current().Spawn(DeathStickmanPrefab, at);
  Bullets.Dim();
  PlaySound("west/hit", 0.9f);
  PlaySound("round/out", 0.6f);
  ShakeCamera(0.18f);
  RoundController::Current<WestGameController>().AddName(Owner);
  Self().Destroy();
}

void WestPlayer::OnRoundOver(bool won) {
  won_ = won;
  if (won) Effects::Confetti(Self().Position());
}

}  // namespace tumbrelin
