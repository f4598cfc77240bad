#pragma once

#include "economy/customization/showroom.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// Asks whether to buy a colour or an effect, and closes with `{true}` if so. Taking the coins is left to the caller.
/// It is shown with `{price}`, which a seat and the item's id may follow, for a preview.
class PopupBuy : public Popup {
 protected:
  void Offer(std::optional<int> price, std::optional<Seat> seat, const std::optional<std::string>& id);

 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnBuy();

  Ref<Text> coins_count_;
  Ref<Showroom> showroom_;
};

/// The same for a car, a tank or a hat. It is shown with `{kind, seat, id, price}`.
class PopupIconBuy : public PopupBuy {
  void OnShowing(const ScreenData& inData) override;
};

}  // namespace tumbrelin
