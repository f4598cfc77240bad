#pragma once

#include <typeindex>

#include "engine/ui/scroll_view.h"
#include "foundation/ui/layout/cell.h"

namespace tumbrelin {

/// A scroll view of records in rows and grids. Only those in sight have a cell, and cells are used again.
///
///     list.Clear();
///     list.Add<HeaderCell>({"games.pick"}, 100);
///     list.AddGrid<GameCell>(games, 5, {300, 280});
///     list.ReloadData(lastPosition);
class ScrollList : public ScrollView {
 public:
  float Spacing = 0;  ///< Pixels between rows, and between the tiles of a grid.
  float Padding = 0;  ///< Pixels before the first row and after the last.
  /// The first row follows the last, as on a reel.
  bool Loop = false;
  /// A cell has come into sight (true) or left it. Not raised by a reload.
  Event<CellView&, bool> CellVisibilityChanged;

  using ScrollView::ScrollView;

  // Filling it. Nothing new is seen before `ReloadData`.
  void Clear();
  /// A row across the whole list, `size` pixels long, shown by a cell of class `C`.
  template <class C>
  void Add(typename C::Record record, float size) {
    AddEntry(EntryOf<C>(std::move(record)), Vec2(size), 0, 0);
  }
  /// Tiles in reading order, `columns` to a row, centred across the list. Each is an entry of its own.
  template <class C, class Records>
  void AddGrid(const Records& records, int columns, Vec2 tileSize) {
    columns = std::max(columns, 1);
    int count = 0;
    for (const auto& record : records) AddEntry(EntryOf<C>(record), tileSize, count++ % columns, columns);
  }
  /// Shows the entries afresh, from a position between 0, the start, and 1.
  void ReloadData(float normalizedPosition = 0);

  int Count() const { return static_cast<int>(entries_.size()); }
  /// The record of an entry that was added with the cell class `C`.
  template <class C>
  typename C::Record& DataAt(int index) const {
    return *static_cast<typename C::Record*>(RecordAt(index, typeid(C)));
  }
  /// Null while the entry is out of sight.
  CellView* CellAt(int index) const;
  void RefreshActiveCellViews();
  /// Lets a row grow or shrink, and moves those after it.
  void SetCellSize(int index, float size);

  /// Puts a point of an entry on a point of the view; both count from 0, the start, to 1.
  void JumpTo(int index, float viewOffset = 0, float cellOffset = 0);
  /// Glides until the nearest entry is in the middle, and reports which it is.
  void Snap(float seconds, std::function<void(int)> snapped = {});

 private:
  struct Entry {
    std::type_index kind;
    CellView& (*addCell)(Object&);
    std::shared_ptr<void> record;
    Vec2 size{0};
    int column = 0;
    int columns = 0;  ///< 0 for a row.
    float start = 0;
  };
  /// An entry in sight; a looping list may show one on several laps.
  struct Shown {
    int index;
    int lap;
    Ref<CellView> cell;
  };

  template <class C>
  static Entry EntryOf(typename C::Record record) {
    return {typeid(C), [](Object& object) -> CellView& { return object.Add<C>(); },
            std::make_shared<typename C::Record>(std::move(record))};
  }

  void OnLateFrame() override;
  bool IsEndless() const override { return Loop && period_ > 0; }
  void OnScrolled() override;

  void AddEntry(Entry entry, Vec2 size, int column, int columns);
  void* RecordAt(int index, std::type_index kind) const;
  float LengthOf(const Entry& entry) const { return entry.size[AxisIndex()]; }
  void Measure();
  bool IsInSight(int index, int lap, float viewLength) const;
  void ShowEntry(int index, int lap);
  void Place(const Shown& shown) const;
  void Recycle(CellView& cell);

  std::vector<Entry> entries_;
  std::vector<Shown> shown_;
  std::vector<Ref<CellView>> spare_;
  /// Kept to the end of the frame, as a cell's own button may rebuild the list.
  std::vector<Entry> cleared_;
  float period_ = 0;  // the length of one lap
  bool loaded_ = false;
  bool reloading_ = false;
};

}  // namespace tumbrelin
