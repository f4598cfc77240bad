#include "minigames/racing/race/race_circuit.h"

#include "core/session/match.h"
#include "minigames/kit/scenery.h"
#include "minigames/racing/race/race_layers.h"
#include "minigames/racing/race/race_tags.h"
#include "minigames/racing/race/sorting_order_script.h"

namespace tumbrelin {
namespace {

// Units.
constexpr float kOutline = 0.06f;
constexpr float kKerb = 0.16f;
constexpr float kKerbDash = 0.45f;
constexpr float kLaneDash = 0.5f;
constexpr float kWallInset = 0.02f;  ///< Of the walls inside the kerbs' outer edge.
constexpr float kNodeSpacing = 1;
constexpr float kLaneOffset = 0.1f;   ///< Between the bots' lanes, as a share of the road's width,
constexpr float kLaneWobble = 0.06f;  ///< and how far each node strays from its lane.
/// Between a lane past the grid and a car standing on it, or the road's edge, which is a car's half width and a little.
constexpr float kGridClearance = 0.3f;
constexpr float kGridApproach = 2;  ///< Over which the lanes close up before the grid, and open out after it.
constexpr float kTriggerDepth = 0.4f;
constexpr float kRamp = 1.4f;  ///< Along which both the road's walls and the bridge's hold, where a car changes level.
constexpr float kRail = 0.14f;
constexpr float kSceneryClearance = 0.75f;  ///< Between the kerb and a prop.
/// Of the places inside and round the circuit, those that get scenery; the rim is full.
constexpr float kInfieldShare = 0.2f;
constexpr float kLandmarkClearance = 1.6f;
constexpr ViewReach kReach = RaceTrack::kReach;

constexpr int kDeckOrder = Order::kActors + 5;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// A stretch of the route, sampled, from one distance along it to another.
std::vector<Vec2> Stretch(const TrackRoute& route, float from, float to, Vec2 offset = Vec2(0)) {
  std::vector<Vec2> points;
  const float length = to - from;
  const int steps = std::max(1, static_cast<int>(std::ceil(length / TrackRoute::kSpacing)));
  for (int i = 0; i <= steps; ++i) {
    const float along = from + length * i / steps;
    const Vec2 direction = route.DirectionAt(along);
    points.push_back(route.At(along) + LeftOf(direction) * offset.x + direction * offset.y);
  }
  return points;
}

/// The outline of a strip along the route, between two distances to its left (negative: to its right).
std::vector<Vec2> Band(const TrackRoute& route, float from, float to, float inner, float outer) {
  std::vector<Vec2> outline = Stretch(route, from, to, {inner, 0});
  const std::vector<Vec2> far = Stretch(route, from, to, {outer, 0});
  outline.insert(outline.end(), far.rbegin(), far.rend());
  return outline;
}

/// Which side of the middle a lane keeps to, from +1 to -1. A lane on the inside of the circuit's turns is shorter
/// than one on the outside, by more than a car's length a lap, so every lane changes sides where the road has made
/// half of its turning: each then has as much inside as outside, and all are about as long.
class LaneSides {
 public:
  explicit LaneSides(const TrackRoute& route) : route_(route) {
    const auto bearing = [&](float along) { return AngleOf(route.DirectionAt(along)); };
    std::vector<float> turned{0};
    const int steps = std::max(1, static_cast<int>(route.Length() / TrackRoute::kSpacing));
    for (int i = 1; i <= steps; ++i) {
      const float along = route.Length() * i / steps;
      turned.push_back(turned.back() + DeltaAngle(bearing(route.Length() * (i - 1) / steps), bearing(along)));
    }
    const float half = turned.back() / 2;
    int i = 0;
    while (i + 1 < steps && (turned[i + 1] - half) * half < 0) ++i;
    middle_ = route.Length() * (i + 1) / steps;
  }

  float At(float along) const {
    constexpr float kCrossing = 2;  // units over which a lane moves to the other side
    const float length = route_.Length();
    const float toMiddle = along - middle_;
    const float toEnd = std::min(along, length - along);
    if (std::abs(toMiddle) < kCrossing / 2) return -2 * toMiddle / kCrossing;
    if (toEnd < kCrossing / 2) return (along < middle_ ? 1.f : -1.f) * 2 * toEnd / kCrossing;
    return along < middle_ ? 1 : -1;
  }

 private:
  const TrackRoute& route_;
  float middle_;
};

struct CircuitBuilder {
  Scene& scene;
  const RaceTrack& track;
  const TrackRoute& route = track.route;
  float halfWidth = track.width / 2;

