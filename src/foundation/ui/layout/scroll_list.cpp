/*
 * Shows a long list of entries with few cells by reusing those that leave the view. Entries are
 * collected first; `ReloadData` recycles the old cells, measures where each entry starts, and
 * allows `OnScrolled` to work again through `loaded_`. `OnScrolled` then compares `shown_` with
 * the view, moving cells to `spare_` and fetching them back through `ShowEntry`. In a looping
 * list, an entry's place is its start plus a whole number of periods, the lap.
 */
#include "foundation/ui/layout/scroll_list.h"

#include "engine/base/log.h"

namespace tumbrelin {

void ScrollList::Clear() {
  // The cells in `shown_` still carry indices into the old entries, so scrolling must leave them
  // alone until a reload has recycled them.
  loaded_ = false;
  std::ranges::move(std::exchange(entries_, {}), std::back_inserter(cleared_));
}

void ScrollList::AddEntry(Entry entry, Vec2 size, int column, int columns) {
  loaded_ = false;
  entry.size = size;
  entry.column = column;
  entry.columns = columns;
  entries_.push_back(std::move(entry));
}

void ScrollList::ReloadData(float normalizedPosition) {
  reloading_ = true;
  for (const Shown& shown : std::exchange(shown_, {})) Recycle(*shown.cell);
  Measure();
  loaded_ = true;
  SetNormalizedPosition(normalizedPosition);
  reloading_ = false;
}

void ScrollList::Measure() {
  float rowStart = Padding;
  float nextStart = Padding;
  for (Entry& entry : entries_) {
    // Column 0 opens a new row, and the longest tile sets where the next one starts. With padding
    // 10, spacing 5, a row of 100 and two tiles of 80 side by side, the starts are 10, 115 and
    // 115, the period is 190 and the content length 205.
    if (entry.column == 0) rowStart = nextStart;
    entry.start = rowStart;
    nextStart = std::max(nextStart, rowStart + LengthOf(entry) + Spacing);
  }
  // The period includes the last row's spacing, so that the seam between laps looks like the gap
  // between rows.
  period_ = nextStart - Padding;
  SetContentLength(entries_.empty() ? 0 : nextStart - Spacing + Padding);
}

void* ScrollList::RecordAt(int index, std::type_index kind) const {
  if (index < 0 || index >= Count() || entries_[index].kind != kind) {
    Log::Fatal(fmt::format("{} has no entry {} of that kind", Self().Path(), index));
  }
  return entries_[index].record.get();
}

CellView* ScrollList::CellAt(int index) const {
  const auto found = std::ranges::find(shown_, index, &Shown::index);
  return found == shown_.end() ? nullptr : found->cell.Get();
}

void ScrollList::RefreshActiveCellViews() {
  // Goes through a copy, as a refresh may change `shown_`.
  for (const Shown& shown : std::vector(shown_)) shown.cell->RefreshCellView();
}

void ScrollList::SetCellSize(int index, float size) {
  if (!loaded_ || index < 0 || index >= Count()) return;
  entries_[index].size[AxisIndex()] = size;
  Measure();
  for (const Shown& shown : shown_) Place(shown);
  MoveTo(Position());
}

void ScrollList::JumpTo(int index, float viewOffset, float cellOffset) {
  if (index < 0 || index >= Count()) return;
  // With a start of 500, a length of 100, a view of 400 and both offsets 0.5, the position is 500
  // + 50 - 200 = 350, which centres the entry.
  SetPosition(entries_[index].start + LengthOf(entries_[index]) * cellOffset - ViewLength() * viewOffset);
}

void ScrollList::Snap(float seconds, std::function<void(int)> snapped) {
  if (!loaded_ || entries_.empty()) return;
  const auto wayTo = [this](const Entry& entry) {
    const float way = entry.start + (LengthOf(entry) - ViewLength()) / 2 - Position();
    // Takes the shorter way round: with a period of 1000, a way of 900 becomes -100.
    return IsEndless() ? std::remainder(way, period_) : way;
  };
  const auto nearest = std::ranges::min_element(entries_, {}, [&](const Entry& e) { return std::abs(wayTo(e)); });
  const int index = static_cast<int>(nearest - entries_.begin());
  GlideTo(Position() + wayTo(*nearest), seconds, [index, snapped = std::move(snapped)] {
    if (snapped) snapped(index);
  });
}

void ScrollList::OnLateFrame() {
  cleared_.clear();
  ScrollView::OnLateFrame();
}

bool ScrollList::IsInSight(int index, int lap, float viewLength) const {
  const float start = entries_[index].start + lap * period_ - Position();
  return start < viewLength && start + LengthOf(entries_[index]) > 0;
}

void ScrollList::OnScrolled() {
  if (!loaded_) return;
  // Measured once: the view's length goes up its rectangles, and every entry is asked about, at every move.
  const float viewLength = ViewLength();
  // Runs backwards so that an erase does not shift the items still to be tested. Cells out of
  // sight go first, so the loops below can reuse them.
  for (std::size_t i = shown_.size(); i-- > 0;) {
    if (IsInSight(shown_[i].index, shown_[i].lap, viewLength)) continue;
    CellView& cell = *shown_[i].cell;
    shown_.erase(shown_.begin() + i);
    Recycle(cell);
  }
  const auto lapAt = [this](float pixels) {
    // Rounds down rather than towards zero, so that a position just before the first row belongs
    // to lap -1.
    return IsEndless() ? static_cast<int>(std::floor((pixels - Padding) / period_)) : 0;
  };
  for (int lap = lapAt(Position()); lap <= lapAt(Position() + viewLength); ++lap) {
    for (int index = 0; index < Count(); ++index) {
      const auto isIt = [&](const Shown& shown) { return shown.index == index && shown.lap == lap; };
      if (IsInSight(index, lap, viewLength) && std::ranges::none_of(shown_, isIt)) ShowEntry(index, lap);
    }
  }
}

void ScrollList::ShowEntry(int index, int lap) {
  const Entry& entry = entries_[index];
  // A spare cell fits only if its actual class is the one that the entry was added with.
  const auto spare = std::ranges::find_if(spare_, [&](const Ref<CellView>& cell) {
    const CellView& view = *cell;
    return entry.kind == typeid(view);
  });
  Shown shown{index, lap, nullptr};
  if (spare != spare_.end()) {
    shown.cell = *spare;
    spare_.erase(spare);
  } else {
    Object& object = AddRect(Content(), "Cell", Vec2(0), entry.size).SetActive(false);
    if (entry.columns == 0) HangAtStart(object, LengthOf(entry));
    shown.cell = entry.addCell(object);
  }
  // Listed before the refresh, so that `CellAt` already finds the cell from within it.
  shown_.push_back(shown);
  Place(shown);
  CellView& cell = *shown.cell;
  cell.data_index_ = index;
  cell.record_ = entry.record;
  cell.Self().SetName(fmt::format("Cell{}", index)).SetActive(true);
  cell.RefreshCellView();
  if (!reloading_) CellVisibilityChanged(cell, true);
}

void ScrollList::Place(const Shown& shown) const {
  const Entry& entry = entries_[shown.index];
  Object& object = shown.cell->Self();
  UiRect& rect = HangAtStart(object, LengthOf(entry));
  // Objects are placed by their middle, hence the half length.
  Vec2 position = Forward() * (entry.start + shown.lap * period_ + LengthOf(entry) / 2);
  if (entry.columns > 0) {
    const bool horizontal = Axis() == ScrollAxis::Horizontal;
    rect.AnchorMin = rect.AnchorMax = horizontal ? Anchor::kLeft : Anchor::kTop;
    rect.SizeDelta = entry.size;
    rect.Place();
    const Vec2 across = horizontal ? Vec2(0, -1) : Vec2(1, 0);
    // Centres the tiles about the list's middle: 3 columns get the factors -1, 0 and 1, and 2
    // columns get -0.5 and 0.5.
    position += across * (entry.size + Spacing) * (entry.column - (entry.columns - 1) / 2.f);
  }
  object.SetLocalPosition(position);
}

void ScrollList::Recycle(CellView& cell) {
  // Called while the cell still holds its old record, which is replaced only when the cell is
  // shown again.
  cell.OnRecycled();
  cell.Self().SetActive(false);
  spare_.push_back(cell);
  if (!reloading_) CellVisibilityChanged(cell, false);
}

}  // namespace tumbrelin
