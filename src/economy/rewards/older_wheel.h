#pragma once

#include <functional>

#include "economy/rewards/older_rewards.h"
#include "economy/rewards/wheel_look.h"
#include "engine/audio/audio.h"

namespace tumbrelin {

/// The older menu's wheel of fortune: its badge shows once five hours have passed since the last spin; the wheel pays
/// its prize as it starts, in the payment that uses up the spin, and shows it and counts it up as it stops, with a
/// doubling that asks for the older bonus.
class FortuneWheelManager : public Component {
 public:
  static constexpr float kWaitTime = 5 * 3600 * 1000.f;  // milliseconds
  static constexpr std::string_view kBonusKind = "X2Spin";

  TickTimer Timer{.WaitTime = kWaitTime};
  std::string GameKey;
  bool CheckBonus = false;
  int CurCoins = 0;
  /// 18 ticks rising by 0.05, to the prize rounded.
  CoinCountUp CountUp;
  Ref<Object> SpinBonusButton, SpinCanvas, CloseButton, GoButton, DisableGoButton, CoinsWinCanvas;
  Ref<WheelLook> Circle;
  Ref<AudioSource> CircleSource;
  Ref<Text> CoinsText;
  bool _isStarted = false;
  float _finalAngle = 0, _startAngle = 0, _currentLerpRotationTime = 0;
  /// Told of a spin, to remind the player when the wheel is due again; and of every payment, for the profile.
  std::function<void()> WheelNotification, UpdateCoins;

  void OpenSpinCanvas();
  void CloseSpinCanvas();
  void TurnWheel();
  void CloseGiftCanvas();
  void BonusButton();
  int GiveAwardByAngle() const;
  /// The prize screen, for a prize already paid.
  void ShowPrize(int awardCoins);
  void GetMoreCoins();
  void PlayCount() { CountUp.PlayCount(*this); }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
};

/// The wheel's badge at `place` on `menu`, and its wheel and prize screens over all of `screen`.
FortuneWheelManager& AddOlderWheel(Object& menu, const Place& place, Object& screen);

}  // namespace tumbrelin
