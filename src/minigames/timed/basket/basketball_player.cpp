/*
 * Takes a ball through a player's hands: picked up or stolen in `TakeBall`, carried as the shown
 * `MyBall`, then thrown as a separate ball from a pool. `IsHaveBall` and the player's tag record
 * whether its hands are full, and `OnContactEnter` reads both to decide who may steal from whom. A
 * human's throw runs from `OnRelease` through a short timer to `GetBall`, a bot's from `Think` to
 * `Throw`, and both end in `ThrowBall`. The trigger handlers keep `ScoreCount` current for that
 * moment.
 */
#include "minigames/timed/basket/basketball_player.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/basket/ball_prefab_script.h"
#include "minigames/timed/basket/basket_tags.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kBallPools[] = {BasketTags::kBall1, BasketTags::kBall2, BasketTags::kBall3};
constexpr std::string_view kZones[] = {BasketTags::kLine1, BasketTags::kLine2, BasketTags::kLine3};

}  // namespace

void BasketballPlayer::OnCreated() {
  // The carried ball bears its player's name, by which `OnContactEnter` tells a player's own ball
  // from one it can steal.
  MyBall->SetName(Self().Name());
  MyBallCollider->SetEnabled(false);
  MyBall->SetActive(false);
  Walker::OnCreated();
}

float BasketballPlayer::BotPace() const {
  // The first two draws come in either order, so they are sorted before the third is drawn between
  // them: 0.78 and 0.72 give a pace from 0.72 to 0.78 of `MoveSpeed`.
  const float a = Random().Float(kBotPaceLeast, kBotPaceMost), b = Random().Float(kBotPaceLeast, kBotPaceMost);
  return MoveSpeed * Random().Float(std::min(a, b), std::max(a, b));
}

void BasketballPlayer::OnFrame() {
  if (JumpTimer > 0) JumpTimer -= Time::Delta();
  Walker::OnFrame();
}

void BasketballPlayer::Arm() {
  // A stick held exactly along one axis does not arm the throw.
  const Vec2 tilt = StickTilt();
  if (IsHaveBall && tilt.x != 0 && tilt.y != 0) IsClick = true;
}

void BasketballPlayer::OnRelease() {
  // `IsHaveBall` drops at once, but the tag stays "Rocket" until `GetBall` runs 0.12 seconds
  // later, so the player cannot steal while its throw is pending.
  IsHaveBall = false;
  MyBallCollider->SetEnabled(false);
  MyBall->SetActive(false);
  Tween::Punch(Look->Self(), {-0.1f, 0.15f}, 0.25f);
  get_ball_ = CallAfter(kThrowDelay, &BasketballPlayer::GetBall);
}

void BasketballPlayer::GetBall() {
  // The tag changes before the check, so the hands become free even when `IsMove` is false and no
  // ball is thrown.
  Self().SetTag(std::string(kPlayerTag));
  if (!IsMove) return;
  ThrowBall();
}

void BasketballPlayer::Throw() {
  // Unlike a human's, a bot's throw has no delay. This timer makes `Think` return early for half a
  // second, so the bot does not chase at once.
  JumpTimer = kJumpTime;
  MyBallCollider->SetEnabled(false);
  MyBall->SetActive(false);
  Tween::Punch(Look->Self(), {-0.1f, 0.15f}, 0.25f);
  ThrowBall();
  Self().SetTag(std::string(kPlayerTag));
  targetTransformPosition.reset();
  IsHaveBall = false;
}

void BasketballPlayer::ThrowBall() {
  const Object& from = *BallPrefabTransform;
  // `BallNum` counts from 1 and the pools from 0, so kind 2 takes index 1; the clamp keeps an
  // out-of-range number inside the array.
  Object* ball = ObjectPoller::Instance().SpawnFromPool(kBallPools[std::clamp(BallNum, 1, 3) - 1], from.Position(),
                                                        from.Rotation());
  if (!ball) return;
  ball->SetName(Self().Name());
  BallPrefabScript& script = ball->Require<BallPrefabScript>();
  script.PushTheBall();
  // The worth is fixed as the ball leaves: the thrower's later steps into other zones change its
  // own `ScoreCount`, not this ball's.
  script.ScoreCount = ScoreCount;
  Effects::Dust(Self().Position(), DustColor);
}

void BasketballPlayer::AimAtHoop() { Aim(HoopTransform - Self().Position()); }

void BasketballPlayer::Think() {
  if (IsHaveBall) {
    // On the second court a bot on its way to the live zone keeps its ball until it gets there.
    if (!IsLevel2 || !targetTransformPosition) HoopTimer -= Time::Delta();
    const float aimTime = IsLevel2 ? kAimTime2 : kAimTime;
    if (IsLevel2 && targetTransformPosition) {
      WalkTo(*targetTransformPosition, BotPace());
      if (Distance(Self().Position(), *targetTransformPosition) < kStandingReach) {
        // Arriving replaces whatever was left of the drawn time with 0.2 seconds. With the target
        // cleared, the next line aims in this same frame, and the countdown resumes from the next
        // one.
        HoopTimer = kAimTime2;
        targetTransformPosition.reset();
      }
    }
    // On the first court a bot that drew 2 seconds roams for about 1.9, faces the hoop for the
    // last 0.1 and then throws.
    if (HoopTimer > 0 && HoopTimer <= aimTime) return AimAtHoop();
    if (HoopTimer <= 0) return Throw();
    if (!targetTransformPosition) Roam();
    return;
  }
  if (JumpTimer > 0) return;
  if (const Object* target = Target()) return WalkTo(target->Position(), BotPace());
  Roam();
}

