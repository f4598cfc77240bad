#include "minigames/aiming/plane/plane_game_player.h"

#include <algorithm>
#include <cmath>

#include "core/figure/figure_clips.h"
#include "core/minigame/object_poller.h"
#include "core/session/palette.h"
#include "minigames/aiming/plane/plane_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {
namespace {

constexpr float kRevving = 0.2f;  ///< Units a second above which the engine's pitch follows the speed.
/// Under the throttle the pitch is the speed over this, times a frame: at 60 frames a second, 6 units a second is 1.
constexpr float kPitchSpeed = 0.1f;
/// How far past straight up or down the nose must go before the plane rolls over, as a part of a turn's sine.
constexpr float kRollPast = 0.15f;
constexpr float kFlashTime = 0.06f;  // seconds

// After the end.
constexpr float kGlideSpeed = 2.2f;   // units a second
constexpr float kGlideRadius = 1.6f;  // units
constexpr float kGlideEase = 1.5f;    ///< The part of the way to the gliding speed that is closed in a second.
constexpr float kGlideTurn = 6;       ///< The part of the angle to its way that the nose closes in a second.

}  // namespace

float PlaneGamePlayer::EnginePitch(float pitch, float speed, bool throttle) {
  const float frame = Time::Delta();
  if (throttle) {
    pitch = speed > kRevving ? speed / kPitchSpeed * frame : 1;
  } else if (pitch >= 1) {
    // A plane at rest is back at its idle pitch at once, rather than by a division by its speed of 0.
    pitch = speed > 0 ? pitch - pitch / speed * frame : 1;
  }
  return std::isfinite(pitch) && pitch >= 1 ? pitch : 1;
}

void PlaneGamePlayer::OnCreated() {
  rb = Self().Require<Body>();
  if (!IsAIPlayer) return;
  steeringBasics = Self().Add<SteeringBasics>();
  steeringBasics->IsNotMyAI = true;
  steeringBasics->maxVelocity = Flight.Speed;
  steeringBasics->maxAcceleration = Flight.Acceleration;
  steeringBasics->turnSpeed = Flight.TurnRate;
}

void PlaneGamePlayer::OnStep() {
  if (gliding_) return GlideStep();
  if (IsAIPlayer) {
    if (IsMove) return BotStep();
    steeringBasics->IsSMove = false;
    steeringBasics->Steer(Vec2(0));
    return;
  }
  rb->SetVelocity(StickTilt() * MoveSpeed);
}

void PlaneGamePlayer::OnFrame() {
  VelocitySpeed = Length(rb->Velocity());
  if (gliding_) TurnTowards(rb->Velocity(), kGlideTurn);
  if (!IsAIPlayer) {
    const Vec2 stick = StickTilt();
    TurnTowards(stick, TurnRate);
    if (Throttle(stick) && Shoottimer >= ReloadTime) Fire();
    Source->Pitch = EnginePitch(Source->Pitch, VelocitySpeed, Throttle(stick));
  }
  if (IsMove) Shoottimer += Time::Delta();
}

void PlaneGamePlayer::OnLateFrame() {
  // Rolls over as the nose passes the vertical, and not back until it passes it again the other way.
  const float across = Heading().x;
  if (rolled_ ? across > kRollPast : across < -kRollPast) {
    rolled_ = !rolled_;
    Look->SetScale({1, rolled_ ? -1.f : 1.f});
  }
}

void PlaneGamePlayer::BotStep() {
  if (Shoottimer >= ReloadTime) Fire();
  steeringBasics->IsSMove = true;
  rethink_ -= Time::kStep;
  const bool lost = quarry_ && (!quarry_->IsActive() || !Flight.Sky.Contains(quarry_->Position()));
  if (rethink_ <= 0 || lost) PickQuarry();

  Vec2 goal = Flight.Sky.Centre();
  if (quarry_) {
    const Object& quarry = *quarry_;
    const Vec2 ahead = quarry.Require<Body>().Velocity() * Flight.LeadTime;
    goal = quarry.Position() + ahead;
  }
  goal = Flight.Sky.Clamp(goal);
  steeringBasics->Steer(steeringBasics->Seek(goal));
  steeringBasics->LookWhereYoureGoing();
}

