#pragma once

#include <map>
#include <memory>

#include "engine/base/math.h"
#include "engine/input/input_feed.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Joystick;

namespace tumbrelin {

/// The game controllers, read through SDL's mapping database, which gives every known model one layout: each is opened
/// as it comes and closed as it goes, and its left stick, d-pad, south, east and Start buttons are fed to the game.
class Gamepads {
 public:
  /// Opens the controllers that are already connected; without SDL's controller support there are none.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  /// Takes a controller's event; ignores all others.
  void Handle(const SDL_Event& event);
  /// Takes the controller events that are waiting, and leaves every other event where it is.
  void Poll();

  /// A controller that exists only here, for scripts and tests to play with, with SDL's standard layout. Its number,
  /// or -1 if SDL cannot make one.
  int AttachVirtual();
  /// Numbers from `AttachVirtual`; each call takes effect at the next `Poll`.
  void SetVirtualStick(int number, Vec2 tilt);
  void SetVirtualButton(int number, PadButton button, bool down);
  void DetachVirtual(int number);

 private:
  struct Closer {
    void operator()(_SDL_GameController* controller) const;
    void operator()(_SDL_Joystick* joystick) const;
  };
  void Open(int deviceIndex);
  void SendStick(int id);

  bool started_ = false;
  std::map<int, std::unique_ptr<_SDL_GameController, Closer>> open_;  // by SDL's instance id
  std::map<int, Vec2> sticks_;                                        // raw, y down
  std::map<int, std::unique_ptr<_SDL_Joystick, Closer>> virtual_;     // by our number
  int next_virtual_ = 0;
};

}  // namespace tumbrelin
