/*
 * Runs the shop screen as two groups that take each other's place: the wardrobe, with seat tabs
 * and a live preview beside a grid of items, and the coin offer. Taps change the active seat or
 * kind, or put on or buy an item, and then ChangeState rebuilds the grid and refreshes tabs, heads
 * and preview to match. An owned item goes on at once, one that is too dear leads to the coin
 * offer, and the rest ask in a popup whose answer may lead to Buy.
 */
#include "economy/customization/view_customization.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/menu_manager.h"
#include "core/session/wallet.h"
#include "core/widgets/frames.h"
#include "economy/customization/customize_item_cell.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/render/picture_prefetch.h"

namespace tumbrelin {
namespace {

constexpr int kColumns = 4;
constexpr float kTabHeight = 150;  // pixels
constexpr std::string_view kSelectClip = "ui/pop";

struct KindTab {
  const char *icon, *term;
};
// A tab's index is used as an index into kCustomizeTypes, and ChangeState selects a tab by the
// type's own value, so all three orders have to agree.
constexpr std::array<KindTab, kCustomizeTypes.size()> kKindTabs{{{"shop/icon_colors", "shop.colors"},
                                                                 {"shop/icon_cars", "shop.cars"},
                                                                 {"shop/icon_tanks", "shop.tanks"},
                                                                 {"hats/hat1", "shop.hats"},
                                                                 {"effects/rainbow", "shop.effects"}}};

/// A line of blank tabs along the top of a column.
Tabs& AddColumnTabs(Object& column, std::string name, int count) {
  // Anchored at the top with its centre 75 below, a row 150 high sits flush with the column's
  // upper edge.
  const Place place{{0, -kTabHeight / 2}, {column.Require<UiRect>().Size().x, kTabHeight}, Anchor::kTop};
  return AddTabs(column, std::move(name), place, std::vector<ButtonFace>(count));
}

/// Makes an object fill what its column's tabs leave.
void FillUnderTabs(Object& object) { Stretch(object).SetOffsets(Vec2(0), {0, -kTabHeight - 14}); }

}  // namespace

void ViewCustomization::Initialize() {
  const ViewFrame frame = AddViewFrame(*this, "shop.title", {*this, &ViewCustomization::OnBack});
  View::Initialize();
  AddCoinCounter(frame.header);
  Button& more = AddButton(frame.header, "OnShop", {{-420, -85}, Vec2(112), Anchor::kTopRight},
                           {.color = Theme::kGreen, .icon = "ui/icon_plus"});
  more.Clicked.Subscribe(*this, [this] {
    MenuManager::PlaySound("button-next");
    OnShop(true);
  });
  shop_button_ = more.Self();

  customize_group_ = AddStretched(frame.body, "CustomizeGroup");
  AddSeatColumn();
  AddItemColumn();
  sparkles_ = AddSparkles(*customize_group_, Vec2(0), 1.3f);
  shop_group_ = AddStretched(frame.body, "ShopGroup").SetActive(false).Add<CoinOffer>();
}

void ViewCustomization::AddSeatColumn() {
  Object& column = AddViewColumn(*customize_group_, "SeatColumn", -585, 680);
  seat_buttons_ = AddColumnTabs(column, "Seats", kSeatCount);
  seat_buttons_->Pressed.Subscribe(*this, &ViewCustomization::OnPlayer);
  for (Seat seat : kSeats) {
    Object& face = seat_buttons_->At(Index(seat)).Self().At("Face");
    seat_heads_[seat] = AddHead(AddStage(face, "Portrait", {0, -10}, 0.9f), kWhite);
  }

  Object& panel = AddPanel(column, "Preview", {}, Theme::kPurple);
  FillUnderTabs(panel);
  Object& window = AddStretched(panel, "Window", Vec2(8));
  // Keeps what the showroom draws beyond the window from covering the rest of the column.
  window.Require<UiRect>().Clips = true;
  showroom_ = AddShowroom(window, {0, 72});

  Button& rename = AddButton(panel, "OnChangeName", {{0, 88}, {600, 112}, Anchor::kBottom}, {Theme::kNight});
  rename.Clicked.Subscribe(*this, &ViewCustomization::OnChangeName);
  Object& face = rename.Self().At("Face");
  player_name_ = AddText(face, "PlayerName", {{-30, 0}, {460, 70}}, "", {.size = 54});
  AddImage(face, "Pencil", {{240, 0}, Vec2(66)}, "ui/icon_pencil");
}

void ViewCustomization::AddItemColumn() {
  Object& column = AddViewColumn(*customize_group_, "ItemColumn", 352, 1146);
  kind_buttons_ = AddColumnTabs(column, "Kinds", kKindTabs.size());
  kind_buttons_->Pressed.Subscribe(*this, &ViewCustomization::OnCustomization);
  for (int kind = 0; kind < std::ssize(kKindTabs); ++kind) {
    Object& face = kind_buttons_->At(kind).Self().At("Face");
    AddImage(face, "Icon", {{0, 22}, {110, 76}}, kKindTabs[kind].icon);
    AddLabel(face, "Label", {{0, -36}, {190, 42}}, kKindTabs[kind].term, {.size = 36});
  }

  item_scroller_ = AddScrollList(column, "Items", {});
  FillUnderTabs(*item_scroller_->Self().Parent());
  item_scroller_->CellVisibilityChanged.Subscribe(*this, [this](CellView& cell, bool visible) {
    constexpr float kLeastSpeed = 10, kTickVolume = 0.07f;
    // One tick for a row and not for each cell: of cells 0 to 7, just 0 and 4 open a row. The
    // least speed below keeps slow scrolling silent.
    const bool opensRow = visible && cell.DataIndex() % kColumns == 0;
    if (opensRow && std::abs(item_scroller_->Velocity()) > kLeastSpeed) PlaySound("ui/tick", kTickVolume);
  });
}

void ViewCustomization::OnShowing(const ScreenData&) {
  // The last visit may have left the coin group showing, so the wardrobe is brought back before
  // its contents are rebuilt. Seat and kind start afresh, but the stored scroll positions outlive
  // a visit.
  OnShop(false);
  active_player_ = Seat::Red;
  active_type_ = CustomizeType::Color;
  ChangeState(false);
}

void ViewCustomization::OnHiding() { GameData::Save(); }

void ViewCustomization::OnPlayer(int index) {
  PlaySound(kSelectClip);
  active_player_ = kSeats.at(index);
  ChangeState(true);
}

void ViewCustomization::OnCustomization(int index) {
  PlaySound(kSelectClip);
  // Has to come before active_type_ changes, because LastPosition is indexed by it; afterwards the
  // old list's place would be stored under the new kind. A tap on the tab that is already open
  // stores and restores the same place.
  LastPosition() = item_scroller_->NormalizedPosition();
  active_type_ = kCustomizeTypes.at(index);
  ChangeState(false);
}

void ViewCustomization::OnCustomSelect(const CustomInfo& info) {
  PlaySound(kSelectClip);
  if (info.IsOwned()) {
    info.PutOn(active_player_);
    ChangeState(true);
    showroom_->Celebrate();
    return;
  }
  // Coins equal to the cost are enough. With fewer, the coin offer opens and is told which item
  // was wanted.
  if (Wallet::Coins() < info.cost) return OnShop(true, &info);

  // Holding the info by reference works because it is an element of the catalogue's own list and
  // not part of a cell, so it does not depend on the grid, which may be rebuilt while the popup is
  // open.
  const PopupClosed closed{*this, [this, &info](bool, const ScreenData& outData) {
                             if (outData.IsTrue()) Buy(info);
                           }};
  // The two popups take their values in different orders: the first starts with the cost, the
  // second starts with the type and ends with the cost.
  if (info.type == CustomizeType::Color || info.type == CustomizeType::Effect) {
    PopupManager::Instance()->Show("menu-buy", {info.cost, active_player_, info.id}, closed);
  } else {
    PopupManager::Instance()->Show("menu-icon-buy", {info.type, active_player_, info.id, info.cost}, closed);
  }
}

void ViewCustomization::Buy(const CustomInfo& info) {
  // Named, so that it lives to the end of the function and spans both the spending and the grant.
  const Payment payment;
  // Two fingers can open two offers at once.
  if (info.IsOwned() || !Wallet::Spend(info.cost)) return;
  // Reached just when the coins have been taken. Ownership is tested before Spend, so a second
  // confirmation for the same item costs nothing.
  info.Grant();
  ChangeState(true);

  // The info lies inside this list, so its distance from the first element is its index in the
  // grid: the third item gives 2. The cell is looked up after ChangeState, which has replaced the
  // earlier ones; if there is none for the index, the purchase stands without the burst.
  const int index = static_cast<int>(&info - CustomizeData::Instance().Infos(info.type).data());
  if (const CellView* cell = item_scroller_->CellAt(index)) {
    Tween::Punch(cell->Self(), 0.2f, 0.5f);
    sparkles_->Self().SetPosition(cell->Self().Position());
    sparkles_->Emit(22);
  }
}

void ViewCustomization::OnChangeName() {
  MenuManager::PlaySound("button-next");
  // The seat is copied when the popup opens, so the name goes to the seat it was opened for even
  // if another has become active since.
  const auto rename = [this, seat = active_player_](bool, const ScreenData& outData) {
    // Closing with an unchanged name sends empty data, which becomes an empty string here and
    // leaves the stored name alone, as a blank one does.
    const std::string name = outData.Get<std::string>().value_or("");
    if (name.find_first_not_of(' ') == std::string::npos) return;
    Prefs::Set(Keys::SeatName(seat), name);
    RefreshSeats();
    GameData::Save();
  };
  PopupManager::Instance()->Show("menu-change-name", {DisplayNameOf(active_player_)}, {*this, rename});
}

void ViewCustomization::OnBack() {
  MenuManager::PlaySound("button-prev");
  // From the coin offer, back leads to the wardrobe and not to the main menu, and the grid is
  // rebuilt at the place where it stood.
  if (customize_group_->IsActiveSelf()) {
    ViewManager::Instance()->Show("menu-main");
  } else {
    OnShop(false);
    ChangeState(true);
  }
}

void ViewCustomization::OnShop(bool show, const CustomInfo* wanted) {
  customize_group_->SetActive(!show);
  shop_button_->SetActive(!show);
  shop_group_->Self().SetActive(show);
  // The wanted item is null when the plus button opened the offer.
  if (show) shop_group_->ShowFor(active_player_, wanted);
}

void ViewCustomization::ChangeState(bool savePosition) {
  // Read before the list is cleared below. True keeps the place where the player is now; false
  // takes the one stored for the active kind, which is 0 until its tab has been left once.
  const float position = savePosition ? item_scroller_->NormalizedPosition() : LastPosition();
  std::vector<CustomizationItemData> items;
  for (const CustomInfo& info : CustomizeData::Instance().Infos(active_type_)) {
    items.push_back({&info, active_player_, {*this, &ViewCustomization::OnCustomSelect}});
  }
  item_scroller_->Clear();
  item_scroller_->AddGrid<CustomizeItemCell>(items, kColumns, CustomizeItemCell::kSize);
  item_scroller_->ReloadData(position);

  kind_buttons_->Select(static_cast<int>(active_type_));
  // The rest of this list, for a fling, and what the next tab shows first. Not all: memory is not free either.
  constexpr std::size_t kFirstScreen = 12;
  PrefetchPictures(PicturesOf(active_type_));
  // The next tab wraps round: after the last of five kinds, (4 + 1) % 5 = 0 leads back to the
  // first.
  PrefetchPictures(
      PicturesOf(kCustomizeTypes[(static_cast<int>(active_type_) + 1) % kCustomizeTypes.size()], kFirstScreen));
  RefreshSeats();
  showroom_->Show(active_type_, Outfit::Of(active_player_));
}

// Touches neither the grid nor its scroll position, so a rename can call this alone.
void ViewCustomization::RefreshSeats() {
  seat_buttons_->Select(Index(active_player_));
  player_name_->Set(DisplayNameOf(active_player_));
  for (Seat seat : kSeats) DressHead(*seat_heads_[seat], Outfit::Of(seat));
}

}  // namespace tumbrelin
