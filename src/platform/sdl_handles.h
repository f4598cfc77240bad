/*
 * Lets a unique pointer release SDL's windows, renderers, textures and surfaces: the pointer's
 * type picks the destroying call, so one stateless deleter serves the four.
 */
#pragma once

#include <memory>

#include <SDL2/SDL_render.h>

namespace tumbrelin {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Owns one of SDL's objects.
template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

}  // namespace tumbrelin
