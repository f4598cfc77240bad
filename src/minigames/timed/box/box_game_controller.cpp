/*
 * Runs a mystery box through a repeating cycle of spinning and showing a prize. `AnimationTime`
 * times the spin and `WaitTimer` the show, with `CheckBox` telling `OnFrame` which of the two has
 * just ended. `PressButton` closes the buttons during the spin and after a prize is taken, so each
 * prize goes to one seat at most.
 */
#include "minigames/timed/box/box_game_controller.h"

#include "core/minigame/game_camera.h"
#include "core/session/palette.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

const std::string kSpin = "SpinBoxAnimation";
const std::string kOpen = "MisteryBoxAnimation";
constexpr Vec2 kAboveBox{0, 1.6f};  // units from the controller's box

}  // namespace

void BoxGameController::PlayAnimation() {
  PressButton = true;
  AnimationTime = Random().Float(SpinLeast, SpinMost);
  CheckBox = false;
  for (const Ref<Object>& picture : Img) picture->SetActive(false);
  PrizeLabel->Self().SetActive(false);
  Anim->Restart(kSpin);
  BoxSource->Play();
}

void BoxGameController::OnFrame() {
  TimedScoreController::OnFrame();
  if (!IsStart()) return;
  if (AnimationTime > 0) AnimationTime -= Time::Delta();
  if (AnimationTime > 0) return;
  // The spin has ended but no prize shows yet, so this runs once a cycle; `ShowPrize` sets
  // `CheckBox`.
  if (!CheckBox) return ShowPrize();
  // The wait runs on whether or not the prize is taken: one taken 0.5 seconds into a 2 second show
  // still leaves 1.5 before the next spin.
  WaitTimer -= Time::Delta();
  if (WaitTimer > 0) return;
  // Nobody took it: it is gone.
  WaitTimer = 0;
  PlayAnimation();
}

void BoxGameController::ShowPrize() {
  WaitTimer = Random().Float(ShowLeast, ShowMost);
  PressButton = false;
  Anim->Stop();
  BoxSource->Stop();
  PlaySound("box/drop", 0.8f);
  const int draw = Random().Int(0, kPrizes - 1);
  // One draw indexes both the points and the pictures, so the two arrays must keep the same order.
  // A draw of 4 gives -5, and the negative value marks the bomb.
  BlockCount = kPoints[draw];
  IsBomb = BlockCount < 0;
  Img[draw]->SetActive(true);
  // A negative number brings its own sign, so only gains get one added: "-5" but "+3".
  PrizeLabel->Set(IsBomb ? std::to_string(BlockCount) : "+" + std::to_string(BlockCount));
  PrizeLabel->Self().SetActive(true);
  CheckBox = true;
}

void BoxGameController::BoxButton() {
  if (PressButton) return;
  // The caller must set `PressCount` to the striking seat first; the light, the colours and the
  // score all go by it.
  const Seat seat = PressCount;
  const Vec2 prize = Anim->Self().Position() + kAboveBox;
  Anim->Restart(kOpen);
  PlaySound(IsBomb ? "box/bomb" : "box/coin", IsBomb ? 0.9f : 0.7f);
  if (IsBomb) {
    Effects::Explosion(prize, 1.1f);
    ShakeCamera(0.25f);
  } else {
    Effects::Sparkle(prize, ColorOf(seat));
    Effects::Confetti(prize);
  }
  Effects::RisingText(prize, IsBomb ? std::to_string(BlockCount) : "+" + std::to_string(BlockCount), ColorOf(seat),
                      1.3f);
  BoxLight[seat]->SetActive(true);
  AddScore(seat, BlockCount);
  CallAfter(LightsTime, &BoxGameController::BoxPlay);
  PressButton = true;
}

void BoxGameController::BoxPlay() {
  for (const Ref<Object>& light : BoxLight) light->SetActive(false);
}

}  // namespace tumbrelin
