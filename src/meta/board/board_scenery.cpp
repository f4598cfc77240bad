#include "meta/board/board_scenery.h"

#include "core/minigame/scrolling_water.h"
#include "engine/base/json.h"
#include "engine/engine.h"
#include "meta/board/board_weather.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

// Units.
constexpr float kRoadWidth = 1.05f;
constexpr float kKerb = 0.11f;
constexpr float kOutlineSpacing = 0.6f;  // between the points of a patch of ground, which curves gently
constexpr Vec2 kCliff{0, -0.28f};
constexpr Vec2 kSurroundings{12, 8};  // how far beyond the tiles anything is scattered

/// A patch of ground. Later ones lie on top.
struct Terrain {
  std::string name;
  std::vector<Vec2> outline;
  bool isWater;
  float rim = 0;  ///< How far its opaque rims reach beyond the outline.
  /// Round the outline: the scattering asks of thousands of points which terrain they lie on, and most lie far off.
  Bounds box = BoxOf(outline);

  static Bounds BoxOf(const std::vector<Vec2>& outline) {
    Bounds box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vec2 point : outline) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
  }

  bool Contains(Vec2 point) const {
    if (point.x < box.min.x || point.x > box.max.x || point.y < box.min.y || point.y > box.max.y) return false;
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      if ((a.y > point.y) != (b.y > point.y) && (Cross(b - a, point - a) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
  }
};

/// The outline moved outward by `distance`, point by point along the normal.
std::vector<Vec2> Widened(const std::vector<Vec2>& outline, float distance) {
  const std::size_t count = outline.size();
  float area = 0;
  for (std::size_t i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
  const float outward = area > 0 ? 1 : -1;  // the right of a counter-clockwise outline
  std::vector<Vec2> widened;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 way = Normalized(outline[(i + 1) % count] - outline[(i + count - 1) % count]);
    widened.push_back(outline[i] + Vec2(way.y, -way.x) * (outward * distance));
  }
  return widened;
}

float DistanceToOutline(const std::vector<Vec2>& outline, Vec2 point) {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], way = outline[(i + 1) % outline.size()] - a;
    const float along = std::clamp(Dot(point - a, way) / std::max(Dot(way, way), 1e-6f), 0.f, 1.f);
    nearest = std::min(nearest, Distance(point, a + way * along));
  }
  return nearest;
}

