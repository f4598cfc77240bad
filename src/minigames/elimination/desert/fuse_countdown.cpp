/*
 * Burns a fuse down with ticks that rise in pitch, and shows the whole seconds left over a player.
 * BurnFrame works on numbers that its caller keeps. FuseCountdown asks SecondsLeft in each frame
 * and redraws when the whole number changes.
 */
#include "minigames/elimination/desert/fuse_countdown.h"

#include "minigames/kit/round_controller.h"

namespace tumbrelin {
namespace {

constexpr Color kCalm = kWhite;
constexpr Color kUrgentColor = Color::Hex(0xff5a3d);

}  // namespace

bool FuseTicks::BurnFrame(float& left, float& sinceTick, float& pitch) const {
  if (left > 0) {
    left -= Time::Delta();
    sinceTick += Time::Delta();
    if (sinceTick >= tickEvery) {
      pitch += pitchStep;
      PlaySound("desert/tick", volume, pitch);
      sinceTick = 0;
    }
  }
  return left <= 0;
}

void FuseCountdown::OnFrame() {
  // A stick handed out once the round is over burns no more.
  Label->Self().SetActive(RoundController::Current().IsStart());
  // Rounded up, so 2.1 shows 3, and 0 comes only once the fuse is spent. The floor of 0 keeps an
  // overrun fuse from giving -1, which shown_ holds while nothing is drawn yet.
  const int seconds = std::max(0, static_cast<int>(std::ceil(SecondsLeft())));
  if (seconds == shown_) return;
  shown_ = seconds;
  Label->Set(seconds);
  Label->Style.color = seconds <= kUrgent ? kUrgentColor : kCalm;
  Tween::Punch(Self(), seconds <= kUrgent ? 0.45f : 0.25f, 0.3f);
}

Object& AddFuseCountdown(Object& parent, Vec2 position, std::function<float()> secondsLeft) {
  Object& holder = parent.AddChild("FuseCountdown", position).SetUpright().SetOrder(Order::kLabels);
  FuseCountdown& countdown = holder.Add<FuseCountdown>();
  countdown.SecondsLeft = std::move(secondsLeft);
  countdown.Label = AddPixelSpace(holder, "Text").With<Text>("", TextStyle{.size = 84}).Require<Text>();
  return holder;
}

}  // namespace tumbrelin
