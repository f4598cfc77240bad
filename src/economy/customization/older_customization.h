#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/widgets/controls.h"
#include "economy/customization/coin_offer.h"
#include "economy/customization/customize_item_cell.h"

// The older menu's shop: a panel for each kind of item with a tile for each item of the catalogue, a seat selector, a
// confirmation panel and a rename panel over a preview of the seat. It writes the same keys as the newer shop.

namespace tumbrelin {

class BuyPanelScript;
class BuyParentColorScript;
class BuyParentScript;
class CheckForAchieves;
class CustomizeController;

/// What the tiles of every kind share. Owned, a tap puts the item on the chosen seat; otherwise it asks whether to buy
/// it, or offers more coins where they do not suffice.
class ShopTileScript : public Component {
 public:
  const CustomInfo* Info = nullptr;
  Ref<CustomizeController> CustomController;
  Seat ChosenSeat = Seat::Red;
  IntKey BuyKey;
  /// The ownership last read, 0 or 1; a free item counts as owned.
  int BuyCheck = 0;
  bool IsFree = false;
  int Price = 0;
  int Coins = 0;
  ItemTile Tile;
  Ref<class BuyPanelScript> BuyPanelScript;

  void BuyColor();
  virtual void RefreshItems() = 0;
  /// Refreshes this tile and the others of its panel.
  virtual void CheckItem() = 0;

 protected:
  /// Puts the item, which is owned, on the chosen seat.
  virtual void PutOn() = 0;
  /// Makes this the tile that the question whether to buy is about.
  virtual void AskedAbout(class BuyPanelScript& panel) = 0;

  std::optional<Color> pictured_;  // the colour that the tile's picture was drawn in
};

/// A colour's tile. A seat that wore the colour put on takes the chosen one's old colour; a free colour counts as owned
/// with no key written.
class ColorButton : public ShopTileScript {
 public:
  Ref<class BuyParentColorScript> BuyParentColorScript;
  /// The other three seats, in the order in which they give way.
  std::array<Seat, 3> OtherSeats{Seat::Blue, Seat::Green, Seat::Yellow};
  int ColorNum = 0;

  void RefreshItems() override;
  void CheckItem() override;

 private:
  void PutOn() override;
  void AskedAbout(class BuyPanelScript& panel) override;
};

/// A car's, tank's, hat's or effect's tile. A free one is owned once shown.
class BuyItemScript : public ShopTileScript {
 public:
  Ref<class BuyParentScript> BuyParentScript;
  int ItemNum = 0;
  /// What the seat wore when last read.
  int CheckNum = 0;

  void RefreshItems() override;
  void CheckItem() override;

 private:
  void PutOn() override;
  void AskedAbout(class BuyPanelScript& panel) override;
};

/// The colour panel: its tiles, told which seat chooses.
class BuyParentColorScript : public Component {
 public:
  std::vector<Ref<class ColorButton>> ColorButton;
  Ref<CustomizeController> Controller;
  Seat ChosenSeat = Seat::Red;

  void SetColor(Seat seat);
  void RefreshAllItems();

 private:
  void OnEnabled() override { SetColor(ChosenSeat); }
};

/// The panel of one other kind.
class BuyParentScript : public Component {
 public:
  std::vector<Ref<class BuyItemScript>> BuyItemScript;
  Ref<CustomizeController> Controller;
  Seat ChosenSeat = Seat::Red;

  void SetItem(Seat seat);
  void RefreshAllItems();

 private:
  void OnEnabled() override { SetItem(ChosenSeat); }
};

/// Asks whether to buy an item that the coins suffice for, with the item tried on. A purchase owns it, unworn.
class BuyPanelScript : public Component {
 public:
  static constexpr int kFirstPurchase = 3, kFifthPurchase = 25;

  Ref<class CheckForAchieves> CheckForAchieves;
  /// Told of every payment, for the statistics.
  std::function<void()> UpdateCoins;
  Ref<Text> PriceText;
  int Price = 0;
  Ref<Object> BuyPanel;
  Ref<Showroom> Preview;
  /// The ownership key to set.
  IntKey ItemKey;
  /// The tile that opened it; one of the two.
  Ref<class BuyItemScript> BuyItemScript;
  Ref<class ColorButton> ColorButton;

  /// Opens on `info`, tried on by `seat`.
  void Offer(const CustomInfo& info, Seat seat);
  void BuyItem();
  void ClosePanel();
  void UpdatePrice();
};

/// The screen's seat selector, kind tabs, coins offer and rename panel.
class CustomizeController : public Component {
 public:
  Ref<BuyParentColorScript> ColorParent;
  Ref<BuyParentScript> CarParent, TankParent, HatParent, EffectParent;
  Ref<Showroom> Preview;
  /// The kind that the preview shows; the colour tab keeps the last.
  CustomizeType PreviewKind = CustomizeType::Hat;
  Ref<Text> NameText;
  std::string PlayerName;
  Ref<TextField> NameField;
  Ref<Object> NamePanel;
  Seat ChosenSeat = Seat::Red;
  Ref<Button> OkButton;
  /// The kind shown: 0 colour, 1 car, 2 tank, 3 hat, 4 effect.
  int NumId = 0;
  Ref<Tabs> PlayerFrame, KindFrame;
  PerSeat<Ref<Object>> SeatHeads;
  Ref<CoinOffer> GetCoinsObject;
  Ref<Object> CustomObject, PlayerObject, GetCoinsBack, MoreCoinsButton;
  std::array<Ref<Object>, kCustomizeTypes.size()> Group1Objects;

  /// The seat buttons, Red to Yellow.
  void P(Seat seat);
  /// The kind tabs, by `NumId`.
  void KindButton(int numId);
  /// Too few coins for `wanted`, which may be null.
  void GetCoinsButton(const CustomInfo* wanted = nullptr);
  void BackToCustom();
  void CahngeName();
  void CloseNamePanel();
  void OkNameButton();
  void ChangeLayer();
  /// Dresses the preview and the seat heads as the keys now say.
  void ShowPreview();

  /// True when every character is a space, the empty text too.
  static bool ConsistsOfWhiteSpace(std::string_view text);

 private:
  void OnEnabled() override;
  void OnFrame() override;
  void ChooseSeat(Seat seat);
  void ShowCoinsOffer(bool show);
};

/// What the menu needs to reach in the built shop.
struct OlderCustomization {
  Ref<CustomizeController> controller;
  Ref<BuyPanelScript> buyPanel;
  Ref<class CheckForAchieves> checks;
};

/// Fills `body` with the older shop. The coin counter goes in the top right corner of its parent, where a page's header
/// leaves room, and the purchase and rename panels over all of that parent.
OlderCustomization AddOlderCustomization(Object& body);

}  // namespace tumbrelin