void BasketballPlayer::SetBall() { TakeBall(MyBallScript::kShownGuard); }

void BasketballPlayer::TakeBall(float guard) {
  if (IsAIPlayer) {
    HoopTimer = Random().Float(kHoopLeast, kHoopMost);
    // On the second court a bot makes for the live zone with every ball, not only after the zone has moved.
    if (IsLevel2) SetPosition();
  }
  MyBallScript& dribble = MyBall->Require<MyBallScript>();
  // The guard must be set before the ball is shown, because `MyBallScript::OnEnabled` uses it up
  // when starting the collider's timer. Set afterwards, it would miss this showing and apply to
  // the next.
  dribble.Guard = guard;
  dribble.BallImg->Require<SpriteRenderer>().SetPicture(BallLooks[std::clamp(BallNum, 1, 3) - 1]);
  MyBall->SetActive(true);
  IsHaveBall = true;
  Self().SetTag(std::string(BasketTags::kRocket));
  PlaySound("basket/catch", 0.5f, RandomLook().Float(0.95f, 1.1f));
  Tween::Punch(Look->Self(), {0.12f, -0.1f}, 0.2f);
}

void BasketballPlayer::DisableMyBall() {
  IsHaveBall = false;
  // `Disarm` leaves `IsClick` alone while there is no ball, so an armed throw not cleared here
  // would carry over to the next ball.
  IsClick = false;
  MyBall->SetActive(false);
  Self().SetTag(std::string(kPlayerTag));
}

void BasketballPlayer::SetPosition() {
  const std::vector<Vec2>* points[] = {&TransformPoints1, &TransformPoints2, &TransformPoints3};
  // `PosNum` is 0 until the first zone is drawn. Then, or when the zone has no points, the target
  // stays as it was, and a bot without one throws by its timer alone.
  if (PosNum < 1 || PosNum > 3 || points[PosNum - 1]->empty()) return;
  const std::vector<Vec2>& zone = *points[PosNum - 1];
  targetTransformPosition = zone[Random().Int(0, static_cast<int>(zone.size()) - 1)];
}

void BasketballPlayer::OnContactEnter(const Contact& contact) {
  if (!IsMove || !IsOwnBody(contact)) return;
  const Object& touched = contact.otherCollider->Self();
  if (touched.HasTag(BasketTags::kFinish)) {
    // Its hands must be free: not holding a ball, nor just letting one go.
    if (!Self().HasTag(kPlayerTag) || touched.Name() == Self().Name()) return;
    auto* owner = contact.other->GetInParents<BasketballPlayer>();
    // The owner may have let go already, in which case there is nothing to steal.
    if (!owner || !owner->IsHaveBall) return;
    // The kind is copied before `TakeBall`, which picks the carried ball's picture by it.
    BallNum = owner->BallNum;
    owner->DisableMyBall();
    TakeBall(kStolenGuard);
    Effects::Hit(contact.point, 0.5f);
    PlaySound("basket/steal", 0.6f);
  } else if (touched.HasTag(kPlayerTag)) {
    const Vec2 away = Self().Position() - contact.point;
    // The length check avoids normalizing a vector of almost no length, which has no usable
    // direction.
    if (Length(away) > 1e-5f) Self().Require<Body>().AddForce(Normalized(away) * force);
  }
}

void BasketballPlayer::OnTriggerEnter(const Contact& contact) {
  if (IsLevel2 || !IsOwnBody(contact)) return;
  // Leaving a zone changes nothing, so the last one entered counts: after "Line3" a throw is worth
  // 3 until "Line1" or "Line2" is entered.
  for (int zone = 1; zone <= 3; ++zone) {
    if (contact.other->HasTag(kZones[zone - 1])) ScoreCount = zone;
  }
}

void BasketballPlayer::OnTriggerStay(const Contact& contact) {
  if (!IsLevel2 || !IsOwnBody(contact)) return;
  // Other triggers are ignored, so that they do not reset the score to 0. Among zones, with
  // `PosNum` 2, "Line2" gives 2 and "Line1" gives 0, rechecked for as long as the player stays.
  if (std::ranges::none_of(kZones, [&](std::string_view zone) { return contact.other->HasTag(zone); })) return;
  const bool live = PosNum >= 1 && PosNum <= 3 && contact.other->HasTag(kZones[PosNum - 1]);
  ScoreCount = live ? PosNum : 0;
}

void BasketballPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  // A human's throw still waiting out its delay when the round ends is dropped.
  get_ball_.Cancel();
}

}  // namespace tumbrelin
