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

  /// Takes every finger and key, and the focus, from a widget.
  void Drop(const Widget& widget);

  TextField* Focused() const;
  void SetFocus(TextField* field);
  const Widget* Hovered() const { return hovered_.Get(); }
  Vec2 Axis(int pad) const;
  bool IsHeld(int pad) const;
  bool LastWasTouch() const { return last_was_touch_; }
  bool WasPressed(KeyCode key) const { return std::ranges::count(pressed_now_, key) > 0; }

 private:
  void ClickTopmost(bool Button::*role);

  std::vector<std::function<void(InputRouter&)>> queue_;
  Pointers pointers_;
  std::array<SeatKeys, Input::kPads> seats_{SeatKeys(0), SeatKeys(1), SeatKeys(2), SeatKeys(3)};
  std::vector<KeyCode> keys_down_;
  std::vector<KeyCode> pressed_now_;
  std::optional<Vec2> mouse_;
  Ref<Widget> hovered_;
  Ref<Widget> focused_;
  bool last_was_touch_ = false;
};

}  // namespace tumbrelin
