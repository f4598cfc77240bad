#pragma once

#include "engine/render/text.h"

namespace tumbrelin {

/// Shows the player's coins. It follows the wallet by itself, and rolls to each new sum.
class CoinCounter : public Component {
 public:
  Ref<Text> Amount;
  Ref<Object> Coin;

 private:
  void OnEnabled() override;
  void OnLateFrame() override;
  void Show(int coins);

  int shown_ = 0;
  int target_ = 0;
};

/// "1 250".
std::string GroupDigits(int number);

/// A "CoinCounter" in the top right corner of a view, of its header or of a popup.
CoinCounter& AddCoinCounter(Object& parent);

}  // namespace tumbrelin
