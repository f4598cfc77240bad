#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace tumbrelin {

struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;
};

/// Places the active child rectangles of its object's rectangle, taking over their anchors and positions.
class LayoutGroup : public Component {
 public:
  Insets Padding;
  /// Where the children gather when there is room to spare.
  Vec2 Alignment = Anchor::kCentre;
  /// Sizes its own rectangle to hold them, in each direction in which that is not stretched.
  bool FitContent = false;

  /// Arranges the children now. True if that changed the size of any rectangle.
  bool Apply();

 protected:
  virtual void Arrange(const std::vector<UiRect*>& children) = 0;

  /// Its rectangle less the padding.
  Bounds Room() const;
  /// The place in that room for contents of this size, after growing or shrinking to fit them if it should.
  Bounds Claim(Vec2 size);
  void Put(UiRect& child, Bounds box);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  std::vector<UiRect*> children_;  // only kept for its capacity
  bool resized_ = false;
};

/// Children side by side from the left, each at its own size.
class RowLayout : public LayoutGroup {
 public:
  float Spacing;

  explicit RowLayout(float spacing = 0) : Spacing(spacing) {}

 private:
  void Arrange(const std::vector<UiRect*>& children) override;
};

/// Children under each other from the top, each at its own size.
class ColumnLayout : public LayoutGroup {
 public:
  float Spacing;

  explicit ColumnLayout(float spacing = 0) : Spacing(spacing) {}

 private:
  void Arrange(const std::vector<UiRect*>& children) override;
};

/// Children of one size in reading order.
class GridLayout : public LayoutGroup {
 public:
  int Columns;
  Vec2 CellSize;
  Vec2 Spacing;

  GridLayout(int columns, Vec2 cellSize, Vec2 spacing = Vec2(0))
      : Columns(columns), CellSize(cellSize), Spacing(spacing) {}

 private:
  void Arrange(const std::vector<UiRect*>& children) override;
};

}  // namespace tumbrelin
