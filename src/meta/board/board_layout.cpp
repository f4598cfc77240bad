/*
 * Turns a board's roads into a graph of tiles and answers where a piece stands and where it can
 * go. Read builds the graph, and the other methods only look at it. Tiles are known by their
 * index, which holds because tiles are only ever appended. Links are kept twice: one way in
 * `next`, from which the road's shape is measured, and both ways in `neighbours`, along which
 * StepTowards searches and Walk steers.
 */
#include "meta/board/board_layout.h"

#include <deque>

#include "engine/base/json.h"

namespace tumbrelin {
namespace {

/// The least cosine between the stick and the road at which a piece still follows the road.
constexpr float kLeastFit = 0.25f;

TileKind KindNamed(const std::string& name) {
  using enum TileKind;
  static const std::map<std::string, TileKind> kinds{{"start", Start}, {"plain", Plain},   {"keys", Keys},
                                                     {"bonus", Bonus}, {"health", Health}, {"hazard", Hazard},
                                                     {"trap", Trap},   {"chest", Chest}};
  // An unknown kind throws std::out_of_range, so a misspelt board fails while it is being read.
  return kinds.at(name);
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  return Distance(point, Lerp(a, b, Dot(point - a, b - a) / Dot(b - a, b - a)));
}

/// An entry is [x, y, kind, trap group]. Roads join where they name the same place, which needs its kind only once.
int AddTile(std::vector<Tile>& tiles, const Json& entry) {
  const Vec2 position = entry.get<Vec2>();
  // The match is exact, so roads that join must give the very same coordinates.
  auto tile = std::ranges::find(tiles, position, &Tile::position);
  if (tile == tiles.end()) tile = tiles.insert(tile, {position});
  // An entry without a kind leaves the tile as an earlier road set it, or Plain if none did.
  if (entry.size() > 2) tile->kind = KindNamed(entry[2]);
  if (entry.size() > 3) tile->trapGroup = entry[3];
  return static_cast<int>(tile - tiles.begin());
}

}  // namespace

BoardLayout BoardLayout::Read(std::string_view board) {
  const Json data = ReadJsonAsset(FileOf(board));
  BoardLayout layout;
  for (const Json& road : data.at("roads")) {
    // Starts empty for each road, so the end of one is not linked to the beginning of the next. A
    // road A, B, C gives B the next tile C and the neighbours A and C.
    std::optional<int> previous;
    for (const Json& entry : road) {
      // An index and not a reference, since adding a tile may move the whole vector.
      const int tile = AddTile(layout.tiles, entry);
      if (layout.tiles[tile].kind == TileKind::Start) layout.start = tile;
      if (previous) {
        layout.tiles[*previous].next.push_back(tile);
        layout.tiles[*previous].neighbours.push_back(tile);
        layout.tiles[tile].neighbours.push_back(*previous);
      }
      previous = tile;
    }
  }
  // Needs the tiles of every road, so it comes after the loop.
  for (const Vec2 place : data.at("chests")) layout.chests.push_back({place, layout.Nearest(place)});
  layout.cemetery = data.at("cemetery");
  return layout;
}

// Of tiles equally near, the first read wins. There must be at least one tile, or the index
// returned names nothing.
int BoardLayout::Nearest(Vec2 point) const {
  const auto nearest = std::ranges::min_element(tiles, {}, [&](const Tile& t) { return Distance(t.position, point); });
  return static_cast<int>(nearest - tiles.begin());
}

std::optional<int> BoardLayout::TileAt(Vec2 point) const {
  const int nearest = Nearest(point);
  return Distance(tiles[nearest].position, point) <= kReach ? std::optional(nearest) : std::nullopt;
}

float BoardLayout::DistanceToRoad(Vec2 point) const {
  float least = std::numeric_limits<float>::max();
  for (const Tile& tile : tiles) {
    // `next` holds each link in one direction, which is enough to measure it. A board without
    // links gives the largest float, so no point counts as on the road.
    for (int next : tile.next) least = std::min(least, DistanceToSegment(point, tile.position, tiles[next].position));
  }
  return least;
}

std::optional<int> BoardLayout::StepTowards(int from, int to) const {
  // Searched back from the goal, so that each tile learns its next step on the way there.
  std::vector<int> onward(tiles.size(), -1);
  std::deque<int> frontier{to};
  onward[to] = to;
  while (!frontier.empty() && onward[from] < 0) {
    const int tile = frontier.front();
    frontier.pop_front();
    for (int neighbour : tiles[tile].neighbours) {
      if (onward[neighbour] >= 0) continue;
      onward[neighbour] = tile;
      frontier.push_back(neighbour);
    }
  }
  if (onward[from] < 0) return std::nullopt;
  return from == to ? to : onward[from];
}

Bounds BoardLayout::Extent() const {
  Bounds box{tiles.front().position, tiles.front().position};
  for (const Tile& tile : tiles) box = {glm::min(box.min, tile.position), glm::max(box.max, tile.position)};
  return box;
}

Vec2 BoardLayout::Walk(Vec2 from, Vec2 step) const {
  if (DistanceToRoad(from + step) <= kLane) return from + step;

  const Tile& here = tiles[Nearest(from)];
  const auto fit = [&](Vec2 way) { return Dot(Normalized(step), Normalized(way)); };
  // The neighbour whose direction is closest to the stick's. The tile must have one.
  const int best = std::ranges::max(here.neighbours, {}, [&](int n) { return fit(tiles[n].position - here.position); });
  const Vec2 onward = tiles[best].position;
  // A cosine of 0.25 is about 75 degrees: a road 60 degrees off the stick (0.5) is followed, one
  // at a right angle (0) is not.
  if (fit(onward - here.position) >= kLeastFit) {
    // A piece outside the chosen road's lane goes to the tile's centre first, where the roads
    // meet, and takes the road from there. MoveTowards stops at its target, so a long step does
    // not overshoot.
    const bool isOnThatRoad = DistanceToSegment(from, here.position, onward) <= kLane;
    return MoveTowards(from, isOnThatRoad ? onward : here.position, Length(step));
  }
  // No road fits, but the stick may still point back to the centre of the nearest tile. Otherwise
  // the piece stays where it is.
  return fit(here.position - from) >= kLeastFit ? MoveTowards(from, here.position, Length(step)) : from;
}

}  // namespace tumbrelin
