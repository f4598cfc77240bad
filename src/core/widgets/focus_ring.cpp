/*
 * Keeps a pulsing ring on whichever widget has the pad focus, checked on every late frame. The
 * ring's parent is the only record of what it marks, so the ring is replaced only when that parent
 * and the focus differ.
 */
#include "core/widgets/focus_ring.h"

#include "core/widgets/theme.h"
#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

namespace tumbrelin {
namespace {

/// How far the ring stands out round the button's edge.
constexpr float kOutset = 14;  // design pixels
constexpr float kPulse = 1.04f, kPulseSeconds = 0.45f;

}  // namespace

void FocusRing::OnLateFrame() {
  const Widget* focus = Input::PadFocus();
  Object* wanted = focus ? &const_cast<Widget*>(focus)->Self() : nullptr;
  if (ring_ && ring_->Parent() == wanted) return;
  if (ring_) ring_->Destroy();
  ring_ = nullptr;
  if (!wanted) return;
  // The inset is negative, so the ring reaches 14 pixels beyond the edges.
  Object& ring = AddStretched(*wanted, "Focus", Vec2(-kOutset));
  ring.Add<Image>("ui/focus", Theme::kGold);
  Tween::Scale(ring, kPulse, kPulseSeconds).Eased(Ease::InOutSine).Loop(-1, true).Unscaled();
  ring_ = ring;
}

}  // namespace tumbrelin
