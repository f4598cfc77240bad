/*
 * Plays one snowballer: a ball in front of it forms, grows and is thrown, and a blow is carried
 * through until the player falls out or is knocked down. A step deals with a running blow first,
 * then with a human's rolling, and then with the base walker's own step. `IsCreate` tells that a
 * rolled ball exists and opens the way to growing and throwing it, while `IsDamage` marks a blow
 * and decides whether touching the rim costs the ball or the round. The growing ball trades
 * `MoveSpeed` for `Power`, and losing or throwing it starts the wait for the next one.
 */
#include "minigames/elimination/snowball/snowball_player.h"

#include "core/minigame/game_camera.h"
#include "economy/customization/worn_effect.h"
#include "minigames/elimination/snowball/remove_player_prefab.h"
#include "minigames/elimination/snowball/snow_ball_script.h"
#include "minigames/elimination/snowball/snowball_game_controller.h"
#include "minigames/elimination/snowball/snowball_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kBotTurn = 5;             ///< Of the angle, a second, towards a target or a patrol point.
constexpr float kBotWaitLeast = 0.5f;     // seconds, before a bot charges
constexpr float kFirstWaitMost = 1.5f;    // seconds
constexpr float kLaterWaitMost = 1.7f;    // seconds
constexpr float kRollRate = 360;          // degrees a second of the rolled ball's picture, at walking speed
constexpr float kDodgeLook = 4.5f;        // units: a bot heeds balls this near
constexpr float kDodgeClearance = 0.85f;  // units of a ball's path from a bot's middle that it would rather not risk

const Color kSnow = Color::Hex(0xf4fbff);

}  // namespace

void SnowBallPlayer::OnCreated() {
  body_ = Self().Require<Body>();
  // Growing raises `Power` itself, so the scene's value is kept here for `ActivateMySnowBall` to
  // start a new ball from.
  StartPower = Power;
  // The name marks whose ball it is: `PushTheBall` gives a thrown ball the same one, and `Dodge`
  // skips balls that bear the bot's own name.
  MySnowBall->SetName(Self().Name());
  if (IsAIPlayer) {
    RandomPoint = Random().Int(0, static_cast<int>(Points.size()) - 1);
    BotWaitTime = Random().Float(kBotWaitLeast, kFirstWaitMost);
  }
  Walker::OnCreated();
}

// Clears the blow and its push timer, which `Reel` only counts up, and brings back the shorter
// first wait for a ball.
void SnowBallPlayer::OnEnabled() {
  DamageTimer = 0;
  IsDamage = false;
  NeedToCreateTime = kFirstBall;
  MoveSpeed = kWalkSpeed;
}

float SnowBallPlayer::BallScale() const { return MySnowBall->Scale().y; }

void SnowBallPlayer::OnStep() {
  if (fallen_) return;
  if (IsDamage && !IsRemoving) Reel();
  // A human rolls while it walks; a bot, in `Think`.
  if (!IsAIPlayer && IsFree()) {
    if (StickTilt() == Vec2(0)) {
      // Only unbroken walking forms a ball: stopping after 0.9 of the first second starts the
      // count again.
      CreateBallTimer = 0;
    } else {
      Roll();
    }
  }
  Walker::OnStep();
  // Comes after the base step, so that the tumble wins over a clip chosen there.
  if (IsDamage) Look->Anim().Play(FigureClips::kTumble);
}

void SnowBallPlayer::Roll() {
  if (IsCreate) {
    GrowBall();
    return;
  }
  CreateBallTimer += Time::Delta();
  if (CreateBallTimer >= NeedToCreateTime) FormBall();
}

void SnowBallPlayer::FormBall() {
  CreateBallTimer = 0;
  IsCreate = true;
  Effects::Poof(MySnowBall->Position(), kSnow, 0.7f);
  PlaySound("snowball/pack", 0.5f, RandomLook().Float(0.9f, 1.1f));
  ActivateMySnowBall();
}

void SnowBallPlayer::ActivateMySnowBall() {
  Power = StartPower;
  ShowBall(StartSnowBallScale);
  MySnowBall->SetActive(true);
}

void SnowBallPlayer::ShowBall(float scale) {
  // The middle moves out as the ball grows, so its near side stays `BallAhead` from the player.
  // With 0.3 ahead and a radius of 0.65, the middle goes from 0.43 at scale 0.2 to 0.69 at scale
  // 0.6.
  MySnowBall->SetScale(scale).SetLocalPosition({BallAhead + BallRadius * scale, 0});
}

