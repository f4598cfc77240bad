#pragma once

#include <string_view>

namespace tumbrelin {

class Scene;

/// The bench's yardstick: a background and 400 sprites, each drifting and turning, drawn as a game draws them. Every
/// scene's drawing time is told as so many times this one's, measured in the same run, so that figures taken on a busy
/// machine can be set beside those of a quiet one.
inline constexpr std::string_view kFloorScene = "BenchFloor";

void BuildFloor(Scene& scene);

}  // namespace tumbrelin
