/*
 * Pays prize coins and plays the effects around them: confetti, a fountain, and a flight of coins
 * to the counter. The wallet is credited at once, while the counter holds the amount back and gets
 * it in shares as the coins land. What is held and what lands must add up to the same total, or
 * the counter would drift from the wallet. `CoinPrize` ties this to a popup: `Show` sets the
 * amount and the part paid ahead, `OfferDouble` may double it, and `Collect` earns the rest and
 * starts the flight.
 */
#include "economy/rewards/reward_effects.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/menu_manager.h"
#include "core/session/wallet.h"
#include "engine/base/log.h"

#include "economy/wallet/coin_counter.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/time/time.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/ui/screens/popup_manager.h"

namespace tumbrelin {
namespace {

const std::vector<Color> kParty{Theme::kRed, Theme::kGold, Theme::kGreen, Theme::kBlue, Theme::kPink, Theme::kViolet};

/// The coins of one flight, each carrying its share of the amount to the counter.
class CoinFlight : public Component {
 public:
  static constexpr float kSeconds = 0.6f;    // each coin's flight
  static constexpr float kStagger = 0.045f;  // between coins

  // `from` and `bend` shape the curve of the flight, `delay` counts from the start of the whole
  // flight, and `share` drops to 0 once it has been handed to the counter.
  struct Coin {
    Ref<Object> sprite;
    Vec2 from, bend;
    float delay = 0;
    int share = 0;
  };

  std::vector<Coin> Coins;
  Ref<CoinCounter> Counter;

 private:
  // Moves the coins that are under way, lands those whose time is up, and destroys the stage once
  // none is flying. A coin without a sprite has landed already and is skipped.
  void OnLateFrame() override {
    time_ += Time::UnscaledDelta();
    bool flying = false;
    for (Coin& coin : Coins) {
      if (!coin.sprite) continue;
      // Negative while the coin still waits. Coin 4 has a delay of 0.18 s, so 0.48 s into the
      // flight its t is 0.5.
      const float t = (time_ - coin.delay) / kSeconds;
      coin.sprite->SetActive(t >= 0);
      // If the counter has gone, no coin lands; the sprites stay until the last one's time is up
      // and then go with the stage.
      if (t < 1 || !Counter) {
        flying = flying || t < 1;
        if (t >= 0) Place(coin, t);
        continue;
      }
      // Zeroing the share here keeps `OnDestroyed` from landing it a second time.
      Counter->Land(std::exchange(coin.share, 0));
      PlaySound("ui/coin", 0.45f, 1 + 0.04f * static_cast<float>(landed_++));
      coin.sprite->Destroy();
    }
    if (!flying) Self().Destroy();
  }

  // A flight that is cut short hands over the shares still in the air, so that the counter doesn't
  // hold them back for good.
  void OnDestroyed() override {
    for (Coin& coin : Coins) {
      if (Counter) Counter->Land(std::exchange(coin.share, 0));
    }
  }

  void Place(const Coin& coin, float t) const {
    // Read anew on every call, so the coins follow a counter that moves.
    const Vec2 to = Counter ? Counter->Coin->Position() : coin.bend;
    const float eased = Eased(Ease::InOutQuad, t);
    // Blending the two straight legs by the same fraction gives a quadratic curve that sets off
    // towards `bend` and ends at the counter. When `eased` is 0.5, the point is a quarter start,
    // half bend and a quarter target.
    const Vec2 near = Lerp(coin.from, coin.bend, eased), far = Lerp(coin.bend, to, eased);
    coin.sprite->SetPosition(Lerp(near, far, eased));
    // Shrinks from 0.75 to 0.5 with a swell in the middle: at t = 0.5 the scale is 0.625 * 1.25,
    // about 0.78.
    coin.sprite->SetScale(Lerp(0.75f, 0.5f, t) * (1 + 0.25f * std::sin(t * 3.14159f)));
  }

