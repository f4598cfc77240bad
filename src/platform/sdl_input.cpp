/*
 * Translates SDL's events into calls on `InputFeed`: `FeedInput` sorts them by type, and the
 * helpers turn finger and mouse positions into pixels and scancodes into key codes. Touches pass
 * through `FingerIds`, which is kept as a service so that an id lasts from a finger's landing to
 * its lifting. Events by which SDL lets touch imitate the mouse, or the mouse touch, are dropped,
 * or one press would be reported twice. `SyncTextInput` goes the other way, and tells SDL whether
 * text is wanted.
 */
#include "platform/sdl_input.h"

#include <SDL2/SDL.h>

#include "engine/base/services.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"

namespace tumbrelin {
namespace {

// Scancodes name places on the keyboard, not labels, so the movement keys keep their shape on
// other layouts: on a French keyboard the key labelled Z gives `W`. Both Enter keys give the same
// code.
constexpr std::pair<SDL_Scancode, KeyCode> kKeys[] = {
    {SDL_SCANCODE_W, KeyCode::W},
    {SDL_SCANCODE_A, KeyCode::A},
    {SDL_SCANCODE_S, KeyCode::S},
    {SDL_SCANCODE_D, KeyCode::D},
    {SDL_SCANCODE_UP, KeyCode::Up},
    {SDL_SCANCODE_LEFT, KeyCode::Left},
    {SDL_SCANCODE_DOWN, KeyCode::Down},
    {SDL_SCANCODE_RIGHT, KeyCode::Right},
    {SDL_SCANCODE_I, KeyCode::I},
    {SDL_SCANCODE_J, KeyCode::J},
    {SDL_SCANCODE_K, KeyCode::K},
    {SDL_SCANCODE_L, KeyCode::L},
    {SDL_SCANCODE_T, KeyCode::T},
    {SDL_SCANCODE_F, KeyCode::F},
    {SDL_SCANCODE_G, KeyCode::G},
    {SDL_SCANCODE_H, KeyCode::H},
    {SDL_SCANCODE_KP_8, KeyCode::Numpad8},
    {SDL_SCANCODE_KP_4, KeyCode::Numpad4},
    {SDL_SCANCODE_KP_5, KeyCode::Numpad5},
    {SDL_SCANCODE_KP_2, KeyCode::Numpad2},
    {SDL_SCANCODE_KP_6, KeyCode::Numpad6},
    {SDL_SCANCODE_Q, KeyCode::Q},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_RETURN, KeyCode::Enter},
    {SDL_SCANCODE_KP_ENTER, KeyCode::Enter},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
};

/// Gives SDL's fingers, whose ids are 64 bits wide and count for each device, the small ids that the engine uses.
class FingerIds {
 public:
  int Of(const SDL_TouchFingerEvent& event) {
    const Finger finger{event.touchId, event.fingerId};
    // A finger that is already down keeps its slot, a new one takes the first empty slot, and the
    // list grows only when none is empty. With ids 0 and 1 down, lifting 0 and landing a third
    // finger gives that finger 0.
    auto slot = std::ranges::find(slots_, std::optional(finger));
    if (slot == slots_.end()) slot = std::ranges::find(slots_, std::optional<Finger>());
    // Growing may move the slots, so the iterator must be taken anew from `emplace`.
    if (slot == slots_.end()) slot = slots_.emplace(slot);
    *slot = finger;
    return static_cast<int>(slot - slots_.begin());
  }
  // The slot is emptied, not erased, since erasing it would shift the ids of the fingers after it.
  void Free(int id) { slots_[id].reset(); }

 private:
  using Finger = std::pair<SDL_TouchID, SDL_FingerID>;
  std::vector<std::optional<Finger>> slots_;
};

/// The mouse is reported in points, of which a dense display has fewer than pixels.
Vec2 MousePixel(Uint32 windowId, int x, int y) {
  int width = 0, height = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
  // In a window of 800 by 600 points and 1600 by 1200 pixels, (100, 50) becomes (200, 100).
  // Without a window or a size the point is passed on unscaled, which avoids a division by zero.
  return width > 0 && height > 0 ? Vec2(x, y) * Screen::Size() / Vec2(width, height) : Vec2(x, y);
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers are not on the picture; it works the mouse.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  const bool touchpad = device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
  if (event.touchId == SDL_MOUSE_TOUCHID || touchpad) return;

  FingerIds& ids = Services::Get<FingerIds>();
  const int id = ids.Of(event);
  // SDL gives a finger's place as a fraction of the window: (0.5, 0.25) on 1600 by 1200 pixels is
  // (800, 300).
  const Vec2 pixel = Vec2(event.x, event.y) * Screen::Size();
  if (event.type == SDL_FINGERDOWN) return InputFeed::PointerDown(id, pixel);
  // A lifted finger is moved first, so that the release happens where it left the glass. Its id is
  // freed only after the release has been reported under it.
  InputFeed::PointerMove(id, pixel);
  if (event.type == SDL_FINGERUP) {
    InputFeed::PointerUp(id);
    ids.Free(id);
  }
}

void FeedMouseAt(Vec2 pixel) {
  InputFeed::Hover(pixel);
  InputFeed::PointerMove(InputFeed::kMouse, pixel);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  const Vec2 pixel = MousePixel(event.windowID, event.x, event.y);
  FeedMouseAt(pixel);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    InputFeed::PointerDown(InputFeed::kMouse, pixel, PointerKind::Mouse);
  } else {
    InputFeed::PointerUp(InputFeed::kMouse);
  }
}

void FeedKey(const SDL_KeyboardEvent& event) {
  for (const auto& [scancode, key] : kKeys) {
    if (scancode != event.keysym.scancode) continue;
    (event.type == SDL_KEYDOWN ? InputFeed::KeyDown : InputFeed::KeyUp)(key);
  }
}

}  // namespace

void FeedInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedMouseButton(event.button);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return FeedMouseAt(MousePixel(event.motion.windowID, event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::TextInput(event.text.text);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::FocusLost();
      // No motion is reported once the mouse is outside, so the last hover would otherwise remain.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) InputFeed::Hover(std::nullopt);
      return;
  }
}

void SyncTextInput() {
  // Left on, an input method would swallow the seats' keys.
  const bool wanted = InputFeed::WantsText();
  // SDL is called only when the state has to change, not in every frame.
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace tumbrelin
