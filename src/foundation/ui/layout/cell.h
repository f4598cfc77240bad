#pragma once

#include <memory>

#include "engine/objects/object.h"

namespace tumbrelin {

/// What a `ScrollList` knows of its cells. Derive from `Cell`.
class CellView : public Component {
 public:
  /// The entry of the list that it shows.
  int DataIndex() const { return data_index_; }

  /// Fills its widgets from its record. Its object is active and has its size by then.
  virtual void RefreshCellView() {}
  /// It has left the view, and will next show another record.
  virtual void OnRecycled() {}

 protected:
  void* Held() const { return record_.get(); }

 private:
  friend class ScrollList;

  int data_index_ = -1;
  std::shared_ptr<void> record_;
};

/// A row or tile that shows one record after another. It builds its widgets in `OnAttached`, where its object has a
/// rectangle but no record yet.
template <class T>
class Cell : public CellView {
 public:
  using Record = T;

  /// The list's own record: a change lasts until the list is cleared.
  Record& Data() const { return *static_cast<Record*>(Held()); }
};

}  // namespace tumbrelin