void PlaneGamePlayer::PickQuarry() {
  rethink_ = Flight.RethinkEvery;
  quarry_ = nullptr;
  const Vec2 at = Self().Position();
  // One walk of the sky's tree finds the seats and every team's planes, each in tree order.
  std::vector<const Object*> chased;
  PerSeat<std::vector<Object*>> teams;
  Scene::Current().FindIf([&](Object& object) {
    if (object.HasTag(kPlayerTag)) {
      const auto* other = object.Get<PlaneGamePlayer>();
      if (other && other != this && other->Quarry()) chased.push_back(other->Quarry());
    } else if (const std::optional<Seat> team = PlaneTags::SeatOfTeam(object.Tag())) {
      teams[*team].push_back(&object);
    }
    return false;
  });
  float best = 0;
  for (Seat seat : kSeats) {
    const std::string_view team = PlaneTags::TeamTagOf(seat);
    if (team == BooletTag) continue;
    for (Object* plane : teams[seat]) {
      if (!Flight.Sky.Contains(plane->Position())) continue;
      if (Dot(plane->Position() - Flight.Sky.min, plane->Right()) < Flight.LetGo) continue;
      // Nearest first, but one that is still to come along is worth a chase more than one that has gone past.
      const Vec2 to = plane->Position() - at;
      float cost = Length(to) + (Dot(to, Heading()) < 0 ? Flight.GonePast : 0);
      cost += Flight.Crowded * static_cast<float>(std::ranges::count(chased, plane));
      if (!quarry_ || cost < best) {
        quarry_ = plane;
        best = cost;
      }
    }
  }
}

void PlaneGamePlayer::Fire() {
  Shoottimer = 0;
  const Vec2 muzzle = BooletTransform1->Position();
  Object* bullet = ObjectPoller::Instance().SpawnFromPool(PlaneTags::kBoolet, muzzle, Self().Rotation());
  if (!bullet) return;
  bullet->SetTag(BooletTag);
  bullet->At("Look").Require<SpriteRenderer>().Paint = ColorOf(Owner);
  const float volume = IsAIPlayer ? 0.12f : 0.3f;
  PlaySound(RandomLook().Pick(ShootSounds), volume, RandomLook().Float(0.92f, 1.08f));
  MuzzleFlash->SetActive(true);
  CallAfter(kFlashTime, [this] { MuzzleFlash->SetActive(false); });
}

void PlaneGamePlayer::StartGlide() {
  gliding_ = true;
  glide_speed_ = Length(rb->Velocity());
  // Bends the way that keeps it nearer the middle of the sky, about a centre beside it, so that it goes on smoothly
  // from the way it was heading.
  const Vec2 at = Self().Position();
  const Vec2 ahead = Heading();
  glide_turn_ = Cross(ahead, Flight.Sky.Centre() - at) >= 0 ? 1.f : -1.f;
  const Vec2 side = glide_turn_ * Vec2(-ahead.y, ahead.x);
  const Bounds room{glm::min(Flight.Sky.min + Vec2(kGlideRadius), Flight.Sky.Centre()),
                    glm::max(Flight.Sky.max - Vec2(kGlideRadius), Flight.Sky.Centre())};
  glide_centre_ = room.Clamp(at + side * kGlideRadius);
}

void PlaneGamePlayer::GlideStep() {
  const Vec2 from = Self().Position() - glide_centre_;
  const float away = Length(from);
  const Vec2 out = away > 0 ? from / away : -Vec2(-Heading().y, Heading().x) * glide_turn_;
  // Along the circle, and back onto it when off it.
  const Vec2 along = glide_turn_ * Vec2(-out.y, out.x);
  const Vec2 way = Normalized(along + out * ((kGlideRadius - away) / kGlideRadius));
  glide_speed_ += (kGlideSpeed - glide_speed_) * std::min(1.f, kGlideEase * Time::kStep);
  rb->SetVelocity(way * glide_speed_);
}

void PlaneGamePlayer::OnRoundOver(bool won) {
  StartGlide();
  Source->Pitch = 1;
  Pilot->Anim().Play(won ? FigureClips::kCheer : FigureClips::kSulk);
  if (won) Effects::Confetti(Self().Position());
}

}  // namespace tumbrelin
