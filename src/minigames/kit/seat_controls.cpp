/*
 * Builds each seat's on-screen stick or button in the seat's corner, with hints for its keys, and
 * works out places for the four seats. Both controls start from the same touch square, add their
 * pictures to it as children and read the input pad numbered by the seat. The key caps hang under
 * a parent that switches them with the kind of input last used.
 */
#include "minigames/kit/seat_controls.h"

#include "core/minigame/seat_painters.h"
#include "core/session/match.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"

namespace tumbrelin {
namespace {

// Pixels.
constexpr float kInset = 156;  // of a control's centre from both edges
// Twice kInset, so that the square reaches exactly to both screen edges: 156 - 312 / 2 = 0.
constexpr float kReach = 312;  // the side of the square that takes its touches
constexpr float kCapSize = 46;
constexpr int kKeysASeat = 4;

/// Shows its child while the keyboard is in use.
class KeyCaps : public Component {
  // The first child has to exist by then, since front() of an empty list is undefined. AddKeyHints
  // adds it straight away.
  void OnLateFrame() override { Self().Children().front()->SetActive(!Input::LastWasTouch()); }
};

Object& AddControl(Object& hud, std::string name, Seat seat) {
  const Vec2 corner = kSeatCorners[seat];
  // For a corner of (1, -1) the anchor is (1, 0) and the offset (-156, 156), so the control moves
  // inwards from its corner.
  return AddRect(hud, name + NameOf(seat), {-corner * kInset, Vec2(kReach), (corner + 1.f) / 2.f}).With<PopIn>();
}

void AddKeyCaps(Object& control, Seat seat, const std::array<Vec2, kKeysASeat>& places) {
  Object& caps = AddKeyHints(control);
  for (int key = 0; key < kKeysASeat; ++key) {
    AddKeyCap(caps, {places[key], Vec2(kCapSize)}, std::string(Input::KeyCap(Index(seat), key)));
  }
}

}  // namespace

Object& AddKeyHints(Object& parent) { return AddRect(AddRect(parent, "Keys", {}).With<KeyCaps>(), "Caps", {}); }

void AddKeyCap(Object& hints, const Place& place, std::string key) {
  Object& cap = AddImage(hints, "Cap", place, "ui/key").Self();
  AddText(cap, "Letter", {{0, 4}, place.size - 10.f}, std::move(key), {.size = 27, .color = kInk, .outline = kClear});
}

PerSeat<Vec2> CornerPlaces(Vec2 offset, Vec2 centre) {
  PerSeat<Vec2> places;
  for (Seat seat : kSeats) places[seat] = centre + kSeatCorners[seat] * offset;
  return places;
}

PerSeat<Vec2> DrawBotPlaces(PerSeat<Vec2> places) {
  std::vector<Seat> bots;
  std::vector<Vec2> theirs;
  for (Seat seat : kSeats) {
    if (!Lineup::Current().IsBot(seat)) continue;
    bots.push_back(seat);
    theirs.push_back(places[seat]);
  }
  // Only the places are shuffled and the bots keep their order, so each bot gets one place and
  // none is dealt twice. With a single bot nothing changes.
  Random().Shuffle(theirs);
  for (std::size_t i = 0; i < bots.size(); ++i) places[bots[i]] = theirs[i];
  return places;
}

Stick& AddSeatStick(Object& hud, Seat seat) {
  constexpr float kRim = 104;
  Object& control = AddControl(hud, "Joystick", seat);
  Stick& stick = control.Add<Stick>();
  stick.Pad = Index(seat);
  PaintDrawable(AddImage(control, "Base", {{}, Vec2(230)}, "ui/stick_base"), ColorOf(seat));
  // The order follows the key numbers of Input::KeyCap: 0 is up, 1 left, 2 down and 3 right.
  AddKeyCaps(control, seat, {Vec2(0, kRim), Vec2(-kRim, 0), Vec2(0, -kRim), Vec2(kRim, 0)});
  Image& knob = AddImage(control, "Knob", {{}, Vec2(112)}, "ui/stick_knob");
  PaintDrawable(knob, ColorOf(seat));
  stick.Knob = knob.Self();
  return stick;
}

Button& AddSeatButton(Object& hud, Seat seat, std::string_view icon) {
  constexpr float kRow = -112;
  Object& control = AddControl(hud, "Button", seat);
  Button& button = control.Add<Button>();
  button.Pad = Index(seat);
  ButtonLook& look = control.Add<ButtonLook>();
  look.Tint = ColorOf(seat);
  look.Up = Picture("ui/seat_button");
  look.Down = Picture("ui/seat_button_down");
  look.Sink = 16;
  look.Plate = AddImage(control, "Plate", {{}, Vec2(220)}, "ui/seat_button");
  look.Face = AddImage(control, "Face", {{0, 12}, Vec2(104)}, icon).Self();
  // The caps are 48 apart and 46 wide, which leaves a gap of 2 between neighbours.
  AddKeyCaps(control, seat, {Vec2(-72, kRow), Vec2(-24, kRow), Vec2(24, kRow), Vec2(72, kRow)});
  return button;
}

}  // namespace tumbrelin
