/*
 * Moves a player on foot and keeps its figure in tune with what it does. Each step clears the
 * gait, lets the stick or Think choose a move, then picks steps, dust and clip from the gait that
 * results. Frames are used apart from that to notice a human letting go of the stick. EquipWalker
 * has to run before steps or stuns, which use Look and StunStars unchecked.
 */
#include "minigames/kit/walker.h"

#include "core/minigame/bots/flocking_unit.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kRoamingPace = 0.7f;  // of `MoveSpeed`
constexpr float kBotStepVolume = 0.2f, kHumanStepVolume = 0.45f;

}  // namespace

void EquipWalker(Walker& walker, Seat seat, float radius) {
  constexpr float kDrag = 8;  // A shove dies away within a few paces.
  constexpr Vec2 kAboveHead{0, 1.55f};
  Object& object = walker.Self().With<Body>(BodySettings{.drag = kDrag, .freezeRotation = true});
  object.Add<Collider>(ColliderShape::Circle(radius)).SetFriction(0);
  walker.Look = AddSeatFigure(object, seat, {0, -0.1f});
  walker.StunStars = Effects::AddDizzyStars(walker.Look->Self(), kAboveHead);
}

// Sight, speed and turn rate are copied into the bot's parts here, so they have to be set earlier.
// A later change of MoveSpeed does not reach roaming.
void Walker::OnCreated() {
  if (!IsAIPlayer) return;
  if (SightLayers != 0) {
    sensor_ = Self().Add<GameObjectSens>();
    sensor_->CheckLayers = SightLayers;
    sensor_->checkRadius = SightRadius;
    sensor_->IgnoreOwnBody = true;
  }
  steering_ = Self().Add<SteeringBasics>();
  steering_->IsNotMyAI = true;
  steering_->maxVelocity = kRoamingPace * MoveSpeed;
  steering_->maxAcceleration = 40;  // enough to beat the body's drag
  steering_->turnSpeed = TurnRate;
  steering_->IsSMove = true;
  Self().Add<FlockingUnit>().SetEnabled(false);
}

void Walker::OnStep() {
  // A gait lasts one step, so Think has to choose its move again every time.
  gait_ = Gait::Standing;
  if (IsFree()) IsLed() ? Think() : Walk(StickTilt());
  // Switched off rather than told to stand, which would also cancel any shove.
  if (steering_) Self().Require<FlockingUnit>().SetEnabled(gait_ == Gait::Roaming);
  ShowGait();
}

void Walker::OnFrame() {
  if (!ActsOnRelease || IsAIPlayer) return;
  const Vec2 tilt = StickTilt();
  if (tilt != Vec2(0)) {
    if (IsFree()) {
      Arm();
      last_tilt_ = tilt;
    }
    return;
  }
  // Disarm comes first on purpose: letting go while stunned or busy still clears the flag, and no
  // act follows later.
  if (!Disarm() || !IsFree()) return;
  // The act goes where the stick last pointed, even if the figure had not quite turned there.
  Aim(last_tilt_);
  OnRelease();
}

void Walker::Walk(Vec2 tilt) { Stride(tilt * MoveSpeed * Time::Delta()); }

// At 3.5 units a second and a step of 0.02 the reach is 0.07, so a place 0.05 away is met exactly,
// not overshot.
void Walker::WalkTo(Vec2 place, float speed) { Stride(ClampLength(place - Self().Position(), speed * Time::Delta())); }

void Walker::Stride(Vec2 way) {
  if (way == Vec2(0)) return;
  gait_ = Gait::Walking;
  Self().Move(way);
  TurnTowards(way, TurnRate);
}

Object* Walker::Target() const {
  // The sensor looks only every few frames, and what it saw may have gone back to its pool since.
  if (!sensor_ || !sensor_->Puck || !sensor_->Puck->IsActive()) return nullptr;
  return &*sensor_->Puck;
}

void Walker::ShowGait() {
  const bool moving = gait_ != Gait::Standing;
  if (!moving) {
    Steps.Rest();
  } else if (Steps.Walk(IsAIPlayer ? kBotStepVolume : kHumanStepVolume)) {
    Effects::Dust(Look->Self().Position(), DustColor);
  }
  if (IsStunned()) {
    Look->Anim().Play(DizzyClip);
  } else if (!IsBusy()) {
    // Once the round is over the cheer or sulk wins over running and idling, but a stun or a busy
    // game still comes before it.
    Look->Anim().Play(!ending_.empty() ? ending_ : moving ? RunClip : IdleClip);
  }
}

bool Walker::Stun(float seconds) {
  if (!IsMove || IsStunned()) return false;
  stun_ = CallAfter(seconds, [this] { StunStars->SetActive(false); });
  StunStars->SetActive(true);
  Look->Anim().Play(DizzyClip);
  Tween::Punch(Look->Self(), {0.35f, -0.4f}, 0.45f);
  PlaySound("fx/dizzy", 0.7f);
  return true;
}

Vec2 Walker::AwayFrom(std::span<const Vec2> threats, float sight, const Bounds& field, float fenceMargin) const {
  constexpr float kFencePush = 1.5f;
  const Vec2 place = Self().Position();
  Vec2 away{0};
  for (Vec2 threat : threats) {
    const Vec2 from = place - threat;
    const float distance = Length(from);
    // With a sight of 4, a threat at 1 pushes with 0.75 and one at 3 with 0.25. A threat on the
    // very same spot is left out, as it gives no direction and would divide by zero.
    if (distance < sight && distance > 0) away += from / distance * ((sight - distance) / sight);
  }
  // Leaving here keeps the fence from pushing a walker that has nothing to run from.
  if (away == Vec2(0)) return away;
  // With a margin of 2, a gap of 0.5 gives 0.75, and 1.125 after kFencePush. Opposite fences push
  // in opposite directions.
  const auto fence = [&](float gap) { return gap < fenceMargin ? (fenceMargin - gap) / fenceMargin : 0.f; };
  return away + Vec2(fence(place.x - field.min.x) - fence(field.max.x - place.x),
                     fence(place.y - field.min.y) - fence(field.max.y - place.y)) *
                    kFencePush;
}

}  // namespace tumbrelin
