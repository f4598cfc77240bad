#pragma once

#include <string>
#include <vector>

#include "core/catalogue/script_object_singleton.h"
#include "minigames/kit/map_theme.h"

namespace tumbrelin {

/// The place that a maze lies in.
struct MazeTheme : MapTheme {
  Color wallTop, wallFace, roomFloor, roomTile;
  std::string scenery1, scenery2, detail1, detail2;
};

/// One maze, unfolded from its top left quarter; see assets/data/maze/README.md. It is a grid of characters in which
/// the odd rows and columns are cells and the even ones the walls between them.
struct MazeMap {
  static constexpr int kColumns = 15, kRows = 7;  // cells
  static constexpr int kWidth = 2 * kColumns + 1, kHeight = 2 * kRows + 1;
  static constexpr float kCell = 1.12f;  // units
  static constexpr float kWall = 0.28f;  // units thick
  static constexpr Vec2 kHalfSize{kColumns * kCell / 2, kRows* kCell / 2};
  static constexpr float kViewHalfHeight = 5.4f;  ///< Of what a window of 16:9 shows, in units.
  static constexpr ViewReach kReach = ViewReachOf(kViewHalfHeight);

  static constexpr char kWallMark = '#', kOutside = 'x', kStart = 'S', kWaypoint = 'o', kPlace = 'P', kRoom = 'r',
                        kRoomWaypoint = 'w', kChest = 'C';

  std::string name;
  MazeTheme theme;
  std::vector<std::string> quarter;

  /// The character at a place of the grid, counted from its top left corner; a space beyond it.
  char At(int column, int row) const;
  /// The middle of a place of the grid.
  static Vec2 PlaceOf(int column, int row);
  /// The middle of the nearest row (`axis` 1) or column (0) of cells.
  static float NearestLane(float coordinate, int axis);

  /// The walls, as the longest straight runs that cover them, each with its thickness.
  std::vector<Bounds> Walls() const;
  /// The middles of the cells that hold one of these characters.
  std::vector<Vec2> CellsOf(std::string_view symbols) const;
  /// The cells of the treasure's room, all in one box.
  Bounds Room() const;
  /// The cells that are not outside, as boxes a cell high.
  std::vector<Bounds> Floor() const;
};

/// The mazes of "MazeGame", in order.
class MazeMaps : public ScriptObjectSingleton<MazeMaps> {
 public:
  MazeMaps();

  const std::vector<MazeMap>& All() const { return mazes_; }

 private:
  std::vector<MazeMap> mazes_;
};

}  // namespace tumbrelin
