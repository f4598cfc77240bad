/*
 * Lines up the active child rectangles of a group in a row, a column or a grid. `Apply` gathers
 * them and calls `Arrange`, which asks `Claim` for the place of the whole block and hands the
 * children their boxes through `Put`. Those two note in `resized_` whether a size changed, and the
 * layout uses that answer to decide on another pass over the groups.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout.h"

namespace tumbrelin {
namespace {

/// The size of the children in a line along one axis (0 or 1).
Vec2 LineSize(const std::vector<UiRect*>& children, int axis, float spacing) {
  Vec2 total(0);
  for (const UiRect* child : children) {
    total[axis] += child->Size()[axis];
    total[1 - axis] = std::max(total[1 - axis], child->Size()[1 - axis]);
  }
  // Three children of 100 with a spacing of 10 take 320. Without the check, the unsigned `size() -
  // 1` would wrap round for an empty group.
  if (!children.empty()) total[axis] += spacing * (children.size() - 1);
  return total;
}

}  // namespace

void LayoutGroup::OnEnabled() { Layout::Current().Groups.push_back(this); }

void LayoutGroup::OnDisabled() { std::erase(Layout::Current().Groups, this); }

bool LayoutGroup::Apply() {
  children_.clear();
  for (Object* child : Self().Children()) {
    if (!child->IsActiveSelf()) continue;
    if (UiRect* rect = child->Get<UiRect>()) children_.push_back(rect);
  }
  resized_ = false;
  Arrange(children_);
  return resized_;
}

Bounds LayoutGroup::Room() const {
  const Bounds box = Self().Require<UiRect>().Local();
  return {box.min + Vec2(Padding.left, Padding.bottom), box.max - Vec2(Padding.right, Padding.top)};
}

Bounds LayoutGroup::Claim(Vec2 size) {
  if (FitContent) {
    UiRect& rect = Self().Require<UiRect>();
    const Vec2 padded = size + Vec2(Padding.left + Padding.right, Padding.top + Padding.bottom);
    for (int axis : {0, 1}) {
      // Where the anchors lie apart, `SizeDelta` is only added to the parent's span, so a whole
      // size must not be written there.
      if (rect.AnchorMin[axis] != rect.AnchorMax[axis]) continue;
      resized_ |= std::exchange(rect.SizeDelta[axis], padded[axis]) != padded[axis];
    }
  }
  // Read after the fit, which may have changed it. Contents of 200 in a room of 300, aligned at
  // 0.5, start 50 in; contents larger than the room spill over its edges.
  const Bounds room = Room();
  const Vec2 corner = room.min + (room.Size() - size) * Alignment;
  return {corner, corner + size};
}

void LayoutGroup::Put(UiRect& child, Bounds box) {
  constexpr float kRoundingError = 0.01f;  // pixels
  const Vec2 size = child.Size();
  const bool resize = Distance(size, box.Size()) > kRoundingError;
  resized_ |= resize;
  // The anchors are about to meet in one point, where `SizeDelta` alone is the size. So the size
  // measured under the old anchors is stored even if it stays the same.
  child.SizeDelta = resize ? box.Size() : size;
  // Anchored on the group's pivot, so that its local position counts from the group's origin.
  child.AnchorMin = child.AnchorMax = child.ParentRect()->Pivot;
  child.Self().SetLocalPosition(box.min + box.Size() * child.Pivot);
  child.Place();
}

void RowLayout::Arrange(const std::vector<UiRect*>& children) {
  const Bounds line = Claim(LineSize(children, 0, Spacing));
  float left = line.min.x;
  for (UiRect* child : children) {
    const Vec2 size = child->Size();
    const Vec2 corner(left, line.min.y + (line.Size().y - size.y) * Alignment.y);
    Put(*child, {corner, corner + size});
    left += size.x + Spacing;
  }
}

void ColumnLayout::Arrange(const std::vector<UiRect*>& children) {
  const Bounds line = Claim(LineSize(children, 1, Spacing));
  // With y up, the first child hangs from the upper edge and the rest go down.
  float top = line.max.y;
  for (UiRect* child : children) {
    const Vec2 size = child->Size();
    const Vec2 corner(line.min.x + (line.Size().x - size.x) * Alignment.x, top - size.y);
    Put(*child, {corner, corner + size});
    top -= size.y + Spacing;
  }
}

void GridLayout::Arrange(const std::vector<UiRect*>& children) {
  const int count = static_cast<int>(children.size());
  // At least 1, as it divides below. Fewer children than `Columns` narrow the grid, so that
  // `Alignment` places what is really there.
  const int columns = std::max(1, std::min(Columns, count));
  const int rows = (count + columns - 1) / columns;
  const Vec2 pitch = CellSize + Spacing;
  // The pitch counts a spacing after the last cell too, which is taken off again; for an empty
  // group that would give a negative height.
  const Bounds grid = Claim(glm::max(Vec2(columns, rows) * pitch - Spacing, Vec2(0)));
  for (int i = 0; i < count; ++i) {
    const Vec2 corner(grid.min.x + (i % columns) * pitch.x, grid.max.y - (i / columns) * pitch.y - CellSize.y);
    Put(*children[i], {corner, corner + CellSize});
  }
}

}  // namespace tumbrelin
