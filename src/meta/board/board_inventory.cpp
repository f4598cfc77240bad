/*
 * Keeps a seat's bonuses as counts in the preference store and lets a human spend them from a list
 * that a bag button opens. Show is the one place where the button's state changes: it reads the
 * counts anew, then sets badges, listed kinds, pictures and keys to match. A click on the bag
 * trades the die for the list or back, while a click on an item closes the list and then spends
 * the bonus. Enter has one target at a time, the marked item while the list is shown and the bag
 * otherwise.
 */
#include "meta/board/board_inventory.h"

#include <numeric>

#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "meta/board/board_effects.h"
#include "meta/board/board_game_controller.h"
#include "minigames/kit/seat_controls.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kItemSize{166, 200};  // pixels

void AddBadge(Object& button, Vec2 at) {
  Object& badge = AddImage(button, "Badge", {at, Vec2(60)}, "ui/stick_knob", Theme::kRed).Self();
  AddText(badge, "Count", {{0, 2}, Vec2(46)}, "0", {.size = 36});
}

void ShowBadge(Object& button, int count) {
  // At 0 the badge is hidden, though its text is still set.
  button.At("Badge").SetActive(count > 0).At("Count").Require<Text>().Set(count);
}

Button& AddItem(Object& list, BonusKind kind) {
  const BonusLook look = LookOf(kind);
  // Object names count from 1, so kind 0 is "Bonus1".
  Button& item = AddButton(list, fmt::format("Bonus{}", static_cast<int>(kind) + 1), {{}, kItemSize}, {Theme::kCream});
  Object& face = item.Self().At("Face");
  AddImage(face, "Icon", {{0, 20}, Vec2(112)}, look.icon);
  AddLabel(face, "Name", {{0, -58}, {148, 44}}, look.name, {.size = 28, .color = kInk, .outline = kClear});
  // The top right corner, 20 pixels in from both edges: {63, 80} for a button of 166 by 200.
  AddBadge(item.Self(), kItemSize / 2.f - 20.f);
  Object& mark = AddKeyHints(AddRect(item.Self(), "Mark", {}));
  AddImage(mark, "Frame", {{}, kItemSize + 22.f}, "ui/frame", Theme::kGold);
  AddKeyCap(mark, {{0, -kItemSize.y / 2 - 8}, {104, 46}}, "Enter");
  return item;
}

}  // namespace

BonusStock BordBonusController::BonusCount() const {
  BonusStock stock;
  for (int kind = 0; kind < Keys::kBoardBonusKinds; ++kind) stock[kind] = Prefs::Get(Keys::BoardBonus(kind, Owner()));
  return stock;
}

BonusKind BordBonusController::AddBonus() {
  const int kind = Random().Int(0, Keys::kBoardBonusKinds - 1);
  Prefs::Add(Keys::BoardBonus(kind, Owner()), 1);
  return static_cast<BonusKind>(kind);
}

// The bonus is taken from the store before it takes effect. With none left, nothing is heard and
// nothing happens.
void BordBonusController::Use(BonusKind kind) {
  const IntKey key = Keys::BoardBonus(static_cast<int>(kind), Owner());
  if (Prefs::Get(key) <= 0) return;
  Prefs::Add(key, -1);
  PlaySound("fx/pickup");
  piece_->Activate(kind);
}

void InventoryButtonScript::Inventory() {
  // Only opening is refused when the bag is empty; a click that closes it always goes through.
  if (!is_open_ && std::ranges::all_of(Bonuses->BonusCount(), [](int count) { return count == 0; })) {
    // Nothing to choose: the die stays where it is.
    Tween::Punch(Self(), 0.2f);
    PlaySound("ui/error");
    return Game->Tell("board.empty");
  }
  // This flips is_open_, so the lines below see the new state.
  Show(!is_open_);
  PlaySound(is_open_ ? "ui/button-next" : "ui/button-prev");
  if (!is_open_) return Game->ActivateCube();
  Game->DisableCube();
  Game->Tell("board.choose");
}

