#pragma once

#include <string>
#include <vector>

#include "core/session/seat.h"
#include "engine/engine.h"
#include "minigames/kit/map_theme.h"

namespace tumbrelin {

/// The place that a course lies in: its water, its dry land and what stands round it.
struct FunCourseLook {
  std::string water;  ///< A tile.
  Vec2 flow{0};       // tiles a second
  Color sand, path, pathEdge, lineColor;
  /// What stands on the shores at the edges of the view, and what floats or swims on the water.
  std::vector<std::string> shore, afloat, swimmers;
};

/// A course over water, as data: a closed centre line that runs from the finish in the direction of travel, and the
/// width of the dry ground along it.
struct FunCourse {
  std::vector<Vec2> line;
  float width{};  // units, of the dry ground from shore to shore
  int nodes{};    ///< Of each bot's path, evenly spaced round the lap.
  FunCourseLook look;
};

/// What the vehicles need of a course once it is built.
struct FunCourseLayout {
  PerSeat<Vec2> starts;
  PerSeat<float> headings;  // degrees
  /// The bots' paths, one a seat, each on a lane of its own. The lines lie at the nodes that the vehicles expect.
  PerSeat<std::vector<Vec2>> paths;
};

/// Builds a course from its centre line: water, the dry ground and its one "Ground" trigger, the checkpoints and the
/// scoring lines, and the bots' paths and the scenery, so that picture, triggers and paths cannot disagree.
FunCourseLayout AddFunCourse(Scene& scene, const FunCourse& course, const ViewReach& reach);

}  // namespace tumbrelin