  /// The whole loop, or the way from the exit to the teleport.
  std::vector<Vec2> Whole() const {
    std::vector<Vec2> points = Stretch(route, 0, route.Length());
    if (route.IsClosed()) points.pop_back();
    return points;
  }

  void Ground() {
    constexpr int kPatches = 14, kDetails = 40;
    Object& ground = scene.Add("Ground").SetOrder(Order::kGround);
    // The ground's own colour is the camera's background, which costs nothing to draw.
    // Its patches are few and spread over the whole field: drawn directly, they cost less than a picture of it.
    Shapes& shapes = ground.Add<Shapes>();
    for (int i = 0; i < kPatches; ++i) {
      shapes.Ellipse(RandomLook().In({-kReach.widest, kReach.widest}),
                     Vec2(1.5f, 0.6f) * RandomLook().Float(0.6f, 1.2f), track.theme.patch);
    }
    if (track.theme.details.empty()) return;
    for (int i = 0; i < kDetails; ++i) {
      const Vec2 place = RandomLook().In({-kReach.widest, kReach.widest});
      if (route.DistanceFrom(place) < halfWidth + kKerb + 0.3f) continue;
      ground.AddChild("Detail", place).Sprite(RandomLook().Pick(track.theme.details));
    }
  }

  void Road() {
    const bool closed = route.IsClosed();
    const std::vector<Vec2> centre = Whole();
    Object& road = scene.Add("Road").SetOrder(Order::kDecals);
    Shapes& shapes = road.Add<Shapes>();
    shapes.IsStill = true;
    // The road lies flat, so it has no shadow; it is drawn in strips rather than in layers, as each layer would
    // cover the whole road again.
    const float length = route.Length();
    if (!closed) {
      // The round ends of an open road need their kerb and outline all round.
      const float outer = track.width + 2 * kKerb;
      shapes.Stroke(centre, outer + 2 * kOutline, kInk).Stroke(centre, outer, kWhite);
    }
    for (float side : {1.f, -1.f}) {
      shapes.Stroke(Stretch(route, 0, length, {side * (halfWidth + kKerb + kOutline / 2), 0}), 2 * kOutline, kInk,
                    closed);
      shapes.Fill(Band(route, 0, length, side * halfWidth, side * (halfWidth + kKerb)), kWhite);
    }
    // Striped kerbs along both edges, and a dashed line down the middle. Filled strips are cheaper to draw than
    // strokes with round ends.
    for (float side : {1.f, -1.f}) {
      for (float along = 0; along + kKerbDash < route.Length(); along += 2 * kKerbDash) {
        shapes.Fill(Band(route, along, along + kKerbDash, side * halfWidth, side * (halfWidth + kKerb)),
                    track.theme.kerb);
      }
    }
    shapes.Stroke(centre, track.width, track.theme.road, closed);
    constexpr float kLaneWidth = 0.07f;
    for (float along = kLaneDash; along + kLaneDash < route.Length(); along += 2.5f * kLaneDash) {
      shapes.Fill(Band(route, along, along + kLaneDash, -kLaneWidth / 2, kLaneWidth / 2),
                  track.theme.line.WithAlpha(0.7f));
    }
  }

  /// The bridge's deck, drawn over the road below it and the cars on that road.
  void Deck() {
    if (!track.bridge) return;
    float from = track.Along(track.bridge->first), to = track.Along(track.bridge->second);
    if (to < from) to += route.Length();
    const std::vector<Vec2> deck = Stretch(route, from, to);
    std::vector<Vec2> shadow = deck;
    for (Vec2& point : shadow) point += Vec2(0.18f, -0.3f);
    const float outer = track.width + 2 * kRail;
    Object& bridge = scene.Add("Deck").SetOrder(kDeckOrder);
    Shapes& shapes = bridge.Add<Shapes>();
    shapes.IsStill = true;
    shapes.Stroke(shadow, outer, kInk.WithAlpha(0.3f))
        .Stroke(deck, outer + 2 * kOutline, kInk)
        .Stroke(deck, outer, Color::Hex(0xb88a5c))
        .Stroke(deck, track.width, Mix(track.theme.road, kWhite, 0.12f));
    for (float along = from + 0.5f; along < to - 0.4f; along += 0.7f) {
      for (float side : {1.f, -1.f}) {
        const Vec2 post = route.At(along) + LeftOf(route.DirectionAt(along)) * side * (halfWidth + kRail / 2);
        shapes.Disc(post, 0.1f, kInk).Disc(post, 0.065f, Color::Hex(0xe9c48f));
      }
    }
  }