void InventoryButtonScript::ItemChoise(BonusKind kind) {
  // Two fingers may lift from two items in the same frame.
  if (!is_open_) return;
  // Closing before the bonus is used is what makes a second choice in the same frame return above.
  // The die is not brought back here, as it is after a closing click; BoardPlayer has ReturnCube
  // for that.
  Show(false);
  Bonuses->Use(kind);
}

void InventoryButtonScript::Show(bool open) {
  is_open_ = open;
  const BonusStock stock = Bonuses->BonusCount();
  listed_.clear();
  for (int kind = 0; kind < Keys::kBoardBonusKinds; ++kind) {
    ShowBadge(Items[kind]->Self().SetActive(stock[kind] > 0), stock[kind]);
    if (stock[kind] > 0) listed_.push_back(kind);
  }
  const bool lists = open && !listed_.empty();
  ItemsCanvas->SetActive(lists);
  // Mark divides by the number of listed kinds, so it must not be called with an empty list.
  if (lists) Mark(0);

  ShowBadge(Self(), std::accumulate(stock.begin(), stock.end(), 0));
  Self().At("Face/Icon").Require<Image>().SetPicture(open ? "board/bag_open" : "board/bag");
  Self().At("Keys").GetInChildren<Text>()->Set(open ? "Esc" : "Enter");
  Button& button = Self().Require<Button>();
  button.IsBack = open;
  button.IsDefault = !lists;
}

// Wraps round at both ends. With three kinds listed, place -1 gives (-1 + 3) % 3 = 2 and place 3
// gives 0. The mark is a place in listed_, not a kind.
void InventoryButtonScript::Mark(int place) {
  const int count = static_cast<int>(listed_.size());
  marked_ = (place + count) % count;
  for (int kind : listed_) {
    Items[kind]->IsDefault = kind == listed_[marked_];
    Items[kind]->Self().At("Mark").SetActive(Items[kind]->IsDefault);
  }
}

void InventoryButtonScript::OnFrame() {
  const float tilt = Input::Axis(Index(Bonuses->Owner())).x;
  const bool isTilted = std::abs(tilt) > 0.5f;
  // The exchange stands first so that the tilt is remembered in every frame, even while the list
  // is hidden. One tilt therefore moves the mark one place, and a stick already held over when the
  // list opens does not move it until it has been let go.
  if (std::exchange(was_tilted_, isTilted) || !isTilted || !ItemsCanvas->IsActiveSelf()) return;
  Mark(marked_ + (tilt > 0 ? 1 : -1));
  PlaySound("ui/tick");
}

Object& AddInventoryButton(Object& hud, Object& stick, BordBonusController& bonuses, BoardGameController& game) {
  const Seat seat = bonuses.Owner();
  Button& button =
      AddButton(stick, "Inventory", {{0, -kSeatCorners[seat].y * 262}, Vec2(160)}, {ColorOf(seat), "board/bag"});
  // Has to stay hidden until the bag is filled in: enabling it calls Show, which needs Bonuses,
  // ItemsCanvas and an item for each kind.
  Object& object = button.Self().SetActive(false).With<PopIn>();
  AddBadge(object, {62, 62});
  AddKeyCap(AddKeyHints(object), {{0, -84}, {104, 46}}, "Enter");

  InventoryButtonScript& bag = object.Add<InventoryButtonScript>();
  bag.Bonuses = bonuses;
  bag.Game = game;
  button.Clicked.Subscribe(bag, &InventoryButtonScript::Inventory);

  Object& list = AddPanel(hud, "Items" + NameOf(seat), {{0, 390}, {}, Anchor::kBottom}).SetActive(false).With<PopIn>();
  RowLayout& row = list.Add<RowLayout>(10);
  row.Padding = {28, 28, 30, 56};
  // The panel is given no size of its own, since the row fits it to the items that are active.
  row.FitContent = true;
  bag.ItemsCanvas = list;
  for (int number = 0; number < Keys::kBoardBonusKinds; ++number) {
    const auto kind = static_cast<BonusKind>(number);
    Button& item = AddItem(list, kind);
    item.Clicked.Subscribe(bag, [&bag, kind] { bag.ItemChoise(kind); });
    // Pushed in the order of the kinds, because Show and Mark use a kind as the index into Items.
    bag.Items.push_back(item);
  }
  return object;
}

}  // namespace tumbrelin
