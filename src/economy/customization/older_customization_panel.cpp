/*
 * Builds the older shop's objects and wires their controls to three scripts on one screen object.
 * AddOlderCustomization creates the scripts first, and the helpers then add widgets, subscribe
 * their events and store references back into the scripts. The two columns and the coins offer go
 * under the screen, while the coin counter, the plus and back buttons and the two question panels
 * go on the page that holds it. Kinds are matched by position throughout: a tab's index, its row
 * in kKindTabs, its entry in kCustomizeTypes and its slot in Group1Objects must agree.
 */
#include "core/widgets/frames.h"
#include "economy/achievements/check_for_achieves.h"
#include "economy/customization/older_customization.h"
#include "economy/customization/popup_change_name.h"
#include "economy/wallet/coin_counter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace tumbrelin {
namespace {

constexpr int kColumns = 4;
constexpr float kTabHeight = 150;     // pixels
constexpr Vec2 kTileSpacing{14, 14};  // pixels
constexpr int kLongestName = 14;      // characters; the smallest name plates stay readable

struct KindTab {
  const char *icon, *term, *panel;
};
// Rows follow the order of kCustomizeTypes. The array takes its length from there, so a surplus
// row does not compile, but a missing one would leave null strings at the end.
constexpr std::array<KindTab, kCustomizeTypes.size()> kKindTabs{{{"shop/icon_colors", "shop.colors", "ColorParent"},
                                                                 {"shop/icon_cars", "shop.cars", "CarParent"},
                                                                 {"shop/icon_tanks", "shop.tanks", "TankParent"},
                                                                 {"hats/hat1", "shop.hats", "HatParent"},
                                                                 {"effects/rainbow", "shop.effects", "EffectParent"}}};

Tabs& AddColumnTabs(Object& column, std::string name, int count) {
  // The strip is placed half its height below the top, 75 pixels for a height of 150. The column's
  // width is read once, so the column must have its size before its tabs are added.
  const Place place{{0, -kTabHeight / 2}, {column.Require<UiRect>().Size().x, kTabHeight}, Anchor::kTop};
  return AddTabs(column, std::move(name), place, std::vector<ButtonFace>(count));
}

// The top edge is moved down 164 pixels: 150 for the tabs and a gap of 14, like that between
// tiles.
void FillUnderTabs(Object& object) { Stretch(object).SetOffsets(Vec2(0), {0, -kTabHeight - 14}); }

void AddSeatColumn(Object& body, CustomizeController& controller) {
  Object& column = AddViewColumn(body, "PlayerObject", -585, 680);
  controller.PlayerObject = column;
  Tabs& seats = AddColumnTabs(column, "Seats", kSeatCount);
  // The tabs report a position, which is turned into a seat here; ChooseSeat goes the other way
  // with Index, so kSeats has to be in the order of Index.
  seats.Pressed.Subscribe(controller, [&controller](int seat) { controller.P(kSeats.at(seat)); });
  controller.PlayerFrame = seats;
  for (Seat seat : kSeats) {
    Button& button = seats.At(Index(seat));
    button.Self().SetName(fmt::format("P{}", Index(seat) + 1));
    // The heads start out white and undressed; ShowPreview dresses them from the keys.
    controller.SeatHeads[seat] = AddHead(AddStage(button.Self().At("Face"), "Portrait", {0, -10}, 0.9f), kWhite);
  }

  Object& panel = AddPanel(column, "Preview", {}, Theme::kPurple);
  FillUnderTabs(panel);
  Object& window = AddStretched(panel, "Window", Vec2(8));
  // Cuts off whatever part of the showroom reaches beyond the window.
  window.Require<UiRect>().Clips = true;
  controller.Preview = AddShowroom(window, {0, 72});

  Button& rename = AddButton(panel, "CahngeName", {{0, 88}, {600, 112}, Anchor::kBottom}, {Theme::kNight});
  rename.Clicked.Subscribe(controller, &CustomizeController::CahngeName);
  Object& face = rename.Self().At("Face");
  controller.NameText = AddText(face, "NameText", {{-30, 0}, {460, 70}}, "", {.size = 54});
  AddImage(face, "Pencil", {{240, 0}, Vec2(66)}, "ui/icon_pencil");
}

/// A kind's panel: a scrolling grid with a tile for each item of the catalogue.
Object& AddKindPanel(Object& column, const KindTab& tab, CustomizeType kind, std::vector<Ref<Object>>& tiles) {
  ScrollView& view = AddScrollView(column, tab.panel, {});
  // The frame around the scroll view is what gets placed and returned, so that switching a kind
  // off hides its view and tiles along with it.
  Object& frame = *view.Self().Parent();
  FillUnderTabs(frame);
  view.Content().Add<GridLayout>(kColumns, ItemTile::kSize, kTileSpacing).FitContent = true;
  for (const CustomInfo& info : CustomizeData::Instance().Infos(kind)) {
    // Tiles are added in catalogue order, which lets AddItemColumn pair tiles[i] with infos[i].
    tiles.push_back(AddRect(view.Content(), info.id, {.size = ItemTile::kSize}));
  }
  return frame;
}

template <class Script>
Script& AddTileScript(Object& tile, const CustomInfo& info, CustomizeController& controller, BuyPanelScript& buy) {
  Button& button = tile.Add<Button>();
  Script& script = tile.Add<Script>();
  // Keeps a pointer into the catalogue, so `info` must refer to the catalogue's own entry, not to
  // a temporary copy, and that entry must stay in place as long as the tile exists.
  script.Info = &info;
  script.CustomController = controller;
  script.BuyKey = {info.id};
  // A cost of 0 or below makes the item free.
  script.IsFree = info.cost <= 0;
  script.Price = info.cost;
  script.BuyPanelScript = buy;
  script.Tile = AddItemTile(tile, button);
  script.Tile.cost->Set(GroupDigits(info.cost));
  // BuyColor belongs to the shared base in spite of its name and serves every kind; the virtual
  // PutOn, AskedAbout and CheckItem make the difference.
  button.Clicked.Subscribe(script, &Script::BuyColor);
  return script;
}

void AddItemColumn(Object& body, CustomizeController& controller, BuyPanelScript& buy) {
  Object& column = AddViewColumn(body, "CustomObject", 352, 1146);
  controller.CustomObject = column;
  Tabs& kinds = AddColumnTabs(column, "Kinds", kKindTabs.size());
  kinds.Pressed.Subscribe(controller, &CustomizeController::KindButton);
  controller.KindFrame = kinds;
  for (int kind = 0; kind < std::ssize(kKindTabs); ++kind) {
    Object& face = kinds.At(kind).Self().At("Face");
    AddImage(face, "Icon", {{0, 22}, {110, 76}}, kKindTabs[kind].icon);
    AddLabel(face, "Label", {{0, -36}, {190, 42}}, kKindTabs[kind].term, {.size = 36});
  }

  for (int number = 0; number < std::ssize(kCustomizeTypes); ++number) {
    const CustomizeType kind = kCustomizeTypes[number];
    std::vector<Ref<Object>> tiles;
    Object& panel = AddKindPanel(column, kKindTabs[number], kind, tiles);
    controller.Group1Objects[number] = panel;
    // Taken by reference, because the tiles keep the addresses of its elements.
    const std::vector<CustomInfo>& infos = CustomizeData::Instance().Infos(kind);
    // Colours need a parent of their own, as its SetColor also tells each tile which seats may
    // have to give way.
    if (kind == CustomizeType::Color) {
      BuyParentColorScript& parent = panel.Add<BuyParentColorScript>();
      parent.Controller = controller;
      for (int item = 0; item < std::ssize(infos); ++item) {
        ColorButton& button = AddTileScript<ColorButton>(*tiles[item], infos[item], controller, buy);
        button.ColorNum = infos[item].number;
        button.BuyParentColorScript = parent;
        parent.ColorButton.push_back(button);
      }
      controller.ColorParent = parent;
      // Skips the choice at the end of the loop, which therefore never sees a colour. That choice
      // treats whatever is not a car, tank or hat as an effect, so a new kind needs a branch
      // there.
      continue;
    }
    BuyParentScript& parent = panel.Add<BuyParentScript>();
    parent.Controller = controller;
    for (int item = 0; item < std::ssize(infos); ++item) {
      BuyItemScript& button = AddTileScript<BuyItemScript>(*tiles[item], infos[item], controller, buy);
      button.ItemNum = infos[item].number;
      button.BuyParentScript = parent;
      parent.BuyItemScript.push_back(button);
    }
    (kind == CustomizeType::Car    ? controller.CarParent
     : kind == CustomizeType::Tank ? controller.TankParent
     : kind == CustomizeType::Hat  ? controller.HatParent
                                   : controller.EffectParent) = parent;
  }
}

void AddBuyPanel(Object& page, BuyPanelScript& buy) {
  Object& cover = AddBackdrop(page, "BuyPanel", 0.65f);
  Object& panel = AddPanel(cover, "Panel", {{0, -30}, {900, 900}}).With<PopIn>();
  AddRibbon(panel, "Ribbon", {0, -4}, 710, "shop.buy-question", Theme::kRed, Anchor::kTop);
  Button& close = AddButton(panel, "ClosePanel", {{-24, -24}, Vec2(116), Anchor::kTopRight},
                            {.color = Theme::kRed, .icon = "ui/icon_close"});
  close.IsBack = true;
  close.Clicked.Subscribe(buy, &BuyPanelScript::ClosePanel);
  buy.Preview = AddShowroom(panel, {0, 72});

  Object& price = AddImage(panel, "Price", {{-215, -318}, {340, 116}}, "ui/pill", Theme::kNight).Self();
  AddImage(price, "Coin", {{-108, 0}, Vec2(80)}, "ui/coin");
  buy.PriceText = AddText(price, "Amount", {{40, 0}, {200, 80}}, "", {.size = 64, .color = Theme::kGold});
  Button& confirm = AddButton(panel, "BuyItem", {{185, -322}, {400, 140}}, {Theme::kGreen, {}, "shop.buy", 64});
  confirm.IsDefault = true;
  confirm.Clicked.Subscribe(buy, &BuyPanelScript::BuyItem);
  // The backdrop is what Offer shows and BuyItem hides, so the dimming comes and goes with the
  // panel inside it.
  buy.BuyPanel = cover;
  // Starts closed; BuyItem does nothing until Offer has made this object active.
  cover.SetActive(false);
}

void AddNamePanel(Object& page, CustomizeController& controller) {
  Object& cover = AddBackdrop(page, "NamePanel", 0.65f);
  Object& panel = AddPanel(cover, "Panel", {{0, -30}, {960, 500}}).With<PopIn>();
  AddRibbon(panel, "Ribbon", {0, -4}, 770, "shop.rename", Theme::kBlue, Anchor::kTop);
  Button& close = AddButton(panel, "CloseNamePanel", {{-24, -24}, Vec2(116), Anchor::kTopRight},
                            {.color = Theme::kRed, .icon = "ui/icon_close"});
  close.IsBack = true;
  close.Clicked.Subscribe(controller, &CustomizeController::CloseNamePanel);

  TextField& field = AddTextField(panel, "NameField", {{0, 55}, {780, 130}}, "shop.type-name");
  field.CharacterLimit = kLongestName;
  field.Changed.Subscribe(controller, [&field](const std::string& typed) {
    // Puts the text back only when filtering changed it. Text that is already drawable is left
    // alone, so a change event caused by SetValue itself does not go round again.
    if (const std::string kept = DrawableText(typed); kept != typed) field.SetValue(kept);
  });
  // The submitted text is ignored because OkNameButton reads the field itself, and so treats Enter
  // and the button alike.
  field.Submitted.Subscribe(controller, [&controller](const std::string&) { controller.OkNameButton(); });
  Button& ok = AddButton(panel, "OkNameButton", {{0, -120}, {420, 130}}, {Theme::kGreen, "ui/icon_check", "shop.done"});
  ok.Clicked.Subscribe(controller, &CustomizeController::OkNameButton);
  controller.NameField = field;
  controller.OkButton = ok;
  controller.NamePanel = cover;
  cover.SetActive(false);
}

void AddCoinsOffer(Object& body, Object& page, CustomizeController& controller) {
  // Hidden at first, like the back button below; ShowCoinsOffer switches the two together,
  // opposite to the columns and the plus button.
  controller.GetCoinsObject = AddStretched(body, "GetCoinsObject").SetActive(false).Add<CoinOffer>();
  // Over the page's own back button while the offer shows, so that back leads to the shop first, as in the newer one.
  Button& back = AddButton(page, "BackToCustom", {{110, -89}, {150, 124}, Anchor::kTopLeft}, {.icon = "ui/icon_back"});
  back.IsBack = true;
  back.Clicked.Subscribe(controller, &CustomizeController::BackToCustom);
  controller.GetCoinsBack = back.Self().SetActive(false);
}

}  // namespace

