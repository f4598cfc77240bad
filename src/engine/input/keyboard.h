#pragma once

namespace tumbrelin {

/// The keys that the engine knows. Letters are named by their place on a US keyboard, whatever is printed on them.
enum class KeyCode {
  W,
  A,
  S,
  D,
  Up,
  Left,
  Down,
  Right,
  I,
  J,
  K,
  L,
  T,
  F,
  G,
  H,
  Numpad8,
  Numpad4,
  Numpad5,
  Numpad2,
  Numpad6,
  Q,
  Space,
  Enter,
  Escape,
  Backspace,
  Delete,
  Home,
  End,
};

}  // namespace tumbrelin
