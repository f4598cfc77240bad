/*
 * Works the game's controls at random through `InputFeed` and `Finger`. `Play` counts down the
 * rest of two hands per seat, one for the stick and one for the buttons, and in mode `All` that of
 * a roaming hand too. A hand whose rest has run out makes one move, which returns its next rest.
 * The moves look their widgets up afresh instead of keeping pointers, as a scene may have changed
 * in between.
 */
#include "drive/monkey.h"

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/stick.h"

namespace tumbrelin {
namespace {

constexpr std::uint64_t kSeedSalt = 0x6d6f6e6b6579;
constexpr float kLookAgain = 0.2f;  // seconds, when there is nothing to touch

constexpr float kLetGoOdds = 0.2f;
constexpr float kFullTiltOdds = 0.75f;
constexpr float kLongPressOdds = 0.3f;
constexpr float kTypeOdds = 0.6f;
constexpr float kStrayTouchOdds = 0.1f;
constexpr float kDragOdds = 0.2f;

constexpr const char* kTexts[] = {
    "a", "Sam", " ", "42", "Ёжик", "ゆき", "{0}%s", "\"<b>\\", "A name far too long to fit"};

/// The widgets that a finger could work, of those that `wanted` accepts.
std::vector<Widget*> Reachable(const auto& wanted) {
  std::vector<Widget*> widgets = InputFeed::LiveWidgets();
  // `wanted` comes first, so reachability is asked only of widgets that it accepts.
  std::erase_if(widgets, [&](Widget* widget) { return !wanted(*widget) || !InputFeed::IsReachable(*widget); });
  return widgets;
}

}  // namespace

MonkeyPlayer::MonkeyPlayer(std::uint64_t seed) : random_(seed ^ kSeedSalt) {}

void MonkeyPlayer::SetMode(MonkeyMode mode) {
  mode_ = mode;
  for (Hand& hand : on_sticks_) hand.finger.Lift();
  for (Hand& hand : on_buttons_) hand.finger.Lift();
  roaming_.finger.Lift();
}

void MonkeyPlayer::Play() {
  if (mode_ == MonkeyMode::Off) return;
  // A rest of 0 is due at the next call, which is how a new hand starts at once and how a drag
  // moves in successive frames.
  const auto isDue = [](Hand& hand) { return (hand.rest -= Time::kFrame) <= 0; };
  for (int pad = 0; pad < Input::kPads; ++pad) {
    if (Hand& hand = on_sticks_[pad]; isDue(hand)) hand.rest = Steer(hand.finger, pad);
    if (Hand& hand = on_buttons_[pad]; isDue(hand)) hand.rest = PressButton(hand.finger, pad);
  }
  if (mode_ == MonkeyMode::All && isDue(roaming_)) roaming_.rest = Roam(roaming_.finger);
}

float MonkeyPlayer::Steer(Finger& finger, int pad) {
  Stick* stick = InputFeed::StickOf(pad);
  if (!stick || !InputFeed::IsReachable(*stick)) {
    finger.Lift();
    return kLookAgain;
  }
  if (finger.IsDown() && random_.Chance(kLetGoOdds)) {
    finger.Lift();
    return random_.Float(0.1f, 0.6f);
  }
  // The least tilt, 0.35, lies above the 0.3 from which `Finger::Tilt` counts a stick as tilted.
  const float tilt = random_.Chance(kFullTiltOdds) ? 1 : random_.Float(0.35f, 1);
  finger.Tilt(*stick, Direction(random_.Float(0, 360)) * tilt);
  return random_.Float(0.25f, 1.2f);
}

float MonkeyPlayer::PressButton(Finger& finger, int pad) {
  // Lifting comes before the search, so a finger is let go even when its button has gone
  // meanwhile.
  if (finger.IsDown()) {
    finger.Lift();
    return random_.Float(0.08f, 0.6f);
  }
  const auto buttons = Reachable([&](Widget& widget) { return widget.Pad == pad && dynamic_cast<Button*>(&widget); });
  if (buttons.empty()) return kLookAgain;
  finger.Press(InputFeed::CentreOf(*random_.Pick(buttons)));
  return random_.Chance(kLongPressOdds) ? random_.Float(0.4f, 2) : random_.Float(0.05f, 0.2f);
}

float MonkeyPlayer::Roam(Finger& finger) {
  // With 6 frames left, six calls move the finger and the seventh lifts it.
  if (finger.IsDown() && drag_frames_left_-- > 0) {
    finger.Move(drag_at_ += drag_step_);
    return 0;
  }
  if (finger.IsDown()) {
    finger.Lift();
    return random_.Float(0.05f, 0.7f);
  }
  if (InputFeed::WantsText() && random_.Chance(kTypeOdds)) {
    InputFeed::TextInput(random_.Pick(kTexts));
    return kLookAgain;
  }

  const auto widgets = Reachable([](Widget&) { return true; });
  // An empty list counts as a stray touch, so `Pick` is not called on it.
  const bool strays = widgets.empty() || random_.Chance(kStrayTouchOdds);
  drag_at_ = strays ? AnyPixel() : InputFeed::CentreOf(*random_.Pick(widgets));
  drag_frames_left_ = random_.Chance(kDragOdds) ? random_.Int(6, 30) : 0;
  // From x = 100 to x = 400 in 6 frames, a step is 50 pixels.
  if (drag_frames_left_ > 0) drag_step_ = (AnyPixel() - drag_at_) / static_cast<float>(drag_frames_left_);
  finger.Press(drag_at_);
  return random_.Float(0.02f, 0.12f);
}

Vec2 MonkeyPlayer::AnyPixel() { return random_.In({Vec2(0), Screen::Size()}); }

}  // namespace tumbrelin
