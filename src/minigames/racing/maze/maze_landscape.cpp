/*
 * Draws everything about the maze that stands still, and the scenery and weather round it. The map
 * supplies the floor strips, walls, room and cells, and its theme the colours and pictures. Only
 * the walls' feet get colliders; the rest is for show, with its sizes and places varied by
 * `RandomLook`.
 */
#include "minigames/racing/maze/maze_landscape.h"

#include "minigames/kit/scenery.h"
#include "minigames/racing/maze/maze_tags.h"

namespace tumbrelin {
namespace {

// Units.
constexpr float kOutline = 0.05f;
constexpr float kWallHeight = 0.16f;  ///< How far the top of a wall is drawn above its foot.
constexpr Vec2 kField = MazeMap::kHalfSize;
constexpr ViewReach kReach = MazeMap::kReach;

// A negative `by` shrinks the box instead.
Bounds Grown(Bounds box, float by) { return {box.min - by, box.max + by}; }
Bounds Moved(Bounds box, Vec2 by) { return {box.min + by, box.max + by}; }

void AddGround(Object& root, const MazeMap& map) {
  constexpr int kPatches = 10, kDetails = 26;
  const MazeTheme& theme = map.theme;
  Shapes& ground = root.Add<Shapes>();
  for (const Bounds& strip : map.Floor()) ground.Rectangle(Grown(strip, kOutline), theme.ground);
  for (int i = 0; i < kPatches; ++i) {
    // The widest patch reaches 1.4 * 1.1 = 1.54 units from its centre, so keeping centres 1.6
    // units inside the field keeps every patch within it.
    const Vec2 radii = Vec2(1.4f, 0.55f) * RandomLook().Float(0.6f, 1.1f);
    ground.Ellipse(RandomLook().In(Grown({-kField, kField}, -1.6f)), radii, theme.patch);
  }

  const Bounds room = map.Room();
  ground.Rectangle(room, theme.roomFloor, 0.12f);
  constexpr float kTile = MazeMap::kCell / 2;
  // The 0.01 keeps a rounding error from adding another column or row of tiles at the far edge.
  for (float x = room.min.x; x < room.max.x - 0.01f; x += kTile) {
    for (float y = room.min.y; y < room.max.y - 0.01f; y += kTile) {
      // Column and row numbers are added and even sums skipped, which leaves a chequered floor:
      // the corner tile is left out and its neighbours are drawn.
      if (std::lround((x - room.min.x + y - room.min.y) / kTile) % 2 == 0) continue;
      ground.Rectangle(Grown({{x, y}, {x + kTile, y + kTile}}, -0.03f), theme.roomTile);
    }
  }

  const std::vector<Vec2> cells = map.CellsOf(".ooS");
  for (int i = 0; i < kDetails; ++i) {
    const Vec2 place = RandomLook().Pick(cells) + RandomLook().InCircle(0.3f);
    root.AddChild("Detail", place)
        .SetOrder(Order::kGround + 1)
        .Sprite(theme.detail1)
        .SetScale(RandomLook().Float(0.8f, 1.1f));
  }
}

/// Each wall is a foot that collides and a top drawn a little higher, so that the walls seem to stand.
void AddWalls(Scene& scene, const MazeMap& map) {
  const MazeTheme& theme = map.theme;
  const std::vector<Bounds> walls = map.Walls();
  Object& root = scene.Add("Walls").SetTag(MazeTags::kWall).SetOrder(Order::kItems);
  // The collider covers the foot only, so the raised top does not block anyone.
  for (const Bounds& wall : walls) root.Box(wall.Size(), wall.Centre());

  constexpr float kRound = 0.1f;
  const Vec2 up{0, kWallHeight};
  Shapes& shapes = root.Add<Shapes>();
  shapes.IsStill = true;
  // Outlines, faces and tops each go over all the walls in turn. Done wall by wall, the outline of
  // one would cut across its neighbour where they meet.
  for (const Bounds& wall : walls) {
    shapes.Rectangle(Grown({wall.min, wall.max + up}, kOutline), kInk);
  }
  for (const Bounds& wall : walls) shapes.Rectangle(wall, theme.wallFace);
  for (const Bounds& wall : walls) shapes.Rectangle(Moved(wall, up), theme.wallTop, kRound);
  // Ornaments along the longer walls: flowers on a hedge, cracks in sandstone, frost, crystals.
  constexpr float kOrnamentGap = 3.6f;
  for (const Bounds& wall : walls) {
    const Vec2 size = wall.Size();
    const float length = std::max(size.x, size.y);
    if (length < MazeMap::kCell * 1.5f) continue;
    const Vec2 along = size.x > size.y ? Vec2(1, 0) : Vec2(0, 1);
    // `at` is the distance from the wall's end. On a wall 8 units long with a first ornament at 1,
    // the next stands at 4.6 and the one at 8.2 is left out.
    for (float at = RandomLook().Float(0.3f, kOrnamentGap); at < length - 0.3f; at += kOrnamentGap) {
      // Starts on the wall's centre line, half a thickness in from the corner, and takes that half
      // off again along the wall. The last term lifts the ornament onto the drawn top.
      const Vec2 place = wall.min + Vec2(MazeMap::kWall / 2) + along * (at - MazeMap::kWall / 2) + up;
      root.AddChild("Ornament", place)
          .SetOrder(Order::kItems + 1)
          .Sprite(theme.detail2)
          .SetScale(RandomLook().Float(0.85f, 1.1f));
    }
  }
}

/// Scenery round the maze, out to the edge of any window. Only the nearest, which every window shows, moves.
void AddSurroundings(Scene& scene, const MazeTheme& theme) {
  constexpr float kFirstRing = 0.85f;  // units from the field
  constexpr float kShareOfSecond = 0.3f;
  const std::string pictures[] = {theme.scenery1, theme.scenery2};
  std::vector<Prop> props;
  const float gap = theme.sceneryGap;
  const Bounds field{-kField, kField};
  for (float y = -kReach.tallest.y; y <= kReach.tallest.y; y += gap * 0.8f) {
    for (float x = -kReach.widest.x; x <= kReach.widest.x; x += gap) {
      // Odd rows shift by half a gap so that the props do not line up in columns. A negative odd
      // row gives -1, which also counts as true.
      const Vec2 place = Vec2(x + (std::lround(y / gap) % 2 ? gap / 2 : 0), y) + RandomLook().InCircle(0.2f);
      if (!kReach.Contains(place)) continue;
      // Zero for a place inside the field, so the test below keeps the maze itself clear as well
      // as a margin of 0.85 units.
      const float out = Distance(place, field.Clamp(place));
      if (out < kFirstRing) continue;
      const bool moves = out < kFirstRing + gap;
      // The chance serves as an index: true, three times in ten, picks the second picture.
      props.push_back({pictures[RandomLook().Chance(kShareOfSecond)], place, moves ? Motion::Sway : Motion::Still,
                       RandomLook().Chance(0.5f), RandomLook().Float(0.8f, 1.05f)});
    }
  }
  // Highest first, so that props lower on the screen are added later and can overlap those behind
  // them.
  std::ranges::stable_sort(props, std::greater{}, [](const Prop& prop) { return prop.position.y; });
  AddScenery(scene, props);
}

}  // namespace

void AddMazeLandscape(Scene& scene, const MazeMap& map) {
  AddGround(scene.Add("Ground").SetOrder(Order::kGround), map);
  AddWalls(scene, map);
  AddSurroundings(scene, map.theme);
  AddWeather(scene, map.theme.weather, kReach);
}

}  // namespace tumbrelin
