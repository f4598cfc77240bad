#pragma once

#include <functional>

#include "core/widgets/widgets.h"
#include "economy/rewards/older_rewards.h"

namespace tumbrelin {

/// The older menu's free coins: a badge that shows once 25 minutes have passed since the last payment and opens a panel
/// offering 500 coins for a rewarded advert, asked for through the older bonus. The timer runs from the payment, so an
/// advert that cannot show or pays nothing leaves the coins due.
class GetFreeCoins : public Component {
 public:
  static constexpr float kWaitTime = 25 * 60 * 1000.f;  // milliseconds
  static constexpr int kCoins = 500;
  static constexpr std::string_view kBonusKind = "CoinsFREE";

  TickTimer Timer{.WaitTime = kWaitTime};
  std::string GameKey;
  bool CheckBonus = false;
  Ref<Object> FreeCoinsButton, FreeCoinsPanel;
  /// Told of every payment, for the profile.
  std::function<void()> UpdateCoins;

  void OpenPanel();
  void ClosePanel();
  void WatchVideo();
  void GetMoreCoins();

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
};

/// The second older free-coins button: 500 coins for the older bonus every 25 minutes, greyed while it waits. The grey
/// look stays until the menu opens again.
class FreeCoinsScript : public Component {
 public:
  static constexpr float kWaitTime = 25 * 60 * 1000.f;  // milliseconds
  static constexpr int kCoins = 500;
  static constexpr std::string_view kBonusKind = "X2CoinsFREE";

  TickTimer Timer{.WaitTime = kWaitTime};
  std::string GameKey;
  Ref<Object> X2Button, DisabledButton;
  /// The timer has run out since the last press.
  bool IsActive = false;

  void GiftButton();
  void GetMoreCoins();

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
};

/// The free-coins badge at `place` on `menu`, and its offer over all of `screen`.
GetFreeCoins& AddOlderFreeCoins(Object& menu, const Place& place, Object& screen);
/// The second free-coins button, with its grey look, at `place` on `parent`.
FreeCoinsScript& AddOlderFreeCoinsButton(Object& parent, const Place& place);

}  // namespace tumbrelin
