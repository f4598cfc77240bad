/*
 * `Think` pushes a human's cart or lets a bot choose where to drive, while trigger contacts fill
 * the cart, empty it or start a payment. A payment is a chain of timers: `StartPaying` fixes the
 * cashier, `TestPrintTime` books itself again after each product, and `NextAction` credits the sum
 * and clears the cart. `Mypoints` is the count they share, and it must not change while `BuyItems`
 * is set.
 */
#include "minigames/timed/market/market_player.h"

#include "core/minigame/game_camera.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/market/market_bonus_script.h"
#include "minigames/timed/market/market_game_controller.h"
#include "minigames/timed/market/market_tags.h"
#include "minigames/timed/market/product_market_script.h"

namespace tumbrelin {
namespace {

MarketGameController& Controller() { return RoundController::Current<MarketGameController>(); }

}  // namespace

void MarketPlayer::OnCreated() {
  Walker::OnCreated();
  MoveSpeed = HumanSpeed;
  AiNeedCount = Random().Int(kNeedLeast, kNeedMost);
}

void MarketPlayer::OnPlayStarted() {
  if (IsAIPlayer) PathScript->SetEnabled(true);
}

void MarketPlayer::OnStep() {
  Walker::OnStep();
  // A dizzy bot, or one whose round is over, lets go of where it was driving.
  if (IsAIPlayer && !IsFree()) StopAgent();
}

void MarketPlayer::StopAgent() {
  // With no destination left, `Shop` chooses afresh once the bot is free again.
  Destination = nullptr;
  PathScript->Stop();
  PathScript->SetEnabled(false);
}

void MarketPlayer::Think() {
  if (IsAIPlayer) {
    Shop();
  } else {
    Push();
  }
}

void MarketPlayer::Push() {
  const Vec2 tilt = StickTilt();
  if (tilt.x == 0 || tilt.y == 0) return;
  Self().Move(Heading() * MoveSpeed * Time::Delta());
  TurnTowards(tilt, kTurnRate);
  Pace();
}

void MarketPlayer::Shop() {
  // `StopAgent` switches the agent off for a dizzy bot, so it has to be switched on again here.
  PathScript->SetEnabled(true);
  if (IsDone) {
    Destination = CashierTarget.front();
  } else if (Object* product = Walker::Target()) {
    Destination = *product;
  } else {
    // Roaming, it keeps to one point until it gets there, or it would dither on the spot.
    const bool roaming = Destination && !Destination->HasTag(MarketTags::kBall);
    // `NextAction` and `StopAgent` clear `Destination`, so after a payment or a stun a new point
    // is picked at once.
    if (!roaming || Distance(Self().Position(), Destination->Position()) < kRoamReach) {
      Destination = Random().Pick(EmptyTransform);
    }
  }
  PathScript->Target = Destination;
  if (PathScript->Velocity() != Vec2(0)) Pace();
}

void MarketPlayer::OnTriggerEnter(const Contact& contact) {
  Object& other = *contact.other;
  // `BigExplosion` switches its bomb off, and a further contact with that bomb must not set it off
  // again.
  if (!IsMove || !other.IsActive()) return;
  if (other.HasTag(MarketTags::kBall)) {
    // During a payment the count is frozen, as `TestPrintTime` compares `handed_` with it; a
    // product touched then is lost in smoke.
    if (!IsStunned() && Mypoints < kCartSize && !BuyItems) {
      TakeProduct(other);
    } else {
      ObjectPoller::Instance().SpawnFromPool(MarketTags::kSmoke, other.Position());
      other.Require<ProductMarketScript>().Remove();
    }
  } else if (other.HasTag(MarketTags::kPlane)) {
    BigExplosion(other);
  } else if (other.HasTag(MarketTags::kFinish) || other.HasTag(MarketTags::kFinishLine)) {
    if (Mypoints > 0 && !BuyItems) StartPaying(other, other.HasTag(MarketTags::kFinish));
  } else if (other.HasTag(MarketTags::kBonusTag)) {
    other.Require<MarketBonusScript>().Collect();
    FastSpeed();
  }
}

void MarketPlayer::TakeProduct(Object& product) {
  // The name must start with the picture's index in digits, or `stoi` throws. The slot is chosen
  // before the count rises: the third product finds `Mypoints` at 2 and fills slot 2.
  Icons[Mypoints]->SetImg(std::stoi(product.Name()));
  ++Mypoints;
  if (Mypoints >= AiNeedCount) IsDone = true;
  PlaySound(PickUpSound, 0.7f, RandomLook().Float(0.95f, 1.1f));
  Tween::Punch(*Cart, {0.12f, -0.18f}, 0.3f);
  Effects::Sparkle(product.Position(), kWhite);
  product.Require<ProductMarketScript>().Remove();
}

void MarketPlayer::BigExplosion(Object& bomb) {
  ObjectPoller::Instance().SpawnFromPool(MarketTags::kSmallExplosion, bomb.Position());
  bomb.SetActive(false);
  // The bomb is spent even when `Stun` returns false, but then the cart keeps its load.
  if (!Stun(kStunTime)) return;
  Effects::Explosion(Cart->Position(), 0.8f);
  ShakeCamera(0.2f);
  for (const Ref<FakeProduct>& icon : Icons) icon->ResetState();
  // Whatever is already at the till is paid for all the same.
  if (BuyItems) return;
  if (Mypoints > 0) Effects::Shards(Cart->Position(), {kWhite, Color::Hex(0xffd23f), Color::Hex(0xff7b52)});
  Mypoints = 0;
  IsDone = false;
}

void MarketPlayer::StartPaying(Object& cashier, bool red) {
  for (const Ref<FakeProduct>& icon : Icons) icon->TargetTransform = cashier;
  // The slots empty from the last one filled: with three products, 2, 1 and 0 take off in turn.
  FakeCount = Mypoints - 1;
  CashierIndex = red ? 0 : 1;
  TeamId = red ? 1 : 2;
  CasierTransform = cashier;
  BuyItems = true;
  AiNeedCount = Random().Int(kNeedLeast, kNeedMost);
  handed_ = 0;
  TestPrintTime();
}

// One product over the counter, and the next in a moment; after the last, the payment.
void MarketPlayer::TestPrintTime() {
  // Three products leave at 0, 0.075 and 0.15 seconds; the call at 0.225 finds none left and books
  // the payment for 0.3.
  if (handed_ == Mypoints) {
    paying_ = CallAfter(kHandOver, &MarketPlayer::NextAction);
    return;
  }
  ++handed_;
  PlaySound(DropSound, 0.6f, 1 + 0.05f * static_cast<float>(handed_));
  CashierAnim[CashierIndex]->Restart("CashierMarketAnim");
  if (FakeCount >= 0) Icons[FakeCount--]->IsBuy = true;
  paying_ = CallAfter(kHandOver, &MarketPlayer::TestPrintTime);
}

void MarketPlayer::NextAction() {
  // The team was fixed on entering the area, so a cart that has since driven on still pays there.
  const Team team = TeamId == 2 ? Team::Blue : Team::Red;
  if (Controller().Pay(team, Mypoints)) {
    Effects::RisingText(Cart->Position() + Vec2(0, 0.9f), "+" + std::to_string(Mypoints),
                        team == Team::Red ? RedColor : BlueColor, 1.2f);
    PlaySound(CashSound, 0.8f);
  }
  if (IsAIPlayer) Destination = nullptr;
  Mypoints = 0;
  BuyItems = false;
  IsDone = false;
  FakeCount = 0;
}

void MarketPlayer::FastSpeed() {
  MoveSpeed = FastHumanSpeed;
  PathScript->MaxSpeed = FastBotSpeed;
  DustColor = Color::Hex(0xffd23f).WithAlpha(0.9f);
  Effects::Sparkle(Self().Position() + Vec2(0, 0.8f), Color::Hex(0xffd23f));
  PlaySound("market/zoom", 0.8f);
  // Without this, a bonus taken 4 seconds into a fast spell would still end with the first timer
  // at 6, not at 10.
  fast_.Cancel();
  fast_ = CallAfter(kFastTime, &MarketPlayer::ResetSpeedState);
}

void MarketPlayer::ResetSpeedState() {
  MoveSpeed = HumanSpeed;
  PathScript->MaxSpeed = BotSpeed;
  DustColor = kWhite.WithAlpha(0.7f);
}

void MarketPlayer::OnLateFrame() {
  constexpr float kAhead = 0.3f;  ///< The least upward part of a heading that puts the cart behind the figure.
  const Vec2 heading = Heading();
  CartFlip->SetScale({heading.x < 0 ? -1.f : 1.f, 1});
  const bool behind = heading.y > kAhead;
  // The order changes only when the side does. `exchange` returns the old state: false means the
  // cart now goes behind, to index 0; true brings it back to the front with -1.
  if (behind != cart_behind_) Cart->SetSiblingIndex(std::exchange(cart_behind_, behind) ? -1 : 0);
}

void MarketPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  if (IsAIPlayer) StopAgent();
  // What is at the till when the time is up is not paid for.
  paying_.Cancel();
  fast_.Cancel();
}

}  // namespace tumbrelin