  float time_ = 0;
  int landed_ = 0;
};

}  // namespace

Particles& AddConfettiBurst(Object& parent, std::string name, Vec2 at, float zoom) {
  return AddStage(parent, std::move(name), at, zoom)
      .Add<Particles>(ParticleStyle{.picture = "fx/confetti",
                                    .colors = kParty,
                                    .life = {1.4f, 2.2f},
                                    .speed = {5, 11},
                                    .spread = 150,
                                    .size = {0.8f, 1.3f},
                                    .rotation = {0, 360},
                                    .spin = {-500, 500},
                                    .gravity = {0, -9},
                                    .drag = 2.2f,
                                    .fadeOut = 0.3f,
                                    .unscaled = true});
}

void CoinFountain::OnAttached() {
  coins_ = Self().Add<Particles>(ParticleStyle{.picture = "ui/coin",
                                               .life = {0.9f, 1.3f},
                                               .speed = {5, 8},
                                               .spread = 70,
                                               .size = {0.45f, 0.7f},
                                               .rotation = {-30, 30},
                                               .spin = {-200, 200},
                                               .gravity = {0, -18},
                                               .fadeOut = 0.2f,
                                               .unscaled = true});
}

void CoinFountain::Play() {
  // Drops an emission that is still running, so a replay doesn't overlap with it.
  StopRoutines();
  StartRoutine(Emit());
}

// With the default settings it waits 0.35 s and then releases two coins every 0.07 s, 20 in all,
// passing a slightly higher last argument to each clink.
Routine CoinFountain::Emit() {
  co_await WaitUnscaled(Delay);
  for (int clink = 0; clink < Clinks; ++clink) {
    coins_->Emit(2);
    PlaySound("ui/coin", 0.35f, 0.9f + 0.03f * static_cast<float>(clink));
    co_await WaitUnscaled(ClinkGap);
  }
}

CoinFountain& AddCoinFountain(Object& parent, Vec2 at) {
  return AddStage(parent, "CoinFountain", at).Add<CoinFountain>();
}

int FlyingCoins(int coins) {
  constexpr int kFewest = 6, kMost = 16, kCoinsEach = 40;
  // 100 coins give 2, raised to 6; 400 give 10; 1000 give 25, cut to 16.
  return std::clamp(coins / kCoinsEach, kFewest, kMost);
}

void FlyCoins(const Object& from, int coins, int held) {
  PopupManager* popups = PopupManager::Instance();
  CoinCounter* counter = FrontCoinCounter();
  // Leaves before anything is held, so a payment without a counter on screen goes through without
  // a flight.
  if (!popups || !counter || coins <= 0) return;
  Object& stage = AddStage(popups->Self(), "CoinFlight");
  CoinFlight& flight = stage.Add<CoinFlight>();
  flight.Counter = *counter;
  const int count = FlyingCoins(coins);
  const Vec2 start = from.Position(), end = counter->Coin->Position();
  for (int index = 0; index < count; ++index) {
    // The remainder is spread one by one over the first coins, so the shares add up exactly. 250
    // coins fly as 6 sprites: four of 42 and two of 41.
    const int share = coins / count + (index < coins % count ? 1 : 0);
    const Vec2 scatter{RandomLook().Float(-1.6f, 1.6f), RandomLook().Float(-0.8f, 1.4f)};
    const Vec2 bend = Lerp(start, end, 0.3f) + scatter + Vec2(0, 1.5f);
    // Stays hidden until its delay is over, when `OnLateFrame` switches it on.
    Object& sprite = stage.AddChild("Coin").Sprite("ui/coin").SetPosition(start).SetActive(false);
    flight.Coins.push_back({sprite, start + scatter * 0.3f, bend, CoinFlight::kStagger * index, share});
  }
  // `PayAhead` has put the `held` part on hold already, so just the rest is added, while the
  // landing coins release both.
  counter->Hold(coins - held);
}

void PayAhead(int coins) {
  Wallet::Earn(coins);
  if (CoinCounter* counter = FrontCoinCounter()) counter->Hold(coins);
}

int Doubled(int coins) {
  // Worked out in 64 bits because the product can exceed an int; 1,500,000,000 coins give
  // 2,147,483,647.
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{coins} * 2, std::numeric_limits<int>::max()));
}

void PrizeButtons::Refresh() const {
  const MobileAdsManager* ads = MobileAdsManager::Instance();
  // Without an ads manager the doubling counts as not ready, and the grey look is shown.
  const bool ready = ads && ads->RewardAdState() == AdState::Loaded;
  doubling.Self().SetActive(ready);
  noDoubling.SetActive(!ready);
}

PrizeButtons AddPrizeButtons(Object& parent, float y) {
  constexpr Vec2 kSize{360, 140};
  constexpr float kApart = 200;
  Button& collect = AddButton(parent, "OnCollect", {{-kApart, y}, kSize}, {Theme::kGreen, {}, "rewards.collect", 60});
  collect.IsDefault = true;
  Button& doubling =
      AddButton(parent, "OnRewardAds", {{kApart, y}, kSize}, {Theme::kOrange, "ui/icon_video", "rewards.double", 60});
  // Being 14 lower in height and moved up by 7, the grey pill shares the button's top edge and
  // ends 14 above its bottom.
  Object& grey =
      AddImage(parent, "NoDoubling", {{kApart, y + 7}, kSize - Vec2(0, 14)}, "ui/pill", Theme::kNight).Self();
  AddImage(grey, "Video", {{-95, 0}, Vec2(86)}, "ui/icon_video").Self().SetOpacity(0.4f);
  AddLabel(grey, "Label", {{45, 0}, {170, 80}}, "rewards.double", {.size = 60, .color = Theme::kGrey});
  return {collect, doubling, grey};
}

Text& AddPrizeAmount(Object& parent, Vec2 at, float size) {
  return AddText(parent, "Amount", {at, {640, size * 1.2f}}, "", {.size = size, .color = Theme::kGold});
}

void CoinPrize::Show(int amount, int paidAhead) {
  coins = amount;
  // Keeps `paid` within the amount, so that `Collect` never earns a negative sum.
  paid = std::clamp(paidAhead, 0, amount);
  label->Set("+" + GroupDigits(coins));
}

void CoinPrize::Collect(Popup& popup) const {
  const Payment payment;
  if (!popup.IsOpen()) return;
  MenuManager::PlaySound("button-next");
  Wallet::Earn(coins - paid);
  // The flight starts from the pile's position, so it is launched before the popup begins to hide.
  // It carries all the coins, including those paid ahead.
  FlyCoins(*pile, coins, paid);
  popup.Hide(false, {});
}

void CoinPrize::OfferDouble(Popup& popup, std::function<void()> collect, std::function<void()> closed) {
  MenuManager::PlaySound("button-next");
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) return;
  // Both callbacks outlive this call, and the second uses `this` and the popup, so the prize must
  // live as long as the popup, as a member of it does.
  ads->ShowRewardAd({popup,
                     [closed = std::move(closed)] {
                       closed();
                       Log::Warning("Reward Ad closed!");
                     }},
                    {popup, [this, &popup, collect = std::move(collect)] {
                       // The popup may have closed while the advert ran, and then nothing is
                       // doubled or paid.
                       if (!popup.IsOpen()) return;
                       Log::Warning("Reward Ad completed!");
                       // Must come before `collect`, which pays what is stored here. `paid` stays
                       // as it was: 500 coins paid ahead become 1000 with 500 still to earn.
                       Show(Doubled(coins), paid);
                       collect();
                     }});
}

}  // namespace tumbrelin
