#include "minigames/racing/fun_race/fun_course.h"

#include "core/minigame/scrolling_water.h"
#include "minigames/kit/scenery.h"
#include "minigames/racing/fun_race/fun_player.h"
#include "minigames/racing/fun_race/fun_race_tags.h"
#include "minigames/racing/track_route.h"

namespace tumbrelin {
namespace {

using namespace FunRaceTags;

// Units.
constexpr float kOutline = 0.06f;
constexpr float kPathShare = 0.6f;  ///< Of the dry ground's width, the worn path down its middle.
/// How far inside the shore the trigger ends: a vehicle falls once its middle is over the water.
constexpr float kFallInset = 0.2f;
constexpr float kTriggerStep = 0.3f;  ///< Along the course, between the pieces of the "Ground" trigger.
constexpr float kLineDepth = 0.35f;
constexpr float kLaneSpread = 0.26f;  ///< Between the bots' lanes, as a share of the width.
constexpr float kLaneWobble = 0.05f;  ///< How far each node strays from its lane, as a share of the width.
constexpr int kLaneChangeNodes = 5;
constexpr Vec2 kGrid{0.9f, 0.22f};       ///< Back from the finish, and to the side as a share of the width.
constexpr float kWaterClearance = 0.9f;  ///< Between the shore and anything in the water.

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

struct CourseBuilder {
  Scene& scene;
  const FunCourse& course;
  const ViewReach& reach;
  TrackRoute route{course.line, std::nullopt};
  float half = course.width / 2;

  float NodeAlong(float node) const { return route.Length() * node / static_cast<float>(course.nodes); }

  std::vector<Vec2> Centre() const {
    std::vector<Vec2> points = route.Points();
    points.pop_back();
    return points;
  }

  void Water() {
    Object& water = scene.Add("Water").SetOrder(Order::kBackdrop);
    water.Add<TiledSprite>(course.look.water);
    water.Add<Water2DScript>(course.look.flow);
  }

  void Land() {
    const std::vector<Vec2> centre = Centre();
    std::vector<Vec2> shadow = centre;
    for (Vec2& point : shadow) point += Vec2(0.12f, -0.18f);
    Object& land = scene.Add("Land").SetOrder(Order::kGround);
    Shapes& shapes = land.Add<Shapes>();
    shapes.IsStill = true;
    shapes.Stroke(shadow, course.width + 2 * kOutline, kInk.WithAlpha(0.22f), true)
        .Stroke(centre, course.width + 2 * kOutline, kInk, true)
        .Stroke(centre, course.width, course.look.sand, true)
        .Stroke(centre, course.width * kPathShare + 0.12f, course.look.pathEdge, true)
        .Stroke(centre, course.width * kPathShare, course.look.path, true);
    // Pebbles and tufts on the sand either side of the path.
    for (float along = 0; along < route.Length(); along += 0.55f) {
      const float side = RandomLook().Chance(0.5f) ? 1.f : -1.f;
      const float off = side * RandomLook().Float(half * kPathShare + 0.12f, half - 0.12f);
      const Vec2 at = route.At(along) + LeftOf(route.DirectionAt(along)) * off;
      shapes.Disc(at, RandomLook().Float(0.03f, 0.06f), Mix(course.look.sand, kInk, 0.18f));
    }
  }

  /// One trigger over the whole dry ground, in convex pieces, narrowed so that a vehicle falls with its middle over
  /// the water.
  void GroundTrigger() {
    ColliderShape shape;
    const float reachOut = half - kFallInset;
    const int steps = std::max(3, static_cast<int>(route.Length() / kTriggerStep));
    const auto edges = [&](int i) {
      const float along = route.Length() * static_cast<float>(i) / static_cast<float>(steps);
      const Vec2 at = route.At(along), side = LeftOf(route.DirectionAt(along)) * reachOut;
      return std::pair{at + side, at - side};
    };
    for (int i = 0; i < steps; ++i) {
      const auto [left, right] = edges(i);
      const auto [nextLeft, nextRight] = edges(i + 1);
      std::vector<Vec2> piece{right, nextRight, nextLeft, left};
      if (SignedArea(piece) < 0) std::ranges::reverse(piece);
      shape.pieces.push_back({std::move(piece)});
    }
    scene.Add("Ground").SetTag(kGround).Add<Collider>(std::move(shape), true);
  }

  Object& Across(std::string_view tag, float along) {
    Object& line = scene.Add(std::string(tag), route.At(along)).SetRotation(AngleOf(route.DirectionAt(along)));
    line.SetTag(tag).BoxTrigger({kLineDepth, course.width});
    return line;
  }

  /// A scoring line, marked across the ground, with a buoy at each end and a voice of its own.
  void ScoringLine(std::string_view tag, float along, bool chequered) {
    Object& line = Across(tag, along);
    line.Add<AudioSource>();
    Shapes& marks = line.AddChild("Marks").SetOrder(Order::kGround + 2).Add<Shapes>();
    marks.IsStill = true;
    constexpr float kSquare = 0.17f;
    const int rows = static_cast<int>(std::round(course.width / kSquare));
    const float size = course.width / static_cast<float>(rows);
    marks.Rectangle({{-size - kOutline, -half}, {size + kOutline, half}}, kInk, 0.04f);
    for (int row = 0; row < rows; ++row) {
      for (int column : {0, 1}) {
        const Vec2 corner{static_cast<float>(column - 1) * size, -half + static_cast<float>(row) * size};
        const bool dark = (row + column) % 2 == 1;
        marks.Rectangle({corner, corner + size}, dark ? (chequered ? kInk : course.look.lineColor) : kWhite);
      }
    }
    for (float side : {1.f, -1.f}) {
      Object& buoy = line.AddChild("Buoy", {0, side * (half + 0.32f)}).SetOrder(Order::kItems);
      buoy.SetUpright().SetScale(0.55f);
      Animate(buoy.AddChild("Bob").Sprite("cannon/buoy"), Motion::Float);
    }
  }

