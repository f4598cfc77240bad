/*
 * Rolls a displayed number towards the wallet's balance, a part of the gap in each late frame.
 * Coins on hold are taken off the balance until they land, and a change of the resulting target
 * also punches the coin icon.
 */
#include "economy/wallet/coin_counter.h"

#include "core/session/wallet.h"
#include "core/widgets/widgets.h"
#include "engine/anim/tween.h"

namespace tumbrelin {

void CoinCounter::OnEnabled() { Show(target_ = Target()); }

int CoinCounter::Target() const {
  const std::int64_t coins = Wallet::Coins();
  // The clamp keeps the hold between 0 and the balance: of 100 coins with 30 held 70 show, and
  // with 250 held 0. The inner max keeps the upper bound from falling below the lower one, which
  // std::clamp does not allow.
  return static_cast<int>(coins - std::clamp<std::int64_t>(held_, 0, std::max<std::int64_t>(coins, 0)));
}

void CoinCounter::OnLateFrame() {
  constexpr int kRollFrames = 8;  // Each frame covers this part of what is left.
  if (const int coins = Target(); coins != target_) {
    target_ = coins;
    Tween::Punch(*Coin, 0.35f, 0.45f).Unscaled();
  }
  const std::int64_t gap = std::int64_t{target_} - shown_;
  // Integer division gives 0 for a gap below 8, so the extra step of 1 lets the roll arrive: a gap
  // of 20 moves by 3, a gap of 1 by 1.
  if (gap != 0) Show(static_cast<int>(shown_ + gap / kRollFrames + (gap > 0 ? 1 : -1)));
}

void CoinCounter::Show(int coins) {
  shown_ = coins;
  Amount->Set(GroupDigits(coins));
}

std::string GroupDigits(int number) {
  std::string digits = std::to_string(number);
  // A minus sign is not a digit, so no space may follow it: -250 stays as it is, and -1250 becomes
  // "-1 250".
  for (auto place = std::ssize(digits) - 3; place > (number < 0 ? 1 : 0); place -= 3) {
    digits.insert(digits.begin() + place, ' ');
  }
  return digits;
}

CoinCounter& AddCoinCounter(Object& parent) {
  Object& plate =
      AddImage(parent, "CoinCounter", {{-195, -85}, {320, 100}, Anchor::kTopRight}, "ui/button", Theme::kNight).Self();
  CoinCounter& counter = plate.Add<CoinCounter>();
  counter.Coin = AddImage(plate, "Coin", {{-108, 7}, Vec2(68)}, "ui/coin").Self();
  counter.Amount = AddText(plate, "Amount", {{36, 7}, {196, 66}}, "", {.size = 52});
  return counter;
}

CoinCounter* FrontCoinCounter() {
  CoinCounter* front = nullptr;
  for (Object* root : Scene::Current().Roots()) {
    for (CoinCounter* counter : root->GetAllInChildren<CoinCounter>()) {
      if (counter->Self().IsActive()) front = counter;
    }
  }
  return front;
}

}  // namespace tumbrelin
