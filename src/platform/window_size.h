#pragma once

#include <optional>

#include <SDL2/SDL_video.h>
#include <glm/vec2.hpp>

namespace tumbrelin {

/// The size in pixels that the window system has really given a window, which SDL only learns when it is told; nothing
/// where the window system cannot be asked.
std::optional<glm::ivec2> RealWindowSize(SDL_Window* window);

}  // namespace tumbrelin
