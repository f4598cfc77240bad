#include "minigames/racing/bumper/ball_player_script.h"

#include <limits>

#include "minigames/kit/effects.h"
#include "minigames/racing/bumper/bumper_tags.h"
#include "minigames/racing/bumper/light_ball.h"

namespace tumbrelin {
namespace {

constexpr float kTilt = 4;                     // degrees the car leans as it turns
constexpr float kBotSpeedShare[] = {0.5f, 1};  // of `Speed`, drawn anew every step
constexpr float kNeverCrosses = 1000;          // seconds: how soon a ball going away is taken to come

}  // namespace

void BallPlayerscript::OnStart() {
  // The rail runs along the car's own heading, so that it follows the car wherever the side switch seats it.
  // A human's car waits at one end of its rail, `MaxPosition`, so that its first press sets it across the goal; which
  // end is drawn, so that neither neighbour always faces the open half of a goal nobody defends.
  if (!IsAIPlayer) way_ = Random().Sign();
  const Vec2 centre = Self().Position(), reach = Self().Right() * (way_ * RailHalfLength);
  MinPosition_ = centre - reach;
  MaxPosition_ = centre + reach;
  const Vec2 low = glm::min(MinPosition_, MaxPosition_), high = glm::max(MinPosition_, MaxPosition_);
  playerBoundary = {.Up = high.y, .Down = low.y, .Left = low.x, .Right = high.x};
  if (!IsAIPlayer) Self().SetPosition(MaxPosition_);
  // The car faces along its rail, with its goal behind it.
  if (Sense) Sense->Self().SetPosition(centre - Self().Up() * GoalDistance);
}

void BallPlayerscript::PressButton() {
  if (IsAIPlayer || !Self().IsActive()) return;
  IsStart_ = true;
  const bool back = RandomSpeed <= 0;
  RandomSpeed = back ? RandomSpeed + 1 : 0;
  curSpeed = back ? -Speed : Speed;
  CarObject->SetLocalRotation(back == (way_ > 0) ? kTilt : -kTilt);
  PlaySound("bumper/turn", 0.35f, RandomLook().Float(0.9f, 1.1f));
  Effects::Dust(Self().Position() - Self().Right() * (curSpeed * way_ > 0 ? 0.6f : -0.6f));
}

void BallPlayerscript::OnStep() {
  if (IsAIPlayer) {
    StepBot();
  } else {
    StepHuman();
  }
}

void BallPlayerscript::StepHuman() {
  // Once going, it goes whatever the state of play, until a rail end.
  if (!IsStart_) return;
  Self().SetPosition(OnRail(Self().Position() + Self().Right() * (way_ * curSpeed * Time::kStep)));
}

void BallPlayerscript::StepBot() {
  if (!IsMove || !Sense) return;
  const std::optional<Vec2> seen = Threat();
  if (!seen) return;
  const float speed = Random().Float(Speed * Random().Float(kBotSpeedShare[0], kBotSpeedShare[1]), Speed);
  const Vec2 target = OnRail(playerBoundary.Clamp(*seen) + Self().Right() * aimOffset_);
  const Vec2 here = Self().Position(), way = target - here;
  const float step = speed * Time::kStep, distance = Length(way);
  Self().SetPosition(distance <= step ? target : here + way * (step / distance));
}

std::optional<Vec2> BallPlayerscript::Threat() {
  // Of the balls in sight, the one that will reach the rail first is met where it will cross; with none coming, the
  // nearest is followed where it is. A ball already level with the car is let go: the car
  // could only knock it into its own goal.
  Physics::OverlapCircle(Sense->Self().Position(), Sense->checkRadius, {.layers = Sense->CheckLayers}, seen_);
  const Vec2 here = Self().Position(), in = Self().Up();
  const Body* best = nullptr;
  Vec2 meet{0};
  float soonest = std::numeric_limits<float>::infinity();
  for (const Collider* collider : seen_) {
    const Body* ball = collider->Self().Get<Body>();
    if (!ball) continue;
    const Vec2 at = ball->Self().Position(), velocity = ball->Velocity();
    const float gap = Dot(at - here, in), closing = -Dot(velocity, in);
    if (gap <= 0) continue;
    // A ball going away counts as coming only after every ball on its way in.
    const float when = closing > 0 ? gap / closing : kNeverCrosses + gap;
    if (when >= soonest) continue;
    soonest = when;
    best = ball;
    meet = closing > 0 ? at + velocity * (gap / closing) : at;
  }
  if (!best) return std::nullopt;
  // Each new ball is met a little off the middle of the car, and so sent off at an angle of its own.
  if (best != aimed_.Get()) {
    aimed_ = *best;
    aimOffset_ = Random().Float(-Aim, Aim);
  }
  return meet;
}

Vec2 BallPlayerscript::OnRail(Vec2 point) const {
  const Vec2 rail = MaxPosition_ - MinPosition_;
  const float along = glm::clamp(Dot(point - MinPosition_, rail) / Dot(rail, rail), 0.f, 1.f);
  return MinPosition_ + rail * along;
}

void BallPlayerscript::OnContactEnter(const Contact& contact) {
  if (!contact.other->HasTag(BumperTags::kRoad)) return;
  LightBall* ball = contact.other->Get<LightBall>();
  if (!ball || ball->IsFinish) return;
  // The ball remembers its last toucher by its name.
  ball->Self().SetName(Self().Name());
  ball->PlayerKey = Owner;
  ball->GetColor();
}

void BallPlayerscript::OnRoundOver(bool won) {
  if (won) Effects::Confetti(Self().Position());
}

}  // namespace tumbrelin
