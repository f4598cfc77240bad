#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/services.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/pointers.h"
#include "engine/input/seat_keys.h"

namespace tumbrelin {

class TextField;

/// Holds what `InputFeed` was given until the next frame begins, and then hands it to the widgets that it is meant for.
class InputRouter : public System {
 public:
  static InputRouter& Current() { return Services::Get<InputRouter>(); }

  void Queue(std::function<void(InputRouter&)> event) { queue_.push_back(std::move(event)); }
  void BeginFrame() override;

  void PointerDown(int id, Vec2 pixel, PointerKind kind);
  void PointerMove(int id, Vec2 pixel) { pointers_.Move(id, pixel); }
  void PointerUp(int id, bool cancelled) { pointers_.Up(id, cancelled); }
  void Hover(std::optional<Vec2> pixel) { mouse_ = pixel; }
  void Wheel(Vec2 notches);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  void TextInput(std::string_view text);
  void ReleaseAll();
  void PadAttached(int controller);
  void PadDetached(int controller);
  void PadTilt(int controller, Vec2 tilt);
  void PadPress(int controller, PadButton button, bool down);

  /// Takes every finger and key, and the focus, from a widget.
  void Drop(const Widget& widget);

  TextField* Focused() const;
  void SetFocus(TextField* field);
  const Widget* Hovered() const { return hovered_.Get(); }
  const Widget* PadFocus() const { return pad_focus_.Get(); }
  /// The seat that a controller plays, or -1 once all four have one.
  int SeatOf(int controller) const;
  Vec2 Axis(int pad) const;
  bool IsHeld(int pad) const;
  bool LastWasTouch() const { return last_was_touch_; }
  bool WasPressed(KeyCode key) const { return std::ranges::count(pressed_now_, key) > 0; }

 private:
  /// A game controller, and what it is doing.
  struct Controller {
    int id;
    int seat;
    Vec2 stick{0};
    Vec2 dpad{0};
    /// The focus has moved for this push of the stick, which must come back before it moves again.
    bool pushed = false;
    /// The south button went down on the seat's controls, not on the focus.
    bool southOnSeat = false;
    Ref<Button> pressing;
  };

  void ClickTopmost(bool Button::*role);
  Controller* FindController(int id);
  bool SeatIsPlaying(const Controller& controller) const;
  void Tilted(Controller& controller);
  void PressSouth(Controller& controller, bool down);
  void MoveFocus(Vec2 direction);
  std::vector<Button*> Focusable() const;

  std::vector<std::function<void(InputRouter&)>> queue_;
  Pointers pointers_;
  std::array<SeatKeys, Input::kPads> seats_{SeatKeys(0), SeatKeys(1), SeatKeys(2), SeatKeys(3)};
  std::vector<KeyCode> keys_down_;
  std::vector<KeyCode> pressed_now_;
  std::optional<Vec2> mouse_;
  Ref<Widget> hovered_;
  Ref<Widget> focused_;
  std::vector<Controller> controllers_;
  Ref<Widget> pad_focus_;
  /// A controller has moved the focus, and no finger or mouse has come since.
  bool focus_wanted_ = false;
  /// The focus was put where it is, rather than moved there by a push.
  bool focus_landed_ = false;
  bool last_was_touch_ = false;
};

}  // namespace tumbrelin
