/*
 * Turns taps in the older shop into writes to the Prefs keys, then redraws tiles, preview and seat
 * heads from those keys. A tap on a tile runs BuyColor, which puts on an owned item, opens the
 * coins offer, or hands the tile to the confirmation panel, whose BuyItem spends the coins and
 * writes the ownership. Both paths go through CheckItem, which refreshes the tile's whole panel
 * and, through the controller, the preview. ChooseSeat copies the chosen seat down into the five
 * panels and their tiles, so a tile acts on its own copy.
 */
#include "economy/customization/older_customization.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "core/session/palette.h"
#include "core/session/wallet.h"
#include "economy/achievements/check_for_achieves.h"
#include "economy/customization/popup_change_name.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/tween.h"

namespace tumbrelin {
namespace {

void Forward() { MenuManager::PlaySound("button-next"); }
void Back() { MenuManager::PlaySound("button-prev"); }

/// The order in which the other seats give way when a seat takes their colour.
std::array<Seat, 3> OthersOf(Seat seat) {
  switch (seat) {
    case Seat::Red:
      return {Seat::Blue, Seat::Green, Seat::Yellow};
    case Seat::Blue:
      return {Seat::Red, Seat::Green, Seat::Yellow};
    case Seat::Green:
      return {Seat::Blue, Seat::Red, Seat::Yellow};
    case Seat::Yellow:
      break;
  }
  return {Seat::Blue, Seat::Green, Seat::Red};
}

/// The ownership under a key: any number but 0 is owned, as the newer shop reads it, so that the two agree.
int OwnershipOf(const IntKey& key) { return Prefs::Get(key) != 0 ? 1 : 0; }

}  // namespace

// Every kind.

void ShopTileScript::BuyColor() {
  // Declared before anything is written, so it lives until the function returns and spans the
  // writes of PutOn and CheckItem.
  const Payment payment;
  Forward();
  if (BuyCheck == 1) {
    PutOn();
    if (CustomController) CustomController->Preview->Celebrate();
  } else {
    Coins = Wallet::Coins();
    // Having exactly the price is enough: at a price of 500, 499 coins lead to the coins offer and
    // 500 to the question. Nothing is spent here.
    if (Coins < Price) {
      if (CustomController) CustomController->GetCoinsButton(Info);
    } else if (BuyPanelScript) {
      AskedAbout(*BuyPanelScript);
      BuyPanelScript->Offer(*Info, ChosenSeat);
    }
  }
  CheckItem();
}

// A colour.

void ColorButton::RefreshItems() {
  BuyCheck = OwnershipOf(BuyKey);
  if (IsFree) BuyCheck = 1;
  const bool worn = ColorNumberOf(ChosenSeat) == ColorNum;
  Tile.ShowFooter(*Info, BuyCheck == 1, worn);
  // Drawn once, on the first refresh, because a colour's picture does not depend on what the seat
  // wears; only the footer changes later.
  if (!pictured_) Tile.custom->Show(*Info, kWhite);
  pictured_ = kWhite;
}

void ColorButton::CheckItem() {
  RefreshItems();
  if (BuyParentColorScript) BuyParentColorScript->RefreshAllItems();
}

// Swaps rather than copies, so seats that wore different colours still do. If Red wears 2 and Blue
// 5, putting 5 on Red gives Blue 2 and then Red 5. The old number has to be read before the chosen
// seat's key is overwritten.
void ColorButton::PutOn() {
  const int old = ColorNumberOf(ChosenSeat);
  for (Seat other : OtherSeats) {
    if (ColorNumberOf(other) == ColorNum) Prefs::Set(Keys::SeatColor(other), old);
  }
  Prefs::Set(Keys::SeatColor(ChosenSeat), ColorNum);
}

void ColorButton::AskedAbout(class BuyPanelScript& panel) {
  // The other kind's reference is cleared because BuyItem looks at BuyItemScript first; one left
  // from an earlier question would be refreshed in place of this tile.
  panel.BuyItemScript = {};
  panel.ColorButton = *this;
}

void BuyParentColorScript::SetColor(Seat seat) {
  ChosenSeat = seat;
  for (const Ref<class ColorButton>& button : ColorButton) {
    button->ChosenSeat = seat;
    // Changes together with ChosenSeat, since PutOn relies on these being the seats other than the
    // chosen one.
    button->OtherSeats = OthersOf(seat);
    button->RefreshItems();
  }
}

void BuyParentColorScript::RefreshAllItems() {
  for (const Ref<class ColorButton>& button : ColorButton) button->RefreshItems();
  if (Controller) Controller->ShowPreview();
}

// Another kind.

void BuyItemScript::RefreshItems() {
  BuyCheck = OwnershipOf(BuyKey);
  if (IsFree) {
    BuyCheck = 1;
    // A free item gets its ownership key written as 1, but only when it holds something else, so
    // that repeated refreshes do not write again.
    if (Prefs::Get(BuyKey) != 1) {
      const Payment payment;
      Prefs::Set(BuyKey, 1);
    }
  }
  // What the seat wears, or the default when its key holds no item of the catalogue.
  CheckNum = WornNumber(Info->type, ChosenSeat);
  // The picture is drawn in the seat's colour, so it is redrawn only when that changes. An empty
  // pictured_ differs from every colour, which makes the first refresh draw.
  if (const Color color = ColorOf(ChosenSeat); pictured_ != color) {
    Tile.custom->Show(*Info, color);
    pictured_ = color;
  }
  Tile.ShowFooter(*Info, BuyCheck == 1, BuyCheck == 1 && CheckNum == ItemNum);
}

void BuyItemScript::CheckItem() {
  RefreshItems();
  if (BuyParentScript) BuyParentScript->RefreshAllItems();
}

void BuyItemScript::PutOn() { Info->PutOn(ChosenSeat); }

void BuyItemScript::AskedAbout(class BuyPanelScript& panel) {
  panel.ColorButton = {};
  panel.BuyItemScript = *this;
}

void BuyParentScript::SetItem(Seat seat) {
  ChosenSeat = seat;
  for (const Ref<class BuyItemScript>& button : BuyItemScript) {
    button->ChosenSeat = seat;
    button->RefreshItems();
  }
}

void BuyParentScript::RefreshAllItems() {
  for (const Ref<class BuyItemScript>& button : BuyItemScript) button->RefreshItems();
  if (Controller) Controller->ShowPreview();
}

// The purchase.

void BuyPanelScript::Offer(const CustomInfo& info, Seat seat) {
  // Price and ItemKey stay as they are set here until BuyItem reads them, so the tile must have
  // named itself through AskedAbout for the same item.
  Price = info.cost;
  ItemKey = {info.id};
  UpdatePrice();
  if (Preview) Preview->Show(info.type, Outfit::Of(seat).With(info));
  if (BuyPanel) BuyPanel->SetActive(true);
}

void BuyPanelScript::UpdatePrice() {
  if (PriceText) PriceText->Set(GroupDigits(Price));
}

void BuyPanelScript::BuyItem() {
  const Payment payment;
  // A second tap, or a second finger in the same frame, finds the panel closed or the item owned; and the coins are
  // checked again, as they may have gone elsewhere while it stood open.
  if (!BuyPanel || !BuyPanel->IsActiveSelf()) return;
  // The ownership test comes first so that an owned item never reaches Spend. When Spend returns
  // false, the panel closes with no key set.
  if (OwnershipOf(ItemKey) == 1 || !Wallet::Spend(Price)) return ClosePanel();
  Prefs::Set(ItemKey, 1);
  if (UpdateCoins) UpdateCoins();

  // The count before this purchase: 0 means this is the first and 4 the fifth. PopupBuy counts
  // under the same key, so purchases in either shop add up.
  const int bought = Prefs::Get(Keys::kAchiveBuyNum);
  if (bought == 0) Achievements::Unlock(kFirstPurchase);
  if (bought == 4) Achievements::Unlock(kFifthPurchase);
  Prefs::Set(Keys::kAchiveBuyNum, bought + 1);
  MenuManager::PlaySound("buy");

  // Runs after the ownership key is set, so the refreshed footers already show the item as owned.
  if (BuyItemScript) {
    BuyItemScript->CheckItem();
    Tween::Punch(BuyItemScript->Self(), 0.2f, 0.5f);
  } else if (ColorButton) {
    ColorButton->CheckItem();
    Tween::Punch(ColorButton->Self(), 0.2f, 0.5f);
  }
  if (CheckForAchieves) {
    CheckForAchieves->CheckColor();
    CheckForAchieves->CheckHats();
    CheckForAchieves->CheckEffects();
  }
  // Hidden directly, as ClosePanel would add the back sound to that of the purchase.
  BuyPanel->SetActive(false);
}

void BuyPanelScript::ClosePanel() {
  Back();
  if (BuyPanel) BuyPanel->SetActive(false);
}

// The controller.

bool CustomizeController::ConsistsOfWhiteSpace(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

void CustomizeController::OnEnabled() {
  // The screen opens on the wardrobe, whatever it was left on.
  ShowCoinsOffer(false);
  NamePanel->SetActive(false);
  ChooseSeat(ChosenSeat);
  ChangeLayer();
}

void CustomizeController::OnFrame() {
  if (OkButton && NameField) OkButton->Interactable = !ConsistsOfWhiteSpace(NameField->Value());
}

void CustomizeController::P(Seat seat) {
  MenuManager::PlaySound("button-next");
  ChooseSeat(seat);
}

// The seat is stored first because ShowPreview reads it. SetColor and SetItem leave the preview
// alone, so it is drawn once, not once for each panel.
void CustomizeController::ChooseSeat(Seat seat) {
  ChosenSeat = seat;
  PlayerFrame->Select(Index(seat));
  ColorParent->SetColor(seat);
  for (BuyParentScript* panel : {CarParent.Get(), TankParent.Get(), HatParent.Get(), EffectParent.Get()}) {
    panel->SetItem(seat);
  }
  ShowPreview();
  PlayerName = Prefs::Get(Keys::SeatName(seat));
  NameText->Set(DisplayNameOf(seat));
  NameField->SetValue(PlayerName);
}

void CustomizeController::KindButton(int numId) {
  NumId = numId;
  ChangeLayer();
  Forward();
  const CustomizeType kind = kCustomizeTypes.at(numId);
  if (kind != CustomizeType::Color) PreviewKind = kind;
  ShowPreview();
}

void CustomizeController::ChangeLayer() {
  for (int kind = 0; kind < std::ssize(Group1Objects); ++kind) Group1Objects[kind]->SetActive(kind == NumId);
  KindFrame->Select(NumId);
}

void CustomizeController::ShowPreview() {
  Preview->Show(PreviewKind, Outfit::Of(ChosenSeat));
  // Every head is dressed, not just the chosen seat's, because putting on a colour can change
  // another seat's too.
  for (Seat seat : kSeats) DressHead(*SeatHeads[seat], Outfit::Of(seat));
}

void CustomizeController::ShowCoinsOffer(bool show) {
  GetCoinsObject->Self().SetActive(show);
  GetCoinsBack->SetActive(show);
  if (MoreCoinsButton) MoreCoinsButton->SetActive(!show);
  CustomObject->SetActive(!show);
  PlayerObject->SetActive(!show);
}

void CustomizeController::GetCoinsButton(const CustomInfo* wanted) {
  ShowCoinsOffer(true);
  GetCoinsObject->ShowFor(ChosenSeat, wanted);
  Forward();
}

void CustomizeController::BackToCustom() {
  ShowCoinsOffer(false);
  Back();
}

void CustomizeController::CahngeName() {
  // Reads the stored name again, so that text typed earlier and then abandoned does not come back.
  PlayerName = Prefs::Get(Keys::SeatName(ChosenSeat));
  NameField->SetValue(PlayerName);
  NamePanel->SetActive(true);
  NameField->Focus();
  Forward();
  GameData::SaveData();
}

void CustomizeController::CloseNamePanel() {
  NamePanel->SetActive(false);
  Back();
}

void CustomizeController::OkNameButton() {
  // Enter submits the field even while the button is greyed out.
  const std::string name = DrawableName(NameField->Value());
  // The button and the field's submission both end here, so a second call finds the panel closed
  // and does nothing. Blankness is judged on the text that DrawableName returned, not on what was
  // typed.
  if (!NamePanel->IsActiveSelf() || ConsistsOfWhiteSpace(name)) return;
  NamePanel->SetActive(false);
  Forward();
  Prefs::Set(Keys::SeatName(ChosenSeat), name);
  PlayerName = name;
  NameText->Set(DisplayNameOf(ChosenSeat));
  ShowPreview();
  // Saved now, or the next launch's restore of the save would bring the old name back.
  GameData::SaveData();
}

}  // namespace tumbrelin