  /// The walls on each side, on the road's layer and, over the bridge, on the bridge's.
  void Walls() {
    const float reach = halfWidth + kKerb - kWallInset;
    const std::vector<Vec2>& points = route.Points();
    const auto levels = [&](float along) {
      if (!track.bridge) return std::pair{true, false};
      const bool onBridge = track.IsOnBridge(along);
      const bool nearEnd =
          std::min(std::abs(route.Wrapped(along - track.Along(track.bridge->first) + route.Length() / 2) -
                            route.Length() / 2),
                   std::abs(route.Wrapped(along - track.Along(track.bridge->second) + route.Length() / 2) -
                            route.Length() / 2)) < kRamp;
      return std::pair{!onBridge || nearEnd, onBridge || nearEnd};
    };
    std::vector<float> along{0};
    for (std::size_t i = 1; i < points.size(); ++i) along.push_back(along.back() + Distance(points[i - 1], points[i]));

    Object& walls = scene.Add("Walls");
    for (int level : {RaceLayers::kRoad, RaceLayers::kBridge}) {
      for (float side : {1.f, -1.f}) {
        std::vector<Vec2> run;
        const auto close = [&](bool loop) {
          if (run.size() >= 2) {
            walls.AddChild(level == RaceLayers::kRoad ? "Wall" : "Rail")
                .SetTag(RaceTags::kWall)
                .SetLayer(level)
                .Add<Collider>(ColliderShape::Line(run, loop))
                .SetFriction(0.1f);
          }
          run.clear();
        };
        bool everywhere = true;
        for (std::size_t i = 0; i < points.size(); ++i) {
          const auto [road, bridge] = levels(along[i]);
          if (level == RaceLayers::kRoad ? road : bridge) {
            run.push_back(points[i] + LeftOf(route.DirectionAt(along[i])) * side * reach);
          } else {
            everywhere = false;
            close(false);
          }
        }
        if (everywhere && route.IsClosed()) run.pop_back();
        close(everywhere && route.IsClosed());
      }
    }
    if (route.IsClosed()) return;
    // A teleport's road ends behind its exit and beyond its entrance.
    for (float end : {0.f, route.Length()}) {
      const Vec2 direction = route.DirectionAt(end), middle = route.At(end) + direction * (end > 0 ? 0.1f : -0.1f);
      walls.AddChild("End")
          .SetTag(RaceTags::kWall)
          .Add<Collider>(
              ColliderShape::Line({middle + LeftOf(direction) * reach, middle - LeftOf(direction) * reach}, false));
    }
  }

  /// A place along the route that a car cannot skip by a teleport.
  float Reachable(float along) const {
    constexpr float kClear = 1.6f;  // units from either end of an open route
    return route.IsClosed() ? along : std::clamp(along, kClear, route.Length() - kClear);
  }

  /// A trigger area across the road.
  Object& Across(std::string name, std::string_view tag, float along, float depth = kTriggerDepth) {
    return scene.Add(std::move(name), route.At(along))
        .SetRotation(AngleOf(route.DirectionAt(along)))
        .SetTag(tag)
        .SetLayer(RaceLayers::kEffector)
        .BoxTrigger({depth, track.width + 2 * kKerb});
  }

  void Marks() {
    Object& finish = Across("Finish", RaceTags::kFinish, track.finish);
    Shapes& flag = finish.AddChild("Checks").SetOrder(Order::kDecals + 2).Add<Shapes>();
    constexpr float kCheck = 0.19f;
    const int rows = static_cast<int>(std::round(track.width / kCheck));
    const float size = track.width / rows;
    flag.Rectangle({{-size - kOutline, -track.width / 2 - kOutline}, {size + kOutline, track.width / 2 + kOutline}},
                   kInk, 0.04f);
    for (int row = 0; row < rows; ++row) {
      for (int column : {0, 1}) {
        const Vec2 corner{(column - 1) * size, -track.width / 2 + row * size};
        flag.Rectangle({corner, corner + size}, (row + column) % 2 ? kInk : kWhite);
      }
    }
    for (std::size_t i = 0; i < track.checkpoints.size(); ++i) {
      const std::string tag = RaceTags::Track(i + 1);
      Across(tag, tag, Reachable(track.Along(track.checkpoints[i])));
    }
    for (float share : track.boosts) {
      Object& boost = Across("SpeedUp", RaceTags::kSpeedUp, track.Along(share), 0.9f);
      Animate(boost.AddChild("Pad").SetOrder(Order::kDecals + 2).Sprite("race/boost"), Motion::Still);
      boost.At("Pad").Add<Animator>(Clip("Glow", 0.6f).Looping().Opacity("", {{0, 1}, {0.3f, 0.65f}, {0.6f, 1}}));
    }
    if (track.bridge) {
      Across("BridgeRamp", RaceTags::kBridge, track.Along(track.bridge->first) + 0.2f);
      Across("RoadRamp", RaceTags::kRoad, track.Along(track.bridge->second) - 0.2f);
    }
  }

