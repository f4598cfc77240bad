/*
 * Draws the field and all that surrounds it from a TankMap. AddTankLandscape lays the ground,
 * pools, fence, scenery and weather in turn. The ground, the fence and the rings of scenery all
 * take their line from EdgeOfField, each moved outwards by its own distance, so they keep the same
 * notched shape and run parallel.
 */
#include "minigames/racing/tank/tank_landscape.h"

#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

// Units.
constexpr float kOutline = 0.05f;
constexpr float kFenceWidth = 0.2f;
constexpr Vec2 kField = TankMap::kHalfSize;
constexpr float kCorner = TankMap::kCornerCells * TankMap::kCell;
constexpr ViewReach kReach = TankMap::kReach;

// A negative `by` shrinks the box.
Bounds Grown(Bounds box, float by) { return {box.min - by, box.max + by}; }

/// The edge of the field, moved outwards.
std::vector<Vec2> EdgeOfField(float outwards) {
  // Each corner is a square notch cut into the field. With a half size of (10, 6) and a corner of
  // 2, the upper right one runs through (10, 4), (8, 4) and (8, 6). The notch keeps its size
  // however far the edge is moved.
  const Vec2 outer = kField + outwards, inner = outer - kCorner;
  std::vector<Vec2> edge;
  for (Vec2 sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 side = sign * Vec2(outer.x, inner.y), end = sign * Vec2(inner.x, outer.y);
    // The corners are taken anticlockwise, so the point on the side comes first in two of them and
    // last in the other two; in one fixed order the outline would cross itself.
    const bool sideFirst = sign.x == sign.y;
    edge.insert(edge.end(), {sideFirst ? side : end, sign * inner, sideFirst ? end : side});
  }
  return edge;
}

void AddGround(Object& root, const TankMap& map) {
  constexpr int kPatches = 9, kDetails = 46;
  Shapes& ground = root.Add<Shapes>().Fill(EdgeOfField(kOutline), map.theme.ground);
  for (int i = 0; i < kPatches; ++i) {
    const Vec2 radii = Vec2(1.3f, 0.5f) * RandomLook().Float(0.6f, 1.1f);
    // Shrunk by a whole corner, so that no patch has its centre in a notch.
    ground.Ellipse(RandomLook().In(Grown({-kField, kField}, -kCorner)), radii, map.theme.patch);
  }
  for (int i = 0; i < kDetails; ++i) {
    const Vec2 place = RandomLook().In(Grown({-kField, kField}, -0.4f));
    // A place in or close to a notch is skipped and not drawn again, so there may be fewer than 46
    // details.
    if (std::abs(place.x) > kField.x - kCorner - 0.4f && std::abs(place.y) > kField.y - kCorner - 0.3f) continue;
    root.AddChild("Detail", place).Sprite(map.theme.Picture(i % 2 ? "detail1" : "detail2"));
  }
  Shapes& paving = root.AddChild("Paving").Add<Shapes>();
  for (const Bounds& area : map.Areas(TankMap::kPaving)) paving.Rectangle(area, map.theme.paving, 0.3f);
}

void AddPools(Object& root, const TankMap& map) {
  constexpr float kRound = 0.2f, kBankHeight = 0.16f, kRipplesPerSquareUnit = 0.9f;
  const std::vector<Bounds> pools = map.Areas(TankMap::kPool);
  Shapes& water = root.AddChild("Pools").Add<Shapes>();
  // All outlines come before any bank, and all banks before any water, so that the outline of one
  // pool does not cut across another that touches it.
  for (const Bounds& pool : pools) water.Rectangle(Grown(pool, kOutline), kInk, kRound + kOutline);
  for (const Bounds& pool : pools) water.Rectangle(pool, map.theme.bank, kRound);
  for (const Bounds& pool : pools) {
    // The water stops 0.16 units short of the top, which leaves the bank showing there as a strip.
    water.Rectangle({pool.min, pool.max - Vec2(0, kBankHeight)}, map.theme.pool, kRound);
    // Clamped, as a pool less than 0.7 units across would otherwise give a negative area.
    const Vec2 open = glm::max(pool.Size() - 0.7f, Vec2(0));
    // clang-format off
    root.AddChild("Ripples", pool.Centre()).With<Particles>(ParticleStyle{
        .picture = "tankfield/ripple", .colors = {kWhite.WithAlpha(0.55f)},
        .rate = kRipplesPerSquareUnit * pool.Size().x * pool.Size().y / 2, .life = {1.6f, 2.4f}, .speed = {0},
        .area = open, .size = {0.6f, 0.9f}, .endSize = 1.3f, .fadeIn = 0.4f, .prewarm = 2});
    // clang-format on
  }
}

