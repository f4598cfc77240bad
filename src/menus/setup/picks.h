#pragma once

// What shows the picks of a series while they are being made.

#include "core/widgets/widgets.h"

namespace tumbrelin {

/// A round number on the corner of a tile: its place in the series.
class PickCounter : public Component {
 public:
  /// 0 hides it.
  void Show(int number);
};

PickCounter& AddPickCounter(Object& tile);

/// A strip along the bottom of a view with a slot for each game of the series, and an "OnClear" button.
class PickTray : public Component {
 public:
  static constexpr float kHeight = 170;

  Event<> Cleared;

  /// Leaves that many empty slots.
  void Reset(int slots, Vec2 slotSize);
  /// Puts a picture in the next slot.
  void Add(std::string_view picture);

 private:
  void OnAttached() override;

  Ref<Button> clear_;
  Ref<Object> row_;
  int filled_ = 0;
};

PickTray& AddPickTray(Object& body);

}  // namespace tumbrelin
