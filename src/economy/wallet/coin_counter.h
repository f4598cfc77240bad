#pragma once

#include "engine/render/text.h"

namespace tumbrelin {

/// Shows the player's coins. It follows the wallet by itself, and rolls to each new sum.
class CoinCounter : public Component {
 public:
  Ref<Text> Amount;
  Ref<Object> Coin;

  /// Keeps back coins that are paid but still flying to it, so that it counts them as they land.
  void Hold(int coins) { held_ += coins; }
  void Land(int coins) { held_ -= coins; }

 private:
  void OnEnabled() override;
  void OnLateFrame() override;
  int Target() const;
  void Show(int coins);

  int shown_ = 0;
  int target_ = 0;
  std::int64_t held_ = 0;
};

/// "1 250".
std::string GroupDigits(int number);

/// A "CoinCounter" in the top right corner of a view, of its header or of a popup.
CoinCounter& AddCoinCounter(Object& parent);

/// The counter that a player looks at for their coins: the last one shown, or null.
CoinCounter* FrontCoinCounter();

}  // namespace tumbrelin
