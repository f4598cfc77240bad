#include "minigames/racing/bumper/ball_player_script.h"

#include "minigames/kit/effects.h"
#include "minigames/racing/bumper/bumper_tags.h"
#include "minigames/racing/bumper/light_ball.h"

namespace tumbrelin {
namespace {

constexpr float kTilt = 4;                     // degrees the car leans as it turns
constexpr float kBotSpeedShare[] = {0.5f, 1};  // of `Speed`, drawn anew every step

}  // namespace

void BallPlayerscript::OnStart() {
  // The rail runs along the car's own heading, so that it follows the car wherever the side switch seats it.
  const Vec2 centre = Self().Position(), reach = Self().Right() * RailHalfLength;
  MinPosition_ = centre - reach;
  MaxPosition_ = centre + reach;
  const Vec2 low = glm::min(MinPosition_, MaxPosition_), high = glm::max(MinPosition_, MaxPosition_);
  playerBoundary = {.Up = high.y, .Down = low.y, .Left = low.x, .Right = high.x};
  // A human's car waits at one end of its rail, so that its first press sets it across the goal.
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
  CarObject->SetLocalRotation(back ? kTilt : -kTilt);
  PlaySound("bumper/turn", 0.35f, RandomLook().Float(0.9f, 1.1f));
  Effects::Dust(Self().Position() - Self().Right() * (curSpeed > 0 ? 0.6f : -0.6f));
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
  Self().SetPosition(OnRail(Self().Position() + Self().Right() * (curSpeed * Time::kStep)));
}

void BallPlayerscript::StepBot() {
  if (!IsMove || !Sense) return;
  const Body* puck = Sense->Puck.Get();
  if (!puck) return;
  const float speed = Random().Float(Speed * Random().Float(kBotSpeedShare[0], kBotSpeedShare[1]), Speed);
  // A ball on its way in is met where it will cross the rail; any other is followed where it is.
  Vec2 seen = puck->Self().Position();
  const Vec2 velocity = puck->Velocity(), in = Self().Up();
  const float closing = -Dot(velocity, in), gap = Dot(seen - Self().Position(), in);
  if (closing > 0 && gap > 0) seen += velocity * (gap / closing);
  const Vec2 target = OnRail(playerBoundary.Clamp(seen));
  const Vec2 here = Self().Position(), way = target - here;
  const float step = speed * Time::kStep, distance = Length(way);
  Self().SetPosition(distance <= step ? target : here + way * (step / distance));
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
