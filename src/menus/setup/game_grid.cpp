/*
 * Lays out the catalogue's games as a scrolling grid of coloured buttons. FillGameGrid makes one
 * entry per game, each with the caller's callback, and GameCell draws an entry and hands it back
 * through that callback when pressed.
 */
#include "menus/setup/game_grid.h"

namespace tumbrelin {
namespace {

constexpr int kColumns = 5;
constexpr float kTileWidth = 338, kListWidth = 1850;
// One more than the columns, so that the colours run in diagonals.
constexpr Color kTileColors[] = {Theme::kOrange, Theme::kGreen, Theme::kPink,
                                 Theme::kBlue,   Theme::kCoral, Theme::kViolet};

}  // namespace

void GameCell::OnAttached() {
  constexpr float kIcon = 186;
  button_ = AddButton(Self(), "Game", {.size = Self().Require<UiRect>().Size()}, {});
  // The entry is read at the press and not captured here, so the cell reports whichever game it
  // shows by then.
  button_->Clicked.Subscribe(*this, [this] { Data().OnSelect(Data()); });
  Object& face = button_->Self().At("Face");
  face.At("Gloss").SetActive(false);
  AddImage(face, "Disc", {{0, 24}, Vec2(kIcon)}, "ui/disc", kWhite.WithAlpha(0.35f));
  icon_ = AddImage(face, "Icon", {{0, 26}, Vec2(kIcon)}, "");
  // Tall enough for a long name on two lines; a short one stays on the line under the icon.
  label_ = AddLabel(face, "Label", {{0, 36}, {kTileWidth - 36, 72}, Anchor::kBottom}, "", {.size = 40});
  counter_ = AddPickCounter(button_->Self());
}

void GameCell::RefreshCellView() {
  const MiniGameInfo& game = *Data().info;
  // With six colours and five columns, tiles 0 and 6 share one: the second is a row down and a
  // column to the right.
  button_->Self().SetName(game.id).Require<ButtonLook>().Tint = kTileColors[DataIndex() % std::size(kTileColors)];
  icon_->SetPicture(game.icon);
  label_->SetTermId(game.term);
  counter_->Show(Data().count);
}

ScrollList& AddGameGrid(Object& body, float footer) {
  ScrollList& list = AddScrollList(body, "Games", {});
  // The list's parent is what gets sized: anchored from bottom to top it follows the body's
  // height, while its width stays fixed around the middle.
  UiRect& frame = list.Self().Parent()->Require<UiRect>();
  frame.AnchorMin = Anchor::kBottom;
  frame.AnchorMax = Anchor::kTop;
  frame.SetOffsets({-kListWidth / 2, footer}, {kListWidth / 2, -10});
  return list;
}

void FillGameGrid(ScrollList& list, float rowHeight, const Callback<GameEntry&>& onSelect, float position) {
  std::vector<GameEntry> entries;
  // Entries keep pointers into the catalogue, so its games must stay in place while the grid shows
  // them.
  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) entries.push_back({&game, 0, onSelect});
  list.Clear();
  // rowHeight runs from one row to the next, so the spacing is taken off to get the tile's height.
  list.AddGrid<GameCell>(entries, kColumns, {kTileWidth, rowHeight - list.Spacing});
  list.ReloadData(position);
}

}  // namespace tumbrelin
