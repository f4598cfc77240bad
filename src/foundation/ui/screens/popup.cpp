/*
 * Runs a popup from hidden through showing and shown to hiding and back, with `state_` deciding
 * which calls are accepted. Both directions share `RunTransitions`, which picks the show or hide
 * half of each transition by a member pointer and calls `done` at the end.
 */
#include "foundation/ui/screens/popup.h"

#include "engine/audio/audio.h"

namespace tumbrelin {
namespace {

constexpr float kSoundVolume = 0.85f;

}  // namespace

bool Popup::Show(const ScreenData& inData, PopupClosed closed, bool immediate) {
  if (state_ != State::Hidden) return false;
  callback_ = std::move(closed);
  state_ = State::Showing;
  // Undoes the lock that an earlier hide has set.
  Self().Require<UiRect>().Locked = false;
  Self().SetSiblingIndex(-1).SetActive(true);
  OnShowing(inData);
  // `OnShowing` may already have hidden it; going on would play the sound and start a show over
  // that hide.
  if (state_ != State::Showing) return true;
  if (!immediate && !ShowSound.empty()) PlaySound(ShowSound, kSoundVolume);
  RunTransitions(&Transition::showInfo, immediate, [this] { state_ = State::Shown; });
  return true;
}

void Popup::Hide(bool cancelled) {
  if (cancelled && IsOpen() && !CancelSound.empty()) PlaySound(CancelSound, kSoundVolume);
  Hide(cancelled, {});
}

bool Popup::Hide(bool cancelled, const ScreenData& outData, bool immediate) {
  if (!IsOpen()) return false;
  // Otherwise the end of an unfinished show could set the state back to `Shown` during the hide.
  sequence_.Kill();
  state_ = State::Hiding;
  // Otherwise a double tap would pay a reward twice.
  Self().Require<UiRect>().Locked = true;
  RunTransitions(&Transition::hideInfo, immediate, [this] {
    state_ = State::Hidden;
    Self().SetActive(false);
    Hidden();
  });
  callback_(cancelled, outData);
  OnHiding();
  return true;
}

void Popup::RunTransitions(TransitionInfo Transition::*direction, bool immediate, const std::function<void()>& done) {
  // Elements may be gone by now, and both branches below dereference them.
  std::erase_if(Transitions, [](const Transition& transition) { return !transition.element; });
  if (immediate) {
    for (const Transition& transition : Transitions) (transition.*direction).Immediate(*transition.element);
    return done();
  }
  sequence_ = Tween::Sequence(*this).Unscaled().Then(done);
  for (const Transition& transition : Transitions) {
    sequence_.Join((transition.*direction).GetTween(*transition.element));
  }
}

}  // namespace tumbrelin
