#pragma once

#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// "menu-free-coins": 500 coins for watching a rewarded advert. It closes with `{true}` once the advert has closed,
/// whether or not it paid; its close button cancels.
class PopupFreeCoins : public Popup {
 public:
  void OnAds();

 private:
  void Initialize() override;

  Ref<Object> pile_;
  bool asked_ = false;
};

}  // namespace tumbrelin
