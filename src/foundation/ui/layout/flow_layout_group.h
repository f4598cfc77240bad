#pragma once

#include "engine/ui/layout_group.h"

namespace tumbrelin {

/// Places children of one size in bars (rows or columns) that wrap when the room is used up. Aligned to the far side
/// (rows at the bottom, columns on the right), the bars stack up from there and each runs backwards. With `FitContent`,
/// rows are made wide enough for `RowCount` of them to hold every child.
class FlowLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 ItemSize{300};
  int RowCount = 2;
  float SpacingX = 0;
  float SpacingY = 0;
  /// Spreads a bar's spare length over its gaps.
  bool ExpandHorizontalSpacing = false;
  /// Along the bars, spreads it over the children; across them, makes each as thick as its bar.
  bool ChildForceExpandWidth = false;
  bool ChildForceExpandHeight = false;
  /// Takes the children from the last when aligned to the far side, so that they still read in order.
  bool InvertOrder = false;
  Axis StartAxis = Axis::Horizontal;

  /// The width in which the active children fill `RowCount` rows.
  float GetWidthSize() const;
  float GetWidthSizeWithoutPadding(int activeCount) const;

 private:
  void Arrange(const std::vector<UiRect*>& children) override;
};

}  // namespace tumbrelin
