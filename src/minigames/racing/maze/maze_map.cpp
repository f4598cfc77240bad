/*
 * Loads the mazes from JSON and turns each one's grid of characters into what a scene is built
 * from: wall boxes, floor boxes, the treasure's room and the middles of marked cells. The queries
 * read the grid through At, which mirrors the stored quarter, and turn grid places into units
 * through PlaceOf. They keep no results, so each call works its answer out afresh.
 */
#include "minigames/racing/maze/maze_map.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace tumbrelin {
namespace {

// kPlace, kRoom, kRoomWaypoint and kChest: a cell with any of these marks belongs to the room.
constexpr std::string_view kRoomCells = "PrwC";

MazeTheme ReadTheme(const std::string& name, const Json& json) {
  MazeTheme theme;
  ReadMapTheme(theme, name, json);
  theme.wallTop = json.at("wallTop");
  theme.wallFace = json.at("wallFace");
  theme.roomFloor = json.at("roomFloor");
  theme.roomTile = json.at("roomTile");
  theme.scenery1 = json.at("scenery1");
  theme.scenery2 = json.at("scenery2");
  theme.detail1 = json.at("detail1");
  theme.detail2 = json.at("detail2");
  return theme;
}

}  // namespace

char MazeMap::At(int column, int row) const {
  if (column < 0 || row < 0 || column >= kWidth || row >= kHeight) return ' ';
  // Column 20 reads column 30 - 20 = 10 of the quarter and row 14 reads row 0. The middle column
  // 15 and row 7 are their own mirrors, so the quarter includes them.
  return quarter.at(std::min(row, kHeight - 1 - row)).at(std::min(column, kWidth - 1 - column));
}

Vec2 MazeMap::PlaceOf(int column, int row) {
  // One step in the grid is half a cell, 0.56 units. Rows count downward while y grows upward.
  return Vec2(-kHalfSize.x + column * kCell / 2, kHalfSize.y - row * kCell / 2);
}

float MazeMap::NearestLane(float coordinate, int axis) {
  const float half = kHalfSize[axis];
  // Takes the lane whose cell holds the coordinate: 0.3 along x gives floor(8.7 / 1.12) = 7, and
  // -8.4 + 7.5 * 1.12 = 0. Nothing clamps it to the maze.
  return -half + (std::floor((coordinate + half) / kCell) + 0.5f) * kCell;
}

std::vector<Bounds> MazeMap::Walls() const {
  const auto box = [](Vec2 a, Vec2 b) { return Bounds{glm::min(a, b) - kWall / 2, glm::max(a, b) + kWall / 2}; };
  const auto isWall = [&](int column, int row) { return At(column, row) == kWallMark; };
  std::vector<Bounds> walls;
  for (int row = 0; row < kHeight; row += 2) {
    for (int column = 0; column < kWidth; ++column) {
      if (!isWall(column, row)) continue;
      int end = column;
      while (isWall(end + 1, row)) ++end;
      // A single mark with a wall above or below is left to the second pass. One without needs its
      // box here, since that pass takes only runs of two or more.
      const bool alone = end == column && !isWall(column, row - 1) && !isWall(column, row + 1);
      if (end > column || alone) walls.push_back(box(PlaceOf(column, row), PlaceOf(end, row)));
      column = end;
    }
  }
  for (int column = 0; column < kWidth; column += 2) {
    for (int row = 0; row < kHeight; ++row) {
      if (!isWall(column, row)) continue;
      int end = row;
      while (isWall(column, end + 1)) ++end;
      if (end > row) walls.push_back(box(PlaceOf(column, row), PlaceOf(column, end)));
      row = end;
    }
  }
  return walls;
}

std::vector<Vec2> MazeMap::CellsOf(std::string_view symbols) const {
  std::vector<Vec2> cells;
  for (int row = 1; row < kHeight; row += 2) {
    for (int column = 1; column < kWidth; column += 2) {
      if (symbols.find(At(column, row)) != std::string_view::npos) cells.push_back(PlaceOf(column, row));
    }
  }
  return cells;
}

Bounds MazeMap::Room() const {
  const std::vector<Vec2> cells = CellsOf(kRoomCells);
  // The box grows from the first cell, so a maze must have at least one room cell.
  Bounds room{cells.front(), cells.front()};
  for (Vec2 cell : cells) room = {glm::min(room.min, cell), glm::max(room.max, cell)};
  return {room.min - kCell / 2, room.max + kCell / 2};
}

std::vector<Bounds> MazeMap::Floor() const {
  std::vector<Bounds> floor;
  for (int row = 1; row < kHeight; row += 2) {
    for (int column = 1; column < kWidth; column += 2) {
      if (At(column, row) == kOutside) continue;
      int end = column;
      while (end + 2 < kWidth && At(end + 2, row) != kOutside) end += 2;
      // Row + 1 lies lower in units, so it gives the box's minimum corner.
      floor.push_back({PlaceOf(column - 1, row + 1), PlaceOf(end + 1, row - 1)});
      column = end;
    }
  }
  return floor;
}

MazeMaps::MazeMaps() {
  const Json themes = ReadJsonAsset("data/maze/themes.json");
  const Json mazes = ReadJsonAsset("data/maze/mazes.json");
  for (const Json& maze : mazes.at("mazes")) {
    const std::string name = maze.at("theme");
    MazeMap& map = mazes_.emplace_back(MazeMap{name, ReadTheme(name, themes.at(name)), maze.at("quarter")});
    if (map.quarter.size() != MazeMap::kHeight / 2 + 1) Log::Error("Maze \"{}\" has {} rows", name, map.quarter.size());
    for (const std::string& row : map.quarter) {
      if (row.size() != MazeMap::kWidth / 2 + 1) Log::Error("A row of maze \"{}\" is {} long", name, row.size());
    }
    // One mark in the quarter unfolds to four, unless it lies on the middle row or column, where
    // mirrors coincide and fewer are found.
    if (map.CellsOf(std::string(1, MazeMap::kStart)).size() != 4 ||
        map.CellsOf(std::string(1, MazeMap::kPlace)).size() != 4) {
      Log::Error("Maze \"{}\" needs a start and a place by the treasure in each quarter", name);
    }
  }
}

}  // namespace tumbrelin