  /// A teleport's entrance and exit, each a swirling disc.
  void Portals(Circuit& circuit) {
    if (route.IsClosed()) return;
    const float entrance = route.Length() - 0.5f;
    const auto portal = [&](std::string name, float along) -> Object& {
      Object& place = scene.Add(std::move(name), route.At(along)).SetOrder(Order::kDecals + 3);
      place.SetRotation(AngleOf(route.DirectionAt(along)));
      Animate(place.AddChild("Swirl").Sprite("race/portal"), Motion::Spin);
      return place;
    };
    portal("TeleportPortal", entrance);
    // The area spans the road, so that no car slips past the disc into the road's end.
    Across("Teleport", RaceTags::kTeleport, entrance, 0.6f);
    portal("TeleportExit", 0.7f).At("Swirl").SetScale(0.8f);
    circuit.teleportExit = route.At(1.1f);
    circuit.exitHeading = AngleOf(route.DirectionAt(1.1f));
  }

  /// The open place furthest from the road, inside the part of the field that every window shows.
  Vec2 OpenestPlace() const {
    constexpr Bounds kField{{-6.5f, -2.6f}, {6.5f, 2.3f}};
    constexpr float kStep = 0.25f;  // units
    Vec2 best{0};
    for (float y = kField.min.y; y <= kField.max.y; y += kStep) {
      for (float x = kField.min.x; x <= kField.max.x; x += kStep) {
        if (route.DistanceFrom({x, y}) > route.DistanceFrom(best)) best = {x, y};
      }
    }
    return best;
  }

  /// The place's landmark, or a pond, in the middle of the circuit. Returns where it stands.
  Vec2 Landmark() {
    const Vec2 place = OpenestPlace();
    const float room = route.DistanceFrom(place) - halfWidth - kKerb - 0.3f;
    const RaceTheme& theme = track.theme;
    if (theme.pond) {
      const Vec2 radii = glm::min(Vec2(room * 1.2f, room * 0.8f), Vec2(2.2f, 1.3f));
      Object& pond = scene.Add("Pond", place).SetOrder(Order::kDecals - 2);
      pond.Add<Shapes>()
          .Ellipse(Vec2(0), radii + kOutline * 2.f, kInk)
          .Ellipse(Vec2(0), radii, Mix(*theme.pond, kInk, 0.25f))
          .Ellipse({0, 0.05f}, radii - 0.1f, *theme.pond);
      Animate(pond.AddChild("Swimmer", {-radii.x / 3, 0}).SetScale(0.7f).Sprite(theme.pondSwimmer), Motion::Swim);
      Animate(pond.AddChild("Floater", {radii.x / 2, radii.y / 4}).Sprite(theme.pondFloater), Motion::Float);
    } else if (!theme.landmark.empty() && room > 0.6f) {
      Object& landmark = scene.Add("Landmark", place).SetOrder(Order::kDecals - 1);
      landmark.SetScale(std::min(1.f, room / 0.9f)).Sprite(theme.landmark);
    }
    return place;
  }

  void Scenery() {
    std::vector<Prop> props;
    const float clear = halfWidth + kKerb + kSceneryClearance;
    const Vec2 landmark = Landmark();
    const float gap = track.theme.sceneryGap * 1.3f;
    for (float y = -kReach.tallest.y; y <= kReach.tallest.y; y += gap * 0.9f) {
      for (float x = -kReach.widest.x; x <= kReach.widest.x; x += gap) {
        const Vec2 place = Vec2(x, y) + RandomLook().InCircle(gap * 0.35f);
        if (!kReach.Contains(place)) continue;
        if (route.DistanceFrom(place) < clear || Distance(place, landmark) < kLandmarkClearance) continue;
        // The open field inside and round the circuit is mostly left open; scenery crowds the rim.
        const bool rim = std::abs(place.x) > 7.6f || std::abs(place.y) > 3.9f;
        if (!rim && !RandomLook().Chance(kInfieldShare)) continue;
        const Motion motion = track.theme.isAfloat ? Motion::Float : rim ? Motion::Still : Motion::Sway;
        props.push_back({RandomLook().Pick(track.theme.scenery), place, motion, RandomLook().Chance(0.5f),
                         RandomLook().Float(0.8f, 1.05f)});
      }
    }
    std::ranges::stable_sort(props, std::greater{}, [](const Prop& prop) { return prop.position.y; });
    AddScenery(scene, props, Order::kDecals - 1);
  }

