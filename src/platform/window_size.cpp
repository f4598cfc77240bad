/*
 * Asks the X server for a window's size, and gives nothing under any other window system.
 */
#include "platform/window_size.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace tumbrelin {

std::optional<glm::ivec2> RealWindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL needs the caller's version here before it fills the struct.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  // Lets the server finish earlier requests, such as a resize, before the size is read.
  XSync(info.info.x11.display, False);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return std::nullopt;
  return glm::ivec2(attributes.width, attributes.height);
}

}  // namespace tumbrelin