void AddFence(Object& root, const TankTheme& theme) {
  constexpr float kPostGap = 2 * TankMap::kCell;
  // The middle of the fence, 0.15 units out: its colour covers 0.05 to 0.25 and the ink beneath it
  // 0 to 0.3, so the outline begins right at the edge of the field.
  const std::vector<Vec2> line = EdgeOfField(kOutline + kFenceWidth / 2);
  std::vector<Vec2> shadow = line;
  for (Vec2& point : shadow) point += Vec2(0.07f, -0.1f);
  root.Add<Shapes>()
      .Stroke(shadow, kFenceWidth + 2 * kOutline, Mix(theme.ground, kInk, 0.2f), true)
      .Stroke(line, kFenceWidth + 2 * kOutline, kInk, true)
      .Stroke(line, kFenceWidth, theme.fence, true);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Vec2 from = line[i], to = line[(i + 1) % line.size()];
    // Rounded so that the posts divide a stretch evenly: one 3.4 gaps long gets 3. The post at its
    // far end is left to the next stretch, which starts there, and a stretch under half a gap gets
    // none.
    const float posts = std::round(Distance(from, to) / kPostGap);
    for (float post = 0; post < posts; ++post) {
      root.AddChild("Post", Lerp(from, to, post / posts)).Sprite("tankfield/stud", theme.fence).SetScale(1.2f);
    }
  }
}

/// Rings of scenery round the fence, out to the edge of any window. Only the first, which every window shows, moves.
void AddSurroundings(Scene& scene, const TankTheme& theme) {
  constexpr float kFirstRing = 0.9f;  // units from the field
  constexpr float kShareOfSecond = 0.22f;
  const std::string pictures[] = {theme.Picture("scenery1"), theme.Picture("scenery2")};
  std::vector<Prop> props;
  const auto add = [&](Vec2 place, bool moves) {
    if (!kReach.Contains(place)) return;
    const Motion motion = !moves ? Motion::Still : theme.isAfloat ? Motion::Float : Motion::Sway;
    props.push_back({pictures[RandomLook().Chance(kShareOfSecond)], place + RandomLook().InCircle(0.14f), motion,
                     RandomLook().Chance(0.5f), RandomLook().Float(0.8f, 1.05f)});
  };
  for (float out = kFirstRing; kField.x + out < kReach.widest.x; out += theme.sceneryGap * 0.85f) {
    // An exact comparison holds here, as the first pass has the very value of kFirstRing.
    const bool isFirst = out == kFirstRing;
    const std::vector<Vec2> ring = EdgeOfField(out);
    float along = RandomLook().Float(0, theme.sceneryGap);
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Vec2 from = ring[i], to = ring[(i + 1) % ring.size()];
      for (; along < Distance(from, to); along += theme.sceneryGap) add(MoveTowards(from, to, along), isFirst);
      // What is left over carries on round the corner, so the spacing does not start afresh there.
      // With a gap of 2 and a stretch of 4.5, props at 1 and 3 are followed by one 0.5 into the
      // next stretch.
      along -= Distance(from, to);
    }
  }
  // From the top of the field downwards, so that a prop lower on the screen comes later in the
  // list.
  std::ranges::stable_sort(props, std::greater{}, [](const Prop& prop) { return prop.position.y; });
  AddScenery(scene, props);
}

}  // namespace

void AddTankLandscape(Scene& scene, const TankMap& map) {
  Object& root = scene.Add("Ground").SetOrder(Order::kGround);
  AddGround(root, map);
  AddPools(root, map);
  // One order above the decals, where WreckCar puts its wrecks.
  AddFence(scene.Add("Fence").SetOrder(Order::kDecals + 1), map.theme);
  AddSurroundings(scene, map.theme);
  AddWeather(scene, map.theme.weather, kReach);
}

}  // namespace tumbrelin
