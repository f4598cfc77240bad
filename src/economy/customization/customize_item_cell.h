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

/// The face of a shop tile: the item's picture on a card, over its price, "Select" or "Selected".
struct ItemTile {
  static constexpr Vec2 kSize{254, 284};

  Ref<Image> card;
  Ref<Custom> custom;
  Ref<Object> select, selected, price;
  Ref<Text> cost;

  /// Tints the card, shows the one footer that fits, and draws the item for the seat.
  void Show(const CustomInfo& info, Seat seat, bool owned, bool worn) const;
  /// The same but the drawing, which costs more.
  void ShowFooter(const CustomInfo& info, bool owned, bool worn) const;
};

/// Builds a tile's face on `tile`, which is `ItemTile::kSize` large, and makes the card sink under `button`.
ItemTile AddItemTile(Object& tile, Button& button);

/// A tile of the shop: the item's picture over its price, or over whether it is worn.
class CustomizeItemCell : public Cell<CustomizationItemData> {
 public:
  static constexpr Vec2 kSize = ItemTile::kSize;

  void RefreshCellView() override;

 private:
  void OnAttached() override;

  ItemTile tile_;
};

}  // namespace tumbrelin
