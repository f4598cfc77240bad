#pragma once

#include <array>
#include <functional>

#include "core/widgets/widgets.h"
#include "economy/rewards/older_rewards.h"

namespace tumbrelin {

/// In the older start scene: arms the menu's daily reward at every start, and ends the streak when the game was not
/// started for 36 hours. A clock that has gone back since the last start, as at the end of summer time, ends nothing.
class IntroReward : public Component {
 public:
  static constexpr float kWaitTime = 36 * 3600 * 1000.f;  // milliseconds

  TickTimer Timer{.WaitTime = kWaitTime};

  void RestartTime();

 private:
  void OnCreated() override;
  void OnStart() override;
};

/// Puts the start scene's reward check on `object`.
IntroReward& AddIntroReward(Object& object);

/// The older menu's daily reward: five steps, one claim per 24 hours of the device's clock. Steps 0 to 2 pay 100, 250
/// and 500 coins, counted up, with a doubling that asks for the older bonus; steps 3 and 4 release the one-gift and the
/// two-gift llama. The panel opens by itself once a start, unless a rating is being asked for.
class MenuReward : public Component {
 public:
  static constexpr float kWaitTime = 24 * 3600 * 1000.f;  // milliseconds
  static constexpr int kSteps = 5;
  static constexpr std::array kCoins = {100, 250, 500};
  static constexpr std::string_view kBonusKind = "X2CoinsGift";
  /// The rating's request takes the opening.
  static constexpr int kRateAsking = 2;

  TickTimer Timer{.WaitTime = kWaitTime};
  std::string GameKey;
  bool CheckBonus = false;
  /// 15 ticks rising by 0.07, to the coins rounded.
  CoinCountUp CountUp{.Style = {.steps = 15, .pitchStep = 0.07f}};
  int CurCoins = 0;
  int RateCount = 0;
  int CurDay = 0;
  bool IsActive = false;
  int RewardNum = 0;
  Ref<Object> RewardPanel, ActiveButton, DisableButton, GetCoinsCanvas, LlamaCanvas, Llama1, Llama2;
  std::array<Ref<Object>, kSteps> CorrectArray, LightArray;
  Ref<Text> CoinsText;
  /// The llamas' box, which gives steps 3 and 4 their gifts as they are claimed.
  Ref<class GiftController> Gifts;
  /// Told of every payment, for the profile.
  std::function<void()> UpdateCoins;

  void GetReward();
  void CloseGiftCanvas();
  void BonusButton();
  void GetMoreCoins();
  void ClosePresentCanvas();
  void OpenRewardCanvas();
  void CloseRewardCanvas();
  void CloseLlamaCanvas() {}
  void PlayCount() { CountUp.PlayCount(*this); }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
  void Claim();
  void Pay(int coins);
  void ShowSteps();
};

/// The daily reward's badge at `place` on `menu`, and its panel, coins and llama screens over all of `screen`.
MenuReward& AddOlderDailyReward(Object& menu, const Place& place, Object& screen);

}  // namespace tumbrelin
