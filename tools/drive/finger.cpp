#include "drive/finger.h"

#include <utility>

#include "engine/base/services.h"
#include "engine/input/input_feed.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/stick.h"

namespace tumbrelin {
namespace {

struct FingerIds {
  int next = Finger::kFirstId;
};

}  // namespace

Finger::Finger() : id_(Services::Get<FingerIds>().next++) {}

void Finger::Press(Vec2 pixel) {
  Lift();
  InputFeed::PointerDown(id_, pixel);
  down_ = true;
}

void Finger::Move(Vec2 pixel) { InputFeed::PointerMove(id_, pixel); }

void Finger::Lift() {
  if (std::exchange(down_, false)) InputFeed::PointerUp(id_);
  control_ = nullptr;
}

void Finger::Tilt(Stick& stick, Vec2 tilt) {
  constexpr float kSurelyFelt = 0.3f;
  Grab(stick, !tilted_ || stick.Value() != Vec2(0));
  Move(InputFeed::PixelForTilt(stick, ClampLength(tilt, 1)));
  tilted_ = Length(tilt) > kSurelyFelt;
}

void Finger::Hold(Button& button) { Grab(button, button.IsHeld()); }

void Finger::Grab(Widget& control, bool feelsFinger) {
  // A control that was hidden for a while has dropped the finger; but what is still in the queue cannot be felt yet.
  const bool isQueued = std::exchange(last_act_frame_, Time::FrameCount()) == Time::FrameCount();
  if (control_.Get() == &control && (feelsFinger || isQueued)) return;
  Press(InputFeed::CentreOf(control));
  control_ = control;
}

}  // namespace tumbrelin