void SnowBallPlayer::GrowBall() {
  if (BallScale() < MaxScale - kFullGrown) {
    const float scale = BallScale();
    // Closes a share of the remaining gap, so growth slows towards the end: from 0.2 to within
    // 0.01 of 0.6 takes about 7.4 seconds. The cap of 1 keeps a long step from overshooting.
    ShowBall(scale + (MaxScale - scale) * std::min(1.f, Time::Delta() * kGrowth));
    // Power and speed change by a fixed amount a call, not by time. From 1.8 the power is full
    // after about 64 steps, long before the last of the growth if steps are short.
    if (Power < kMostPower) Power = std::min(kMostPower, Power + kPowerGain);
    if (MoveSpeed > kLoadedSpeed) MoveSpeed = std::max(kLoadedSpeed, MoveSpeed - kSlowing);
  } else {
    ShowBall(MaxScale);
    MoveSpeed = kLoadedSpeed;
    Power = kMostPower;
  }
  if (Object* picture = MySnowBall->Find("Picture"))
    picture->Rotate(-kRollRate * MoveSpeed / kWalkSpeed * Time::Delta());
}

void SnowBallPlayer::PushTheBall() {
  // Without this a release with no ball formed, or while the player may not move, would throw one.
  if (!IsCreate || !IsMove) return;
  MySnowBall->SetActive(false);
  IsCreate = false;
  const float scale = kThrownScale * MySnowBall->Scale().x;
  Object& ball = Scene::Current().Spawn(SnowBallPrefab, MySnowBall->Position(), Self().Rotation());
  ball.SetName(Self().Name()).SetScale(scale);
  ball.Require<SnowBallScript>().JumpPower = -Power;
  NeedToCreateTime = kNextBall;
  MoveSpeed = kWalkSpeed;
  Tween::Punch(Look->Self(), {0.15f, -0.12f}, 0.25f);
}

void SnowBallPlayer::DeactivateMyBall() {
  // `MoveSpeed` stays as low as the ball had made it until the delayed call restores it.
  MySnowBall->SetActive(false);
  IsCreate = false;
  CallAfter(kLostBallPause, &SnowBallPlayer::RestartPlayerSpeed);
}

void SnowBallPlayer::Struck(Vec2 from, float jumpPower) {
  Target = from;
  JumpPower = jumpPower;
  IsDamage = true;
  // Blows carry a negative power, hence the minus: -5 shakes by 0.09, -1.8 by about 0.07.
  ShakeCamera(0.06f + 0.03f * -jumpPower / kMostPower);
}

void SnowBallPlayer::Reel() {
  DamageTimer += Time::Delta();
  // A little short of the push's end, so that float sums of the step never give it a step more.
  if (DamageTimer < kPushTime - Time::kStep / 4) {
    Aim(Target - Self().Position());
    // The player has just been turned to face the blow, so a negative power along its heading
    // drives it away from there.
    body_->AddImpulse(Heading() * JumpPower);
    return;
  }
  if (Length(body_->Velocity()) < kReelingSpeed) {
    IsDamage = false;
    HitPlayer();
  }
}

void SnowBallPlayer::TouchEdge(const Contact& contact) {
  // The collider has to be the player's own, so a rolled ball that reaches the rim does not count.
  // As lasting contact is reported too, a player already leaning on the rim when struck still goes
  // out.
  if (fallen_ || &contact.ownCollider->Self() != &Self() || !contact.other->HasTag(SnowBallTags::kGround)) return;
  if (IsDamage) return FallOut();
  // At the rim the ball stops growing, and a fresh one forms once it has walked away.
  if (IsCreate) MySnowBall->SetActive(false);
  IsCreate = false;
  CreateBallTimer = 0;
}

void SnowBallPlayer::FallOut() {
  if (RoundController::Current().IsGameOver()) return;
  // Set before anything else, because steps, further rim contacts and `HitPlayer` all turn back on
  // it.
  fallen_ = true;
  IsMove = false;
  Object& figure = Scene::Current().Spawn(RemovePlayer, Self().Position(), Self().Rotation());
  figure.Require<RemovePlayerPrefab>().ForcePower = JumpPower;
  // A reeling player faces the blow, so behind its back is the side on which it enters the water.
  Effects::Splash(Self().Position() + Heading() * -0.4f, Color::Hex(0x9fd8f0));
  PlaySound("fx/splash", 0.9f);
  PlaySound("round/out", 0.6f);
  ShakeCamera(0.2f);
  if (auto* effect = Self().GetInChildren<PlayerParticlesEffect>()) effect->DeactivateParticle();
  RoundController::Current<SnowBallGameController>().AddName(Owner);
  Self().Destroy();
}

