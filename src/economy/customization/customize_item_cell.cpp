/*
 * Builds the face of a shop tile and keeps it in step with an item and a seat. `AddItemTile` lays
 * three footers on the same spot, and `ItemTile::ShowFooter` switches on the one that fits. The
 * cell makes its face once, when attached, and fills it from its data at each refresh.
 */
#include "economy/customization/customize_item_cell.h"

#include "core/session/wallet.h"
#include "economy/wallet/coin_counter.h"

namespace tumbrelin {
namespace {

/// Makes a card sink under a finger and swell under the mouse.
class TileBounce : public Component {
 public:
  Ref<Button> Pressed;

 private:
  void OnLateFrame() override {
    // Being held wins over being hovered.
    const float wanted = Pressed->IsHeld() ? 0.94f : Pressed->IsHovered() ? 1.04f : 1;
    // Covers 35% of the remaining way in each frame: from 1 towards 0.94 it goes to 0.979, then to
    // about 0.965.
    Self().SetScale(Lerp(Self().Scale().x, wanted, 0.35f));
  }
};

}  // namespace

ItemTile AddItemTile(Object& tile, Button& button) {
  constexpr Place kFooter{{0, -100}, {210, 52}};
  ItemTile face;
  face.card = AddImage(tile, "Card", {.size = ItemTile::kSize}, "shop/tile");
  Object& card = face.card->Self();
  // The bounce scales the card with all that hangs on it, and leaves the tile's own scale alone.
  card.Add<TileBounce>().Pressed = button;
  AddImage(card, "Glow", {{0, 34}, Vec2(184)}, "shop/spot", kWhite.WithAlpha(0.5f));
  face.custom = AddStage(card, "Point", {0, 34}).Add<Custom>();

  face.select = AddLabel(card, "Select", kFooter, "shop.select", {.size = 40}).Self();
  face.selected = AddLabel(card, "Selected", kFooter, "shop.selected", {.size = 40}).Self();
  // A child of the "Selected" label, so it shows and hides with it. From the footer at -100, an
  // offset of 204 puts it at 104, near the card's top.
  AddImage(*face.selected, "Tick", {{88, 204}, Vec2(64)}, "ui/icon_check");
  face.price = AddRect(card, "Price", kFooter);
  AddImage(*face.price, "Coin", {{-72, 0}, Vec2(54)}, "ui/coin");
  face.cost = AddText(*face.price, "Cost", {{28, 0}, {140, 56}}, "", {.size = 46});
  return face;
}

void ItemTile::Show(const CustomInfo& info, Seat seat, bool owned, bool worn) const {
  ShowFooter(info, owned, worn);
  custom->Show(info, ColorOf(seat));
}

void ItemTile::ShowFooter(const CustomInfo& info, bool owned, bool worn) const {
  // Worn is tested before owned here and in the footers, so a worn item never shows a price.
  card->Tint = worn ? Theme::kGreen : owned ? Theme::kCream : info.glow;
  select->SetActive(owned && !worn);
  selected->SetActive(worn);
  price->SetActive(!owned && !worn);
  cost->Set(GroupDigits(info.cost));
  cost->Style.color = Wallet::Coins() >= info.cost ? Theme::kGold : kWhite;
}

void CustomizeItemCell::OnAttached() {
  Button& button = Self().Add<Button>();
  // The data is read at the click, not captured now, so a tap reports the item that the cell holds
  // at that moment.
  button.Clicked.Subscribe(*this, [this] { Data().OnSelect(*Data().info); });
  tile_ = AddItemTile(Self(), button);
}

void CustomizeItemCell::RefreshCellView() {
  const CustomInfo& info = *Data().info;
  tile_.Show(info, Data().seat, info.IsOwned(), info.IsWornBy(Data().seat));
}

}  // namespace tumbrelin
