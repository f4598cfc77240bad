#pragma once

#include "core/widgets/widgets.h"
#include "economy/rewards/older_rewards.h"

namespace tumbrelin {

/// The older menu's gift chest: once a day it opens for 500 to 749 coins, counted up, with a doubling that asks for the
/// older bonus. Until then the menu shows the time left.
class TimeController : public Component {
 public:
  static constexpr float kWaitTime = 24 * 3600 * 1000.f;      // milliseconds
  static constexpr int kLeastCoins = 500, kCoinsAbove = 750;  // an opening's coins, the second bound excluded
  static constexpr std::string_view kBonusKind = "X2CoinsGift";

  TickTimer Timer{.WaitTime = kWaitTime};
  std::string GameKey;
  /// 18 ticks rising by 0.05, the shown value aiming one past the coins and truncated, so that it ends on them.
  CoinCountUp CountUp{.Style = {.steps = 18, .pitchStep = 0.05f, .smoothTime = 0.3f, .truncated = true, .beyond = 1}};
  Ref<Object> Gift, GiftCanvas;
  Ref<Text> GiftTimer, CoinsText;
  /// What shows in the chest's place while it waits, the countdown among it.
  Ref<Object> Waiting;
  int RandomCoins = 0;
  /// The timer has run out since the last opening.
  bool IsActive = false;

  void GiftButton();
  void CloseGiftCanvas();
  void BonusButton();
  void GetMoreCoins();
  void PlayCount() { CountUp.PlayCount(*this); }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
};

/// The chest as a button at `place` on `menu`, the time to the next one under it, and its result screen over all of
/// `screen`.
TimeController& AddGiftChest(Object& menu, const Place& place, Object& screen);

}  // namespace tumbrelin
