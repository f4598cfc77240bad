#include "engine/ui/layout.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/rect.h"

namespace tumbrelin {
namespace {

constexpr int kDeepestNesting = 6;

}  // namespace

void Layout::Update() {
  // A group that resizes a rectangle may upset the groups around and inside it, so they go again until all is still.
  for (int pass = 0; pass < kDeepestNesting; ++pass) {
    bool resized = false;
    for (LayoutGroup* group : Groups) resized |= group->Apply();
    if (!resized) break;
  }
  // Placing moves objects and sizes nothing, so each size is measured once for all of them.
  const std::uint64_t pass = ++passes_;
  for (UiRect* rect : Rects) rect->PlaceIn(pass);
}

void UpdateLayout() { Layout::Current().Update(); }

}  // namespace tumbrelin
