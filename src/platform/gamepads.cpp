/*
 * Turns SDL's controller events into calls on `InputFeed`, and makes virtual controllers that take
 * the same road. `Poll` draws the events from SDL's queue and hands them to `Handle`, which keeps
 * the opened devices in `open_` and their raw positions in `sticks_`. Axis and button events count
 * only for an id in `open_`. What is set on a virtual controller comes back as SDL events, so it
 * meets the same dead zone and button table.
 */
#include "platform/gamepads.h"

#include <SDL2/SDL.h>

#include "engine/base/log.h"

namespace tumbrelin {
namespace {

/// Of a stick's travel, what lies within this of its centre is rest: a worn stick never quite comes back to 0.
constexpr float kDeadZone = 0.22f;

constexpr float kAxisFull = 32767;

// Read both ways: from SDL's events to the game, and from the game's buttons to a virtual
// controller's. Buttons not listed here are dropped.
constexpr std::pair<SDL_GameControllerButton, PadButton> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},          {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},      {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};

/// Y up, and 0 within the dead zone, from which the rest of the travel is stretched to reach 1 again.
Vec2 TiltOf(Vec2 raw) {
  const float length = std::min(Length(raw), 1.f);
  if (length <= kDeadZone) return Vec2(0);
  // With the stick at 0.61 to the right, (0.61 - 0.22) / 0.78 gives a tilt of 0.5.
  return Normalized(Vec2(raw.x, -raw.y)) * (length - kDeadZone) / (1 - kDeadZone);
}

// Clamped before the cast, since a value beyond 1 would not fit in 16 bits.
Sint16 AxisValue(float value) { return static_cast<Sint16>(std::clamp(value, -1.f, 1.f) * kAxisFull); }

}  // namespace

void Gamepads::Closer::operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
void Gamepads::Closer::operator()(SDL_Joystick* joystick) const { SDL_JoystickClose(joystick); }

Gamepads::Gamepads() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // Those already connected are announced as added, by the first look at the events.
  if (!started_) Log::Info("Game controllers cannot be used: {}", SDL_GetError());
}

Gamepads::~Gamepads() {
  // Both maps are emptied here because members are destroyed only after this body, when the
  // subsystem would already be shut down.
  open_.clear();
  virtual_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return Log::Warning("A game controller cannot be opened: {}", SDL_GetError());
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts the openings of a device, so a repeated announcement gives back the extra one and
  // leaves the first open.
  if (open_.contains(id)) return SDL_GameControllerClose(controller);
  open_[id].reset(controller);
  Log::Info("Game controller \"{}\" plays",
            SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "");
  InputFeed::PadAttached(id);
}

void Gamepads::SendStick(int id) { InputFeed::PadTilt(id, TiltOf(sticks_[id])); }

void Gamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      return Open(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      // `which` is an instance id here, but a device index when a controller is added. Nothing is
      // reported for one that was never opened.
      if (open_.erase(event.cdevice.which)) {
        sticks_.erase(event.cdevice.which);
        InputFeed::PadDetached(event.cdevice.which);
      }
      return;
    case SDL_CONTROLLERAXISMOTION: {
      if (!open_.contains(event.caxis.which)) return;
      // An event carries one axis, while the dead zone needs both, so the other is remembered from
      // its last event.
      Vec2& stick = sticks_[event.caxis.which];
      const float value = event.caxis.value / kAxisFull;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = value;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = value;
      return SendStick(event.caxis.which);
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (!open_.contains(event.cbutton.which)) return;
      for (const auto& [sdlButton, button] : kButtons) {
        if (sdlButton == event.cbutton.button) {
          InputFeed::PadPress(event.cbutton.which, button, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
      }
      return;
  }
}

void Gamepads::Poll() {
  if (!started_) return;
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED) > 0) {
    Handle(event);
  }
  // What the controllers were made from is of no further use, and would pile up unread.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

int Gamepads::AttachVirtual() {
  if (!started_) return -1;
  // With as many axes and buttons as SDL's layout has, the controller enums serve directly as the
  // joystick's own numbers.
  const int deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* joystick = deviceIndex < 0 ? nullptr : SDL_JoystickOpen(deviceIndex);
  if (!joystick) {
    Log::Warning("A virtual game controller cannot be made: {}", SDL_GetError());
    return -1;
  }
  virtual_[next_virtual_].reset(joystick);
  return next_virtual_++;
}

void Gamepads::SetVirtualStick(int number, Vec2 tilt) {
  const auto found = virtual_.find(number);
  if (found == virtual_.end()) return;
  // Y up, as the game takes it; SDL's axes are y down.
  SDL_JoystickSetVirtualAxis(found->second.get(), SDL_CONTROLLER_AXIS_LEFTX, AxisValue(tilt.x));
  // `TiltOf` turns y up again: a tilt of 0.61 up goes in as -0.61 and reaches the game as about
  // 0.5.
  SDL_JoystickSetVirtualAxis(found->second.get(), SDL_CONTROLLER_AXIS_LEFTY, AxisValue(-tilt.y));
}

void Gamepads::SetVirtualButton(int number, PadButton button, bool down) {
  const auto found = virtual_.find(number);
  if (found == virtual_.end()) return;
  for (const auto& [sdlButton, each] : kButtons) {
    if (each == button) SDL_JoystickSetVirtualButton(found->second.get(), sdlButton, down ? 1 : 0);
  }
}

void Gamepads::DetachVirtual(int number) {
  const auto found = virtual_.find(number);
  if (found == virtual_.end()) return;
  // Must be read before the erase closes the joystick. Device indices shift as devices come and
  // go, so the current one is searched for by this id.
  const int instance = SDL_JoystickInstanceID(found->second.get());
  virtual_.erase(found);
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == instance) SDL_JoystickDetachVirtual(index);
  }
}

}  // namespace tumbrelin
