#pragma once

#include "engine/objects/scene.h"
#include "meta/board/board_layout.h"

namespace tumbrelin {

/// Builds the place round a board's tiles from its data file: music, ground, road, bridges, props and weather. None of
/// it affects play.
void AddBoardScenery(Scene& scene, std::string_view board, const BoardLayout& layout);

}  // namespace tumbrelin
