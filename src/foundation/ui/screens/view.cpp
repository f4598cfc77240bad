/*
 * Moves a page between hidden and shown, running its hooks while the object is active, and insets
 * its rectangle or chosen children once at the start.
 */
#include "foundation/ui/screens/view.h"

#include "engine/render/camera.h"

namespace tumbrelin {

bool View::Show(const ScreenData& inData) {
  if (state_ != State::Hidden) return false;
  Self().SetActive(true);
  // Set before the hook, so that a Hide called from within OnShowing is not refused.
  state_ = State::Shown;
  OnShowing(inData);
  return true;
}

bool View::Hide() {
  if (state_ == State::Hidden) return false;
  OnHiding();
  state_ = State::Hidden;
  Self().SetActive(false);
  return true;
}

void View::Initialize() {
  using enum SafeArea;
  if (SafeEdges == None) return;
  UiRect& own = Self().Require<UiRect>();
  // From screen pixels to the view's units: a view 1920 wide on a screen of 2400 gives 0.8, so an
  // inset of 100 becomes 80.
  const float scale = SafeMultiplier * own.Size().x / Screen::Size().x;
  const auto chosen = [this](SafeArea edge, SafeArea pair) { return SafeEdges == edge || SafeEdges == pair; };
  const Bounds safe = Screen::SafeArea();
  const Vec2 lowerLeft = scale * safe.min * Vec2(chosen(Left, LeftAndRight), chosen(Bottom, TopAndBottom));
  const Vec2 upperRight =
      scale * (safe.max - Screen::Size()) * Vec2(chosen(Right, LeftAndRight), chosen(Top, TopAndBottom));
  if (ChildSafeArea.empty()) own.SetOffsets(lowerLeft, upperRight);
  for (const Ref<UiRect>& child : ChildSafeArea) child->SetOffsets(lowerLeft, upperRight);
}

}  // namespace tumbrelin