OlderCustomization AddOlderCustomization(Object& body) {
  Object& screen = AddStretched(body, "OlderCustomization");
  CheckForAchieves& achieves = screen.Add<CheckForAchieves>();
  // Its OnEnabled uses the panels, tabs and name widgets without null checks, so the helpers below
  // must have filled those references before it first runs.
  CustomizeController& controller = screen.Add<CustomizeController>();
  BuyPanelScript& buy = screen.Add<BuyPanelScript>();
  buy.CheckForAchieves = achieves;

  // The page that holds the body: its top right corner, and all of it for the panels that ask something.
  Object& page = body.Parent() ? *body.Parent() : body;
  AddCoinCounter(page);
  Button& more = AddButton(page, "GetCoinsButton", {{-420, -85}, Vec2(112), Anchor::kTopRight},
                           {.color = Theme::kGreen, .icon = "ui/icon_plus"});
  // A lambda, since a pointer to the member function would lose the default argument; the offer
  // then opens with no wanted item.
  more.Clicked.Subscribe(controller, [&controller] { controller.GetCoinsButton(); });
  controller.MoreCoinsButton = more.Self();

  AddSeatColumn(screen, controller);
  AddItemColumn(screen, controller, buy);
  AddCoinsOffer(screen, page, controller);
  // The two question panels come last, after everything on the page that they have to cover.
  AddBuyPanel(page, buy);
  AddNamePanel(page, controller);
  return {controller, buy, achieves};
}

}  // namespace tumbrelin
