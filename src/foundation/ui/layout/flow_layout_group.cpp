/*
 * Lays children out in wrapping bars, using one set of formulas for rows and columns by indexing
 * vectors with `along` and `across`. `Arrange` first finds how many items fit a bar, then claims a
 * block for all bars, and last places each child within it. The width helpers work the other way,
 * from a row count to the width needed.
 */
#include "foundation/ui/layout/flow_layout_group.h"

namespace tumbrelin {

float FlowLayoutGroup::GetWidthSize() const {
  const auto count = std::ranges::count_if(
      Self().Children(), [](const Object* child) { return child->IsActiveSelf() && child->Get<UiRect>(); });
  return GetWidthSizeWithoutPadding(static_cast<int>(count)) + Padding.left + Padding.right;
}

float FlowLayoutGroup::GetWidthSizeWithoutPadding(int activeCount) const {
  const int rows = std::max(RowCount, 1);
  // Rounds up: 5 children in 2 rows need (5 + 1) / 2 = 3 columns.
  const int columns = (activeCount + rows - 1) / rows;
  // The extra pixel keeps rounding from wrapping the last child of a row.
  return ItemSize.x * columns + 1 + SpacingX * std::max(columns - 1, 0);
}

void FlowLayoutGroup::Arrange(const std::vector<UiRect*>& children) {
  const int count = static_cast<int>(children.size());
  const bool rows = StartAxis == Axis::Horizontal;
  const int along = rows ? 0 : 1;
  const int across = 1 - along;
  const Vec2 gap(SpacingX, SpacingY);
  // From here on, y counts down from the top, as the children are read.
  const Vec2 alignment(Alignment.x, 1 - Alignment.y);
  const bool fromFarSide = alignment[across] == 1;
  const bool expand[] = {ChildForceExpandWidth, ChildForceExpandHeight};

  const UiRect& rect = Self().Require<UiRect>();
  // Equal anchors mean that the width does not stretch with the parent, so the content may decide
  // it.
  const bool fitsWidth = FitContent && rows && rect.AnchorMin.x == rect.AnchorMax.x;
  const float working = std::max(fitsWidth ? GetWidthSizeWithoutPadding(count) : Room().Size()[along], 1.f);
  const Vec2 item = glm::min(ItemSize, Vec2(working));
  // A bar has one gap fewer than items, hence the added gap: 640 pixels with items of 200 and gaps
  // of 20 hold 660 / 220 = 3. The minimum of 1 also keeps the next division valid.
  const int perBar = std::max(static_cast<int>((working + gap[along]) / std::max(item[along] + gap[along], 1.f)), 1);
  const int bars = (count + perBar - 1) / perBar;

  Vec2 extent(working);
  // Without children there are no bars, and the subtracted gap would make this negative.
  extent[across] = std::max(bars * (item[across] + gap[across]) - gap[across], 0.f);
  const Bounds block = Claim(extent);

  for (int i = 0; i < count; ++i) {
    const int bar = i / perBar;
    const int inBar = std::min(perBar, count - bar * perBar);
    // In a backwards bar of 3, the first child gets place 2.
    const int place = fromFarSide ? inBar - 1 - i % perBar : i % perBar;
    const float spare = working - inBar * item[along] - (inBar - 1) * gap[along];
    const bool spreads = !expand[along] && ExpandHorizontalSpacing && inBar > 1;

    Vec2 size = item;
    if (expand[along]) size[along] += spare / inBar;
    if (!expand[across]) size[across] = ItemSize[across];
    Vec2 offset(0);
    offset[along] = place * (size[along] + gap[along] + (spreads ? spare / (inBar - 1) : 0));
    if (!expand[along] && !spreads) offset[along] += spare * alignment[along];
    offset[across] = (fromFarSide ? bars - 1 - bar : bar) * (item[across] + gap[across]) +
                     (item[across] - size[across]) * alignment[across];

    // The offset runs down from the block's top, but a rectangle starts at its lower corner, so
    // the child's height comes off too.
    const Vec2 corner(block.min.x + offset.x, block.max.y - offset.y - size.y);
    Put(*children[fromFarSide && InvertOrder ? count - 1 - i : i], {corner, corner + size});
  }
}

}  // namespace tumbrelin