Motion MotionNamed(std::string_view name) {
  return name == "sway" ? Motion::Sway : name == "float" ? Motion::Float : Motion::Still;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The part of the world that a picture covers.
Bounds Cover(const std::string& picture, Vec2 position, float scale) {
  const Bounds box = Picture(picture).Box();
  const Vec2 units = Vec2(scale, std::abs(scale)) / kPixelsPerUnit;
  return Bounds::Around(position + box.Centre() * units, box.Size() * units.y);
}

class SceneryBuilder {
 public:
  SceneryBuilder(Object& root, const BoardLayout& layout)
      : root_(root), layout_(layout), ground_(root.AddChild("Ground").SetOrder(Order::kGround).Add<Shapes>()) {
    // All the ground is one picture, so that it is drawn as one, however many patches lie one over another.
    ground_.IsStill = true;
    for (const ChestPlace& chest : layout.chests) {
      root_.AddChild("Plinth", chest.position).Sprite("board/plinth", Order::kDecals - 1);
      taken_.push_back(Bounds::Around(chest.position + Vec2(0, 0.5f), {2, 2}));
    }
  }

  void AddTerrain(const Json& patch) {
    const std::vector<Vec2> outline = SmoothCurve(patch.at("outline"), kOutlineSpacing, true);
    Shapes& shapes = ground_;
    // Rims lie one inside another, the widest first, and the fill goes on last: so each is drawn only as the band
    // that shows outside the next, with a sliver under it so that no seam opens.
    constexpr float kUnder = 0.05f;
    const Json rims = patch.value("rims", Json::array());
    for (std::size_t i = 0; i < rims.size(); ++i) {
      const float outer = rims[i][1].get<float>() / 2;
      const float inner = std::min(outer, i + 1 < rims.size() ? rims[i + 1][1].get<float>() / 2 : 0.f) - kUnder;
      shapes.Stroke(Widened(outline, (outer + inner) / 2), outer - inner, rims[i][0], true);
    }
    if (patch.contains("cliff")) {
      std::vector<Vec2> foot = outline;
      for (Vec2& point : foot) point += kCliff / 2.f;
      shapes.Stroke(foot, Length(kCliff), patch["cliff"], true);
    }
    shapes.Fill(outline, patch.at("fill"));
    const float rim = rims.empty() ? 0.f : rims[0][1].get<float>() / 2;
    terrain_.push_back({patch.at("name"), outline, patch.value("water", false), rim});
  }

  /// Each road of the data is one line from end to end, broken only by its bridges: a line of many short pieces
  /// would round both ends of every piece.
  void AddRoad(const Json& roads, Color kerb, Color surface) {
    // The roads join the picture of the ground. What is strewn flat over the ground keeps off them, so it may as well
    // lie under them.
    Shapes& shapes = ground_;
    std::vector<std::vector<Vec2>> runs;
    for (const Json& road : roads) {
      runs.emplace_back();
      for (const Json& point : road) {
        const Vec2 to{point[0].get<float>(), point[1].get<float>()};
        if (!runs.back().empty()) {
          const Vec2 from = runs.back().back();
          if (IsWater(Lerp(from, to, 0.25f)) || IsWater(Lerp(from, to, 0.75f))) {
            root_.AddChild("Bridge", (from + to) / 2.f)
                .Sprite("board/bridge", Order::kGround + 3)
                .SetRotation(AngleOf(to - from));
            runs.emplace_back();
          }
        }
        runs.back().push_back(to);
      }
    }
    std::erase_if(runs, [](const std::vector<Vec2>& run) { return run.size() < 2; });
    for (const auto& run : runs) shapes.Stroke(run, kRoadWidth + 2 * kKerb, kerb);
    for (const auto& run : runs) shapes.Stroke(run, kRoadWidth, surface);
  }

  /// Where the ground is all opaque, so that the backdrop need not be drawn.
  std::function<bool(const Bounds&)> LandCover() const {
    constexpr float kCell = 0.5f;              // units
    constexpr float kMargin = kCell * 0.75f;   // more than half a cell's diagonal
    constexpr float kSeeThroughFringe = 0.1f;  // of a rim's outer edge
    const Bounds extent = layout_.Extent();
    const Bounds area{extent.min - kSurroundings, extent.max + kSurroundings};
    const glm::ivec2 cells = glm::ceil(area.Size() / kCell);
    const auto centreOf = [&](int column, int row) { return area.min + (Vec2(column, row) + 0.5f) * kCell; };
    std::vector<bool> covered(cells.x * cells.y);
    for (const Terrain& ground : terrain_) {
      // Which cell centres lie inside, a row at a time.
      std::vector<std::vector<bool>> inside(cells.y, std::vector<bool>(cells.x));
      for (int row = 0; row < cells.y; ++row) {
        const float y = centreOf(0, row).y;
        std::vector<float> crossings;
        for (std::size_t i = 0; i < ground.outline.size(); ++i) {
          const Vec2 a = ground.outline[i], b = ground.outline[(i + 1) % ground.outline.size()];
          if ((a.y > y) != (b.y > y)) crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        for (int column = 0; column < cells.x; ++column) {
          const float x = centreOf(column, row).x;
          inside[row][column] = std::ranges::count_if(crossings, [&](float at) { return at < x; }) % 2 == 1;
        }
      }
      const float reach = std::max(ground.rim - kSeeThroughFringe, 0.f);
      Bounds box{ground.outline.front(), ground.outline.front()};
      for (Vec2 point : ground.outline) box = {glm::min(box.min, point), glm::max(box.max, point)};
      for (int row = 1; row + 1 < cells.y; ++row) {
        for (int column = 1; column + 1 < cells.x; ++column) {
          const Vec2 centre = centreOf(column, row);
          if (covered[row * cells.x + column] || centre.x < box.min.x - reach || centre.x > box.max.x + reach ||
              centre.y < box.min.y - reach || centre.y > box.max.y + reach) {
            continue;
          }
          bool deepInside = true;
          for (int down = -1; down <= 1; ++down) {
            for (int across = -1; across <= 1; ++across) deepInside = deepInside && inside[row + down][column + across];
          }
          if (!deepInside && reach == 0 && !inside[row][column]) continue;
          const float distance = deepInside ? kMargin : DistanceToOutline(ground.outline, centre);
          covered[row * cells.x + column] =
              inside[row][column] ? distance + reach >= kMargin : reach - distance > kMargin;
        }
      }
    }
    return [=](const Bounds& pixels) {
      const glm::ivec2 from = glm::floor((pixels.min / kPixelsPerUnit - area.min) / kCell);
      const glm::ivec2 to = glm::ceil((pixels.max / kPixelsPerUnit - area.min) / kCell);
      if (from.x < 0 || from.y < 0 || to.x > cells.x || to.y > cells.y) return false;
      for (int row = from.y; row < to.y; ++row) {
        for (int column = from.x; column < to.x; ++column) {
          if (!covered[row * cells.x + column]) return false;
        }
      }
      return true;
    };
  }

  /// [picture, x, y, scale, motion]; a negative scale mirrors.
  void AddProp(const Json& entry) {
    const std::string picture = "board/" + entry[0].get<std::string>();
    const Vec2 position{entry[1], entry[2]};
    Put(picture, position, entry[3], MotionNamed(entry.size() > 4 ? entry[4].get<std::string>() : ""), Order::kActors);
    taken_.push_back(Cover(picture, position, entry[3]));
  }

  /// Strews pictures over one terrain (or, with no name, round them all), where they hide neither road nor landmark.
  void Scatter(const Json& rule) {
    constexpr int kTriesEach = 60;
    const std::vector<std::string> pictures = rule.at("pictures");
    const std::string on = rule.at("on");
    const bool isFlat = rule.value("flat", false);
    const Bounds extent = layout_.Extent();
    int left = rule.at("count");
    for (int tries = left * kTriesEach; left > 0 && tries > 0; --tries) {
      const Vec2 position = random_.In({extent.min - kSurroundings, extent.max + kSurroundings});
      const std::string picture = "board/" + random_.Pick(pictures);
      const float scale = random_.Float(0.8f, 1.15f) * random_.Sign();
      if (!LiesOn(position, on) || !HasRoom(position, Cover(picture, position, scale), isFlat)) continue;
      Put(picture, position, scale, MotionNamed(rule.value("motion", "")),
          isFlat ? Order::kGround + 1 : Order::kActors);
      strewn_.push_back(position);
      --left;
    }
  }

 private:
  const Terrain* TerrainAt(Vec2 point) const {
    const auto top = std::find_if(terrain_.rbegin(), terrain_.rend(), [&](auto& t) { return t.Contains(point); });
    return top == terrain_.rend() ? nullptr : &*top;
  }

  bool IsWater(Vec2 point) const {
    const Terrain* ground = TerrainAt(point);
    return ground && ground->isWater;
  }

  bool LiesOn(Vec2 position, const std::string& name) const {
    return std::ranges::all_of(std::array{Vec2(-0.4f, -0.2f), Vec2(0.4f, -0.2f), Vec2(0, 0.3f)}, [&](Vec2 foot) {
      const Terrain* ground = TerrainAt(position + foot);
      return (ground ? ground->name : "") == name;
    });
  }

  bool HasRoom(Vec2 position, const Bounds& cover, bool isFlat) const {
    const float gap = isFlat ? 0.8f : 1.25f;
    if (std::ranges::any_of(strewn_, [&](Vec2 other) { return Distance(other, position) < gap; })) return false;
    if (layout_.DistanceToRoad(position) < gap) return false;
    if (isFlat) return true;
    const Bounds core = Bounds::Around(cover.Centre(), cover.Size() * 0.7f);
    return layout_.DistanceToRoad(core.Centre()) > gap && layout_.DistanceToRoad({position.x, core.max.y}) > gap &&
           std::ranges::none_of(taken_, [&](const Bounds& other) { return Overlap(core, other); });
  }

  void Put(const std::string& picture, Vec2 position, float scale, Motion motion, int order) {
    Object& prop = root_.AddChild("Prop", position).SetOrder(order).SetScale({scale, std::abs(scale)});
    Animate(prop.AddChild("Picture").Sprite(picture), motion);
  }

  Object& root_;
  const BoardLayout& layout_;
  Shapes& ground_;
  std::vector<Terrain> terrain_;
  std::vector<Bounds> taken_;
  std::vector<Vec2> strewn_;
  /// Its own, so that the place looks the same on every visit.
  RandomStream random_{1};
};

}  // namespace

void AddBoardScenery(Scene& scene, std::string_view board, const BoardLayout& layout) {
  const Json data = ReadJsonAsset(BoardLayout::FileOf(board));
  AddMusic(scene.Add("BGMusic"), data.at("music"));
  Object& backdrop = scene.Add("Backdrop").SetOrder(Order::kBackdrop);
  TiledSprite& pattern = backdrop.Add<TiledSprite>(data.at("backdrop").get<std::string>());
  backdrop.With<Water2DScript>(data.at("flow").get<Vec2>());

  SceneryBuilder builder(scene.Add("Scenery"), layout);
  for (const Json& patch : data.at("terrain")) builder.AddTerrain(patch);
  pattern.IsCovered = builder.LandCover();
  builder.AddRoad(data.at("roads"), data.at("road")[0], data.at("road")[1]);
  for (const Json& prop : data.at("props")) builder.AddProp(prop);
  for (const Json& rule : data.at("scatter")) builder.Scatter(rule);
  for (const Json& entry : data.at("emitters")) {
    Object& emitter = scene.Add("Weather", {entry[1], entry[2]}).SetOrder(Order::kCanopy);
    emitter.SetScale(entry[3].get<float>()).With<Particles>(BoardWeather(entry[0]));
  }
}

}  // namespace tumbrelin