  void Places(Circuit& circuit) {
    constexpr Vec2 kGrid{1.1f, 0.42f};  // units back from the line, and to the side
    // The front row and the inside lane of a circuit are worth a race, so both are drawn afresh for every one:
    // the bots swap their places on the grid, and every car its lane. A human keeps its seat's place.
    std::array<int, kSeatCount> slots{0, 1, 2, 3}, lanes{0, 1, 2, 3};
    std::vector<int> botSlots;
    for (Seat seat : kSeats) {
      if (Lineup::Current().IsBot(seat)) botSlots.push_back(Index(seat));
    }
    std::vector<int> drawn = botSlots;
    Random().Shuffle(drawn);
    for (std::size_t i = 0; i < botSlots.size(); ++i) slots[botSlots[i]] = drawn[i];
    Random().Shuffle(lanes);
    const float grid = kGrid.y * track.width / 1.9f;  // of a grid place from the middle
    for (Seat seat : kSeats) {
      const int row = slots[Index(seat)] / 2;
      const float side = slots[Index(seat)] % 2 ? -1.f : 1.f;
      const float along = track.finish - kGrid.x * (row + 0.9f);
      const Vec2 direction = route.DirectionAt(along);
      circuit.starts[seat] = route.At(along) + LeftOf(direction) * side * grid;
      circuit.headings[seat] = AngleOf(direction);
    }

    // A human who has not set off stands on the grid, and the lanes on that side would run into its car every lap:
    // past the grid, every lane is squeezed, in the same order, onto the side that no human's place is on.
    bool leftHeld = false, rightHeld = false;
    for (Seat seat : kSeats) {
      if (Lineup::Current().IsBot(seat)) continue;
      (slots[Index(seat)] % 2 ? rightHeld : leftHeld) = true;
    }
    const float outer = halfWidth + kKerb - kWallInset - kGridClearance, inner = kGridClearance * 2 - grid;
    // The side left open, if only one is and it has room.
    const float free = leftHeld == rightHeld || outer <= inner ? 0 : leftHeld ? -1 : 1;
    const float squeezed = (outer - inner) / 2 / (1.5f * kLaneOffset * track.width + kLaneWobble * track.width);
    const float back = kGrid.x * 1.9f + kGridApproach / 2, front = 0.3f;  // units behind and beyond the line
    const auto pastGrid = [&](float at) {
      const float fromLine = route.Wrapped(at - track.finish + route.Length() / 2) - route.Length() / 2;
      if (fromLine < -back) return Clamp01(1 - (-back - fromLine) / kGridApproach);
      if (fromLine > front) return Clamp01(1 - (fromLine - front) / kGridApproach);
      return 1.f;
    };

    const LaneSides sides(route);
    for (Seat seat : kSeats) {
      const float lane = (lanes[Index(seat)] - 1.5f) * kLaneOffset * track.width;
      const int count = static_cast<int>(route.Length() / kNodeSpacing);
      float before = track.finish;
      for (int i = 1; i <= count; ++i) {
        const float at = route.Wrapped(track.finish + i * route.Length() / count);
        // Into a teleport: a node at the very end keeps a bot driving on into it.
        if (!route.IsClosed() && at < before) circuit.nodes[seat].push_back(route.At(route.Length()));
        before = at;
        const float wobble = Random().Float(-kLaneWobble, kLaneWobble) * track.width;
        float offset = lane * sides.At(at) + wobble;
        if (free != 0) offset = std::lerp(offset, free * ((outer + inner) / 2 + offset * squeezed), pastGrid(at));
        circuit.nodes[seat].push_back(route.At(at) + LeftOf(route.DirectionAt(at)) * offset);
      }
    }
  }
};

}  // namespace

Circuit AddCircuit(Scene& scene, const RaceTrack& track) {
  RaceLayers::SetUp();
  CircuitBuilder builder{scene, track};
  Circuit circuit;
  builder.Ground();
  builder.Road();
  builder.Deck();
  builder.Walls();
  builder.Marks();
  builder.Portals(circuit);
  builder.Scenery();
  AddWeather(scene, track.theme.weather, kReach);
  builder.Places(circuit);
  return circuit;
}

}  // namespace tumbrelin