  void Lines() {
    const float n = static_cast<float>(course.nodes);
    const float finish2 = FunPlayer::kFinish2Node, finish3 = FunPlayer::kFinish3Node;
    // Each checkpoint lies halfway between the line before it and the line after it.
    Across(kTrack1, NodeAlong(finish2 / 2));
    Across(kTrack2, NodeAlong((finish2 + finish3) / 2));
    Across(kTrack3, NodeAlong((finish3 + n) / 2));
    ScoringLine(kFinish2, NodeAlong(finish2), false);
    ScoringLine(kFinish3, NodeAlong(finish3), false);
    ScoringLine(kFinish, 0, true);
  }

  void Places(FunCourseLayout& layout) {
    PerSeat<Vec2> starts;
    for (Seat seat : kSeats) {
      const int row = Index(seat) / 2;
      const float side = Index(seat) % 2 ? -1.f : 1.f;
      const float along = route.Wrapped(-kGrid.x * (static_cast<float>(row) + 0.8f));
      const Vec2 direction = route.DirectionAt(along);
      starts[seat] = route.At(along) + LeftOf(direction) * side * kGrid.y * course.width;
      layout.headings[seat] = AngleOf(direction);
    }
    layout.starts = starts;
    // Each stretch between two lines has its lanes dealt out afresh, so that no seat keeps the inside of the turns
    // for the whole lap, and the lanes shift over between stretches.
    const std::array<int, 3> firstNodes{0, FunPlayer::kFinish2Node, FunPlayer::kFinish3Node};
    std::array<std::array<int, kSeatCount>, 3> lanes;
    for (auto& stretch : lanes) {
      stretch = {0, 1, 2, 3};
      Random().Shuffle(stretch);
    }
    const auto stretchOf = [&](int node) { return node >= firstNodes[2] ? 2 : node >= firstNodes[1] ? 1 : 0; };
    const auto laneAt = [&](Seat seat, int stretch) {
      return (static_cast<float>(lanes[stretch][Index(seat)]) - 1.5f) * kLaneSpread * course.width / 1.5f;
    };
    for (Seat seat : kSeats) {
      for (int i = 0; i < course.nodes; ++i) {
        const int stretch = stretchOf(i);
        float lane = laneAt(seat, stretch);
        // Over the nodes before a line the lane moves over to the next stretch's.
        const int next = stretch == 2 ? course.nodes : firstNodes[stretch + 1];
        if (const int ahead = next - i; ahead <= kLaneChangeNodes) {
          const float share = 1 - static_cast<float>(ahead) / static_cast<float>(kLaneChangeNodes + 1);
          lane = std::lerp(lane, laneAt(seat, (stretch + 1) % 3), share);
        }
        const float along = NodeAlong(static_cast<float>(i));
        const float wobble = Random().Float(-kLaneWobble, kLaneWobble) * course.width;
        layout.paths[seat].push_back(route.At(along) + LeftOf(route.DirectionAt(along)) * (lane + wobble));
      }
    }
  }

  /// Shores crowd the rim of the view; the open water inside it is dotted with what floats and swims.
  void Scenery() const {
    constexpr float kGap = 1.3f;
    constexpr float kTallProp = 1.2f;  ///< How far above its foot a shore prop reaches.
    const FunCourseLook& look = course.look;
    std::vector<Prop> props;
    for (float y = -reach.tallest.y; y <= reach.tallest.y; y += kGap) {
      for (float x = -reach.widest.x; x <= reach.widest.x; x += kGap) {
        const Vec2 place = Vec2(x, y) + RandomLook().InCircle(kGap * 0.3f);
        if (!reach.Contains(place) || route.DistanceFrom(place) < half + kWaterClearance) continue;
        const bool rim = std::abs(place.x) > 8.2f || std::abs(place.y) > 4.6f;
        if (rim) {
          if (route.DistanceFrom(place + Vec2(0, kTallProp)) < half + kWaterClearance) continue;
          props.push_back({RandomLook().Pick(look.shore), place, Motion::Sway, RandomLook().Chance(0.5f),
                           RandomLook().Float(0.8f, 1)});
        } else if (RandomLook().Chance(0.35f)) {
          const bool swims = RandomLook().Chance(0.3f);
          props.push_back({RandomLook().Pick(swims ? look.swimmers : look.afloat), place,
                           swims ? Motion::Swim : Motion::Float, RandomLook().Chance(0.5f),
                           RandomLook().Float(0.6f, 0.8f)});
        }
      }
    }
    std::ranges::stable_sort(props, std::greater{}, [](const Prop& prop) { return prop.position.y; });
    AddScenery(scene, props, Order::kDecals - 1);
  }
};

}  // namespace

FunCourseLayout AddFunCourse(Scene& scene, const FunCourse& course, const ViewReach& reach) {
  CourseBuilder builder{scene, course, reach};
  FunCourseLayout layout;
  builder.Water();
  builder.Land();
  builder.GroundTrigger();
  builder.Lines();
  builder.Places(layout);
  builder.Scenery();
  return layout;
}

}  // namespace tumbrelin
