#pragma once

#include "core/widgets/controls.h"
#include "economy/customization/coin_offer.h"
#include "foundation/ui/screens/view.h"

namespace tumbrelin {

/// The shop and wardrobe. A tap on an item puts it on the chosen seat if it is owned, and otherwise offers it.
class ViewCustomization : public View {
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnHiding() override;

  void AddSeatColumn();
  void AddItemColumn();

  void OnPlayer(int index);
  void OnCustomization(int index);
  void OnCustomSelect(const CustomInfo& info);
  void OnChangeName();
  void OnBack();
  /// Swaps the customize group for the coin group, or back.
  void OnShop(bool show, const CustomInfo* wanted = nullptr);

  void Buy(const CustomInfo& info);
  void ChangeState(bool savePosition);
  void RefreshSeats();
  float& LastPosition() { return last_positions_[static_cast<int>(active_type_)]; }

  Ref<Object> customize_group_, shop_button_;
  Ref<CoinOffer> shop_group_;
  Ref<Tabs> seat_buttons_, kind_buttons_;
  PerSeat<Ref<Object>> seat_heads_;
  Ref<ScrollList> item_scroller_;
  Ref<Showroom> showroom_;
  Ref<Text> player_name_;
  Ref<Particles> sparkles_;

  Seat active_player_ = Seat::Red;
  CustomizeType active_type_ = CustomizeType::Color;
  std::array<float, kCustomizeTypes.size()> last_positions_{};
};

}  // namespace tumbrelin
