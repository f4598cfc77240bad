/*
 * Scrolls content along one axis by finger, wheel, bar or momentum. A drag, a glide to a target
 * and free coasting exclude each other: starting a drag ends a glide, and the reverse.
 * `OnLateFrame` advances whichever is on, in unscaled time, so scrolling goes on while the game is
 * paused. The methods here change the position through `MoveTo`, which does not clamp, so its
 * callers decide how far past an end it may go. The bar reads and sets the view's normalized
 * position.
 */
#include "engine/ui/scroll_view.h"

#include "engine/anim/ease.h"
#include "engine/time/time.h"
#include "engine/ui/layout_group.h"

namespace tumbrelin {
namespace {

constexpr float kDragThreshold = 18;  // pixels before a touch on a child becomes a drag
constexpr float kCatchSpeed = 400;    // pixels a second; a touch on anything faster only stops it
constexpr float kRestSpeed = 5;       // pixels a second
constexpr float kFriction = 2.2f;     // the decay rates, a second, of a fling,
constexpr float kEndFriction = 28;    // of a fling past an end,
constexpr float kSpring = 12;         // and of the distance past an end
constexpr float kStretch = 0.4f;      // how much of a pull past an end the content follows
constexpr float kWheelStep = 180;     // pixels a notch
constexpr float kWheelTime = 0.2f;    // seconds
constexpr float kLeastThumbShare = 0.1f;

}  // namespace

void ScrollView::OnAttached() {
  rect_ = Self().Require<UiRect>();
  rect_->Clips = true;
  content_ = HangAtStart(Self().AddChild("Content"), 0);
  // Hung by its start, it stays put while a layout group changes its length.
  content_->Pivot = Anchor::kCentre - Forward() / 2.f;
  content_->Place();
}

UiRect& ScrollView::HangAtStart(Object& child, float length) const {
  UiRect& rect = child.Get<UiRect>() ? child.Require<UiRect>() : child.Add<UiRect>();
  const bool horizontal = axis_ == ScrollAxis::Horizontal;
  // Both anchors lie on the starting edge, so the child spans the view across the axis, and only
  // its length along the axis comes from `SizeDelta`.
  rect.AnchorMin = horizontal ? Anchor::kBottomLeft : Anchor::kTopLeft;
  rect.AnchorMax = horizontal ? Anchor::kTopLeft : Anchor::kTopRight;
  rect.SizeDelta = glm::abs(Forward()) * length;
  rect.Place();
  return rect;
}

void ScrollView::MoveTo(float position) {
  position_ = position;
  // Content of 300 in a view of 500 leaves 200 to spare and is moved in by 100.
  const float spare = CentreShortContent && !CanScroll() ? ViewLength() - ContentLength() : 0;
  Content().SetLocalPosition(Forward() * (spare / 2 - position_));
  OnScrolled();
}

void ScrollView::SetPosition(float pixels) {
  // Ends a glide too. Together with dropping the drag, this keeps older motion from carrying the
  // content off again in the next frame.
  SetVelocity(0);
  drag_.reset();
  MoveTo(Clamped(pixels));
}

void ScrollView::SetVelocity(float velocity) {
  glide_.reset();
  velocity_ = velocity;
}

void ScrollView::GlideTo(float pixels, float seconds, std::function<void()> arrived) {
  drag_.reset();
  // At least one frame long, as the time is divided by it later.
  glide_ = Glide{position_, Clamped(pixels), std::max(seconds, Time::kFrame), std::move(arrived)};
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
  if (drag_ || !CanScroll()) return;
  SetVelocity(0);
  // Past an end the content follows only 0.4 of the pull, so content caught 20 pixels beyond
  // stands for a pull of 50. With that in the grip, the first move puts it back at 20 and nothing
  // jumps.
  const float pull = (position_ - Clamped(position_)) / kStretch;
  drag_ = Drag{pointer.id, Clamped(position_) + pull + Dot(pointer.local, Forward()), position_};
}

void ScrollView::OnPointerMove(const Pointer& pointer) {
  if (!drag_ || drag_->finger != pointer.id) return;
  const float wanted = drag_->grip - Dot(pointer.local, Forward());
  // Within the range both ends of the `Lerp` are equal and the content follows the finger exactly.
  // Without `Elastic` it stops at the end.
  MoveTo(Lerp(Clamped(wanted), wanted, Elastic ? kStretch : 0));
}

void ScrollView::OnPointerUp(const Pointer& pointer, bool) {
  if (drag_ && drag_->finger == pointer.id) drag_.reset();
}

bool ScrollView::StealsPointer(const Pointer& start, const Pointer& now) const {
  // A glide also sets `velocity_`, but does not count as a fling.
  const bool flung = !glide_ && std::abs(velocity_) > kCatchSpeed;
  return CanScroll() && (flung || std::abs(Dot(now.local - start.local, Forward())) > kDragThreshold);
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (!CanScroll()) return false;
  // Notches add up from the target of a running glide: two quick ones go 360 pixels, not 180 from
  // wherever the first had got to. During a drag the wheel is taken but moves nothing.
  if (!drag_) GlideTo((glide_ ? glide_->to : position_) + (notches.x - notches.y) * kWheelStep, kWheelTime);
  return true;
}

void ScrollView::OnLateFrame() {
  // Done first, so that the clamping below goes by the content's present length.
  if (auto* group = Content().Get<LayoutGroup>(); group && group->IsLive()) group->Apply();
  const float seconds = Time::UnscaledDelta();
  if (drag_) {
    // Blended over frames, so that one jerk does not decide the fling and a finger held still lets
    // it die down. From rest, 10 pixels in a frame are 600 a second, of which 240 count at first.
    velocity_ = Lerp(velocity_, (position_ - std::exchange(drag_->lastPosition, position_)) / seconds, 0.4f);
    MoveTo(position_);
  } else if (glide_) {
    glide_->time += seconds;
    if (glide_->time < glide_->seconds) {
      const float next = Lerp(glide_->from, glide_->to, Eased(Ease::OutCubic, glide_->time / glide_->seconds));
      velocity_ = (next - position_) / seconds;
      return MoveTo(next);
    }
    // Copied, because `SetPosition` clears `glide_`. The callback comes last and so may start
    // another glide.
    const Glide done = *glide_;
    SetPosition(done.to);
    if (done.arrived) done.arrived();
  } else {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const float next = position_ + velocity_ * seconds;
  const float beyond = next - Clamped(next);
  // The exponential makes the decay depend on the time passed, and the much higher rate past an
  // end soon stops a fling there.
  velocity_ *= std::exp(-(beyond == 0 ? kFriction : kEndFriction) * seconds);
  const bool springs = Elastic && std::abs(beyond) > 0.5f;
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  // At rest 100 pixels past an end, the content is about 82 past it a frame later, as exp(-12 /
  // 60) is 0.82. Within half a pixel it snaps to the end.
  MoveTo(Clamped(next) + (springs ? beyond * std::exp(-kSpring * seconds) : 0));
}

float ScrollBar::ThumbShare() const {
  // A view of 500 on content of 2000 gives 0.25. A share of 1 means that there is nothing to
  // scroll.
  return View->Range() > 0 ? std::max(View->ViewLength() / View->ContentLength(), kLeastThumbShare) : 1;
}

void ScrollBar::OnPointerMove(const Pointer& pointer) {
  if (!View || ThumbShare() >= 1) return;
  const Bounds box = Self().Require<UiRect>().Local();
  const Vec2 at = (pointer.local - box.min) / box.Size();
  // Scrolling runs downwards while y points up, hence the flip.
  const float along = View->Axis() == ScrollAxis::Horizontal ? at.x : 1 - at.y;
  // Puts the middle of the thumb under the pointer. With a share of 0.25, a touch at 0.125 gives 0
  // and one at 0.875 gives 1. The check above rules out a division by 0.
  View->SetNormalizedPosition((along - ThumbShare() / 2) / (1 - ThumbShare()));
}

void ScrollBar::OnLateFrame() {
  if (!View || !Thumb) return;
  const float share = ThumbShare();
  const float start = View->NormalizedPosition() * (1 - share);
  const bool horizontal = View->Axis() == ScrollAxis::Horizontal;
  UiRect& thumb = Thumb->Require<UiRect>();
  // At the start, a vertical thumb with a share of 0.25 reaches from 0.75 to 1, the top of the
  // bar.
  thumb.AnchorMin = horizontal ? Vec2(start, 0) : Vec2(0, 1 - start - share);
  thumb.AnchorMax = horizontal ? Vec2(start + share, 1) : Vec2(1, 1 - start);
  Self().SetOpacity(share < 1 ? 1 : 0);
}

}  // namespace tumbrelin