void SnowBallPlayer::HitPlayer() {
  if (fallen_ || !Self().IsActive()) return;
  if (auto* effect = Self().GetInChildren<PlayerParticlesEffect>()) effect->DeactivateParticle();
  DeactivateMyBall();
  Effects::Poof(Self().Position(), kSnow, 0.9f);
  HitControllerObject->StickmanHitMoney();
  MySnowBall->SetActive(false);
  IsCreate = false;
}

// A bot with a ball and a target patrols until `lookTimer` reaches `BotWaitTime`, then turns on
// the target for `kBotCharge` and throws: a wait of 0.8 seconds puts the throw about 1.8 seconds
// after the ball formed. With no target the timers stand still.
void SnowBallPlayer::Think() {
  if (Dodge()) return;
  const Object* target = Walker::Target();
  if (target) {
    if (IsCreate) {
      lookTimer += Time::Delta();
      GrowBall();
      if (lookTimer >= BotWaitTime) {
        BotShootTimer += Time::Delta();
        TurnTowards(target->Position() - Self().Position(), kBotTurn);
        Self().Move(Heading() * MoveSpeed * Time::Delta());
        Pace();
        if (BotShootTimer >= kBotCharge) {
          PushTheBall();
          BotShootTimer = 0;
          lookTimer = 0;
          BotWaitTime = Random().Float(kBotWaitLeast, kLaterWaitMost);
        }
      }
    } else {
      CreateBallTimer += Time::Delta();
      lookTimer = 0;
      if (CreateBallTimer >= NeedToCreateTime) FormBall();
    }
  }
  // `lookTimer` is zero while no ball exists and the wait is at least 0.5, so a bot also patrols
  // while a ball forms.
  if (!target || lookTimer < BotWaitTime) Patrol();
}

void SnowBallPlayer::Patrol() {
  if (Points.empty()) return;
  const Vec2 point = Points[RandomPoint];
  TurnTowards(point - Self().Position(), kBotTurn);
  // It moves along its heading, not straight at the point, so it walks a curve while still
  // turning.
  Self().Move(Heading() * MoveSpeed * Time::Delta());
  Pace();
  if (Distance(Self().Position(), point) < kPatrolReach) {
    RandomPoint = Random().Int(0, static_cast<int>(Points.size()) - 1);
  }
}

/// Steps aside from a ball that would strike it, if it has noticed that ball: a bot heeds only some of them, and only
/// a moment after they were thrown.
bool SnowBallPlayer::Dodge() {
  const float now = Time::SinceSceneStart();
  std::erase_if(seen_balls_, [](const auto& seen) { return !seen.first; });
  const Vec2 place = Self().Position();
  for (const Ref<Object>& ball : Scene::Current().FindAllWithTag(SnowBallTags::kBall)) {
    const auto* script = ball->Get<SnowBallScript>();
    // Rolled balls share the tag but have no `SnowBallScript`, so only thrown ones in flight are
    // left.
    if (!script || script->IsGrounded || ball->Name() == Self().Name()) continue;
    const Vec2 way = ball->Right(), from = place - ball->Position();
    const float ahead = Dot(from, way);
    if (ahead < 0 || ahead > kDodgeLook) continue;
    auto seen = std::ranges::find(seen_balls_, ball, &std::pair<Ref<Object>, float>::first);
    if (seen == seen_balls_.end()) {
      // A ball that it will not heed is noted as seen long ago in the future.
      const float heedAt = Random().Chance(DodgeChance) ? now + DodgeReaction : 1e9f;
      // The chance is drawn once a ball, when it is first noticed. Adding may move the list's
      // storage, so `seen` must not be used afterwards.
      seen_balls_.emplace_back(ball, heedAt);
      continue;
    }
    const float aside = Cross(way, from);
    if (now < seen->second || std::abs(aside) > kDodgeClearance) continue;
    // The sign of `aside` tells the side of the path: for a ball flying along (1, 0) and a bot at
    // (3, 0.5) from it, `ahead` is 3, `aside` 0.5, and the bot steps towards (0, 1), further from
    // the path.
    const Vec2 away = Vec2(-way.y, way.x) * (aside >= 0 ? 1.f : -1.f);
    TurnTowards(away, kBotTurn * 2);
    Self().Move(away * MoveSpeed * Time::Delta());
    Pace();
    return true;
  }
  return false;
}

void SnowBallPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  // Ends a blow still running, so a survivor neither tumbles on nor gets knocked down after the
  // round.
  if (!fallen_) IsDamage = false;
}

}  // namespace tumbrelin
