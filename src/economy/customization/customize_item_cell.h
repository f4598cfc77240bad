#pragma once

#include "core/widgets/widgets.h"
#include "economy/customization/item_previews.h"
#include "foundation/ui/layout/cell.h"

namespace tumbrelin {

/// An item as it is offered to a seat.
struct CustomizationItemData {
  const CustomInfo* info;
  Seat seat;
  Callback<const CustomInfo&> OnSelect;
};

/// A tile of the shop: the item's picture over its price, or over whether it is worn.
class CustomizeItemCell : public Cell<CustomizationItemData> {
 public:
  static constexpr Vec2 kSize{254, 284};

  void RefreshCellView() override;

 private:
  void OnAttached() override;
  void OnLateFrame() override;

  Ref<Button> button_;
  Ref<Image> panel_;
  Ref<Custom> custom_;
  Ref<Object> label_group_, selected_group_, buy_group_;
  Ref<Text> cost_;
};

}  // namespace tumbrelin
