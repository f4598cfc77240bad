#include "economy/customization/customize_item_cell.h"

#include "core/session/wallet.h"
#include "economy/wallet/coin_counter.h"

namespace tumbrelin {

void CustomizeItemCell::OnAttached() {
  constexpr Place kFooter{{0, -100}, {210, 52}};
  button_ = Self().Add<Button>();
  button_->Clicked.Subscribe(*this, [this] { Data().OnSelect(*Data().info); });
  panel_ = AddImage(Self(), "Card", {.size = kSize}, "shop/tile");
  Object& card = panel_->Self();
  AddImage(card, "Glow", {{0, 34}, Vec2(184)}, "shop/spot", kWhite.WithAlpha(0.5f));
  custom_ = AddStage(card, "Point", {0, 34}).Add<Custom>();

  label_group_ = AddLabel(card, "Select", kFooter, "shop.select", {.size = 40}).Self();
  selected_group_ = AddLabel(card, "Selected", kFooter, "shop.selected", {.size = 40}).Self();
  AddImage(*selected_group_, "Tick", {{88, 204}, Vec2(64)}, "ui/icon_check");
  buy_group_ = AddRect(card, "Price", kFooter);
  AddImage(*buy_group_, "Coin", {{-72, 0}, Vec2(54)}, "ui/coin");
  cost_ = AddText(*buy_group_, "Cost", {{28, 0}, {140, 56}}, "", {.size = 46});
}

void CustomizeItemCell::RefreshCellView() {
  const CustomInfo& info = *Data().info;
  const bool owned = info.IsOwned(), selected = info.IsWornBy(Data().seat);
  panel_->Tint = selected ? Theme::kGreen : owned ? Theme::kCream : info.glow;
  label_group_->SetActive(owned && !selected);
  selected_group_->SetActive(selected);
  buy_group_->SetActive(!owned && !selected);
  cost_->Set(GroupDigits(info.cost));
  cost_->Style.color = Wallet::Coins() >= info.cost ? Theme::kGold : kWhite;
  custom_->Show(info, ColorOf(Data().seat));
}

void CustomizeItemCell::OnLateFrame() {
  const float wanted = button_->IsHeld() ? 0.94f : button_->IsHovered() ? 1.04f : 1;
  Object& card = panel_->Self();
  card.SetScale(Lerp(card.Scale().x, wanted, 0.35f));
}

}  // namespace tumbrelin
