/*
 * Runs a goalkeeper as a small cycle: follow the ball, catch it, hold it, kick it out. OnStep does
 * the following, the ball scripts call SetBall on a touch, and OnFrame counts the holding time and
 * then calls KickTheBall. The flags `IsHaveBall` and `KickAnimation` tie these together and keep
 * the keeper standing meanwhile.
 */
#include "minigames/racing/soccer/goalkeeper.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/bots/bot_moves.h"
#include "core/minigame/object_poller.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/team_controller.h"
#include "minigames/racing/soccer/soccer_layers.h"
#include "minigames/racing/soccer/soccer_tags.h"

namespace tumbrelin {
namespace {

constexpr float kPaceLeast = 0.7f, kPaceMost = 0.8f;  // of `Speed`, at the least, drawn anew each step
// Degrees from straight out of the goal: a kick goes a little more to one side than the other.
constexpr float kKickLeast = -44.98f, kKickMost = 50.72f;
constexpr float kMoving = 0.01f;     // units in a step
constexpr float kKickStart = 0.62f;  ///< Units out from the middle at which a kick leaves, clear of the body.

}  // namespace

Vec2 GoalkeeperScript::Outwards() const { return {-SideOf(Defends), 0}; }

void GoalkeeperScript::OnCreated() {
  sensor_ = Self().Add<GameObjectSens>();
  sensor_->CheckLayers = MaskOf(SoccerLayers::kBalls);
  sensor_->IgnoreOwnBody = true;
  Self().SetRotation(AngleOf(Outwards()));
}

void GoalkeeperScript::OnStep() {
  if (!IsMove) return;
  // A ball that was taken or scored is switched off, not destroyed, so the sensor's last find may
  // be inactive and must not be followed.
  const Object* ball = sensor_->Puck && sensor_->Puck->IsActive() ? &*sensor_->Puck : nullptr;
  const bool still = !ball || IsHaveBall || KickAnimation;
  if (!still) {
    const Vec2 here = Self().Position();
    const Vec2 target = playerBoundary.Clamp({here.x, ball->Position().y});
    // With a `Speed` of 2 the lower bound falls between 1.4 and 1.6, and the pace between that and
    // 2.
    const float pace = Random().Float(Speed * Random().Float(kPaceLeast, kPaceMost), Speed);
    StepTowards(Self(), target, pace);
    if (Distance(here, Self().Position()) > kMoving) return Look->Anim().Play(FigureClips::kRun);
  }
  if (!KickAnimation) Look->Anim().Play(FigureClips::kIdle);
}

bool GoalkeeperScript::SetBall() {
  if (IsGoalTime || IsHaveBall) return false;
  // Facing 180 degrees, the kick goes somewhere between 135.02 and 230.72.
  KickAngle = AngleOf(Outwards()) + Random().Float(kKickLeast, kKickMost);
  BallTimer = 0;
  NeedTimer = Random().Float(kHoldLeast, kHoldMost);
  IsHaveBall = true;
  MyBall->SetActive(true);
  Look->Anim().Play(FigureClips::kIdle);
  Tween::Punch(Look->Self(), {0.2f, -0.15f}, 0.3f);
  PlaySound("soccer/catch", 0.8f);
  return true;
}

void GoalkeeperScript::OnFrame() {
  if (IsGoalTime) {
    IsHaveBall = false;
    MyBall->SetActive(false);
    return;
  }
  // Once `IsMove` is off the count stops, and a held ball is not kicked.
  if (!IsHaveBall || !IsMove) return;
  BallTimer += Time::Delta();
  if (BallTimer < NeedTimer) return;
  KickAnimation = true;
  KickTheBall();
  IsHaveBall = false;
}

void GoalkeeperScript::KickTheBall() {
  Look->Anim().Restart("Kick");
  PlaySound(RandomLook().Pick({"soccer/kick1", "soccer/kick2"}), 0.8f);
  MyBall->SetActive(false);
  const Vec2 place = Self().Position() + Direction(KickAngle) * kKickStart;
  // The angle is also the shot's direction, since a spawned ball gets its impulse along its own
  // right.
  ObjectPoller::Instance().SpawnFromPool(SoccerTags::kBall, place, KickAngle);
  Effects::Dust(place);
  CallAfter(kKickTime, [this] { KickAnimation = false; });
}

}  // namespace tumbrelin
