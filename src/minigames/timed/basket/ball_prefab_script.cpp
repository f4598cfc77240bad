/*
 * Takes a ball through throw, flight, landing and pick-up. `PushTheBall` puts it on the flying
 * layer and launches it; from there a hoop leads through `Scored` to `StopPos`, and a fence or
 * another ball leads to `Bounce`. Both paths end in the same timed hops on the loose layer.
 * `IsShoting` is false only in flight, which is what lets a strike count, and `IsDestroy` shuts
 * out further contacts once a player has taken the ball. When the round is over, frames and
 * contacts do nothing but hold the ball still.
 */
#include "minigames/timed/basket/ball_prefab_script.h"

#include "core/session/palette.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/timed_score_controller.h"
#include "minigames/timed/basket/basket_tags.h"
#include "minigames/timed/basket/basketball_player.h"
#include "minigames/timed/basket/car_alarm_script.h"

namespace tumbrelin {
namespace {

// Drawn over the players while it flies, and among what lies on the court once it is down.
constexpr int kFlyingOrder = Order::kEffects - 4, kLyingOrder = Order::kItems;

/// The landing's hops: seconds up and seconds down.
constexpr std::pair<float, float> kHops[] = {{0.23f, 0.18f}, {0.13f, 0.07f}};

}  // namespace

void BallPrefabScript::OnCreated() {
  rb_ = Self().Require<Body>();
  if (Object* centre = Scene::Current().FindWithTag(BasketTags::kChikken)) CenterPos = *centre;
  Picture->SetScale(NormalSize);
}

void BallPrefabScript::OnObjectSpawn() {
  // The pool hands a copy out as it last was, perhaps still flying or landing: it starts afresh, from rest, so that the
  // throw alone decides where it goes.
  rb_->Halt();
  landing_.Cancel();
  IsScore = false;
}

int BallPrefabScript::Kind() const {
  if (Self().HasTag(BasketTags::kTrack3)) return 3;
  if (Self().HasTag(BasketTags::kTrack2)) return 2;
  return 1;
}

bool BallPrefabScript::IsOver() const { return RoundController::Current().IsGameOver(); }

void BallPrefabScript::PushTheBall() {
  IsFirstTouch = IsDestroy = false;
  Image->Self().SetOrder(kFlyingOrder + 1);
  Shadow->Self().SetOrder(kFlyingOrder);
  Self().SetLayer(FlyingLayer);
  PlaySound(ShootSound, 0.6f, RandomLook().Float(0.95f, 1.1f));
  ChangeSize = true;
  rb_->SetDrag(0);
  rb_->AddImpulse(Self().Right() * ForcePower);
  // From here on a fence or ball may stop it; until then such contacts are ignored.
  IsShoting = false;
}

void BallPrefabScript::OnFrame() {
  if (IsOver()) return rb_->Halt();
  // At 60 frames a second this closes about a fifteenth of the gap each frame. The cap matters for
  // frames longer than a quarter of a second, which would otherwise overshoot the size.
  const float part = std::min(1.f, kGrowRate * Time::Delta());
  const Vec2 scale = Picture->Scale();
  Picture->SetScale(scale + ((ChangeSize ? BigSize : NormalSize) - scale) * part);
  // The pull lasts from the score until `StopPos` clears `IsScore`, about 0.1 seconds. The clamp
  // lets the ball settle on the spot instead of jumping past it.
  if (IsScore && CenterPos) Self().Move(ClampLength(CenterPos->Position() - Self().Position(), kPullStep));
}

void BallPrefabScript::OnStep() {
  if (Court.Contains(Self().Position())) return;
  // Near where it got out there may be a car, which would squeeze it out again: it comes back in the middle.
  rb_->Teleport(Court.Centre());
  rb_->Halt();
  Effects::Poof(Court.Centre(), kWhite, 0.6f);
}

void BallPrefabScript::OnTriggerEnter(const Contact& contact) {
  if (IsOver()) return;
  if (contact.other->HasTag(BasketTags::kCar)) {
    if (auto* car = contact.other->GetInParents<CarAlarmScript>()) car->AddPoints();
  } else if (contact.other->HasTag(BasketTags::kFinishLine) && !IsScore) {
    Scored(*contact.other);
  }
}

void BallPrefabScript::Scored(Object& hoop) {
  IsScore = true;
  ChangeSize = false;
  IsShoting = true;
  // It drops through the net rather than flying on under it.
  rb_->Halt();
  landing_ = CallAfter(kScoredAfter, &BallPrefabScript::StopPos);
  PlaySound(RandomLook().Int(1, 2) == 2 ? Score2 : Score1, 0.6f);
  if (Object* net = hoop.Find("Net")) Tween::Punch(*net, {-0.12f, 0.2f}, 0.35f);
  // A ball worth nothing still swishes and lands, but gives no points or effects.
  if (ScoreCount <= 0) return;
  const float pitch = ScoreCount >= 3 ? 1.35f : ScoreCount == 2 ? 1.2f : 1.0f;
  if (auto* source = hoop.Get<AudioSource>()) {
    source->Pitch = pitch;
    source->PlayOneShot(ScoreClip);
  }
  // The ball's name tells whose throw it was. A name that is no seat's, or points the controller
  // turns down, ends it here without the effects.
  const std::optional<Seat> seat = SeatNamed(Self().Name());
  if (!seat || !RoundController::Current<TimedScoreController>().AddScore(*seat, ScoreCount)) return;
  Effects::RisingScore(hoop.Position() + Vec2(0, 0.8f), ScoreCount, *seat);
  Effects::Sparkle(hoop.Position(), ColorOf(*seat));
  if (ScoreCount >= 3) Effects::Confetti(hoop.Position());
}

void BallPrefabScript::OnContactEnter(const Contact& contact) {
  if (IsDestroy || IsOver()) return;
  const Object& struck = contact.otherCollider->Self();
  if (struck.HasTag(BasketTags::kGround)) {
    // A ball already landing or lying makes no new strike, so rolling against the fence does not
    // start its hops over.
    if (IsShoting) return;
    LowOrder();
    if (IsLevel2) ObjectPoller::Instance().SpawnFromPool(BasketTags::kHitEffect, contact.point);
    if (auto* fence = contact.other->Get<AudioSource>()) {
      fence->PlayOneShot(RandomLook().Int(1, 2) == 2 ? FenceHit2 : FenceHit1);
    }
    Bounce(contact.point);
  } else if (struck.HasTag(BasketTags::kTrack1) || struck.HasTag(BasketTags::kTrack2) ||
             struck.HasTag(BasketTags::kTrack3)) {
    if (IsShoting) return;
    LowOrder();
    PlaySound(RandomLook().Int(1, 2) == 2 ? Hit2 : Hit1, 0.6f);
    Bounce(contact.point);
  } else if (struck.HasTag(kPlayerTag) && !IsFirstTouch) {
    auto* player = contact.other->GetInParents<BasketballPlayer>();
    // Hands that are full, or a player who may not move, leave the ball on the court for a later
    // touch.
    if (!player || player->IsHaveBall || !player->IsMove) return;
    IsFirstTouch = IsDestroy = true;
    // The kind is set before `SetBall` and read from the tag while the ball is still in play.
    player->BallNum = Kind();
    player->SetBall();
    Self().SetActive(false);
  }
}

void BallPrefabScript::Bounce(Vec2 point) {
  const Vec2 towards = point - Self().Position();
  // `force` is negative, so the push goes away from the struck point: at -1.5, a hit on the right
  // sends it left.
  if (Length(towards) > 1e-5f) rb_->AddImpulse(Normalized(towards) * force);
  ChangeSize = false;
  Self().SetLayer(LooseLayer);
  rb_->SetDrag(LooseDrag);
  IsShoting = true;
  landing_ = CallAfter(kFirstBounce, [this] { Hop(0); });
}

void BallPrefabScript::StopPos() {
  // The loose layer does not meet the hoop, so clearing `IsScore` below cannot lead to a second
  // score.
  Self().SetLayer(LooseLayer);
  rb_->SetDrag(LooseDrag);
  IsScore = false;
  LowOrder();
  landing_ = CallAfter(kFirstBounce, [this] { Hop(0); });
}

void BallPrefabScript::LowOrder() {
  Image->Self().SetOrder(kLyingOrder + 1);
  Shadow->Self().SetOrder(kLyingOrder);
}

void BallPrefabScript::Hop(int hop) {
  // The three thuds fade: 0.5, 0.38, then 0.26.
  PlaySound(RandomLook().Int(1, 2) == 2 ? Hit2 : Hit1, 0.5f - 0.12f * static_cast<float>(hop));
  // Hop 2 is only the last thud. From strike to rest it takes 0.3 + 0.23 + 0.18 + 0.13 + 0.07,
  // about 0.91 seconds.
  if (hop >= static_cast<int>(std::size(kHops))) return;
  const auto [up, down] = kHops[hop];
  ChangeSize = true;
  // Each stage keeps its timer in `landing_`, so that `OnObjectSpawn` can cancel the landing
  // wherever it stands.
  landing_ = CallAfter(up, [this, hop, down] {
    ChangeSize = false;
    landing_ = CallAfter(down, [this, hop] { Hop(hop + 1); });
  });
}

}  // namespace tumbrelin
