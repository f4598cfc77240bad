/*
 * Builds both boat races from one recipe, BuildRace, fed with a different Place for each. The
 * controller and the finish come first, because every boat is handed both: it measures its
 * distance to the one and writes it to the other. A stroke then runs through clip names: the
 * player restarts the clip on the boat's Look, and that clip restarts the rower's own. Water,
 * banks and scenery dress the course, while the edge boxes and the finish trigger bound it.
 */
#include "minigames/racing/boat/boat_scene.h"

#include <span>

#include "core/minigame/scrolling_water.h"
#include "core/session/palette.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/racing/boat/boat_game_controller.h"
#include "minigames/racing/boat/boat_player.h"
#include "minigames/racing/boat/boat_tags.h"

namespace tumbrelin {
namespace {

// The course, in units.
constexpr float kStartX = -5.6f, kFinishX = 7.0f;
/// The lanes from the top, by seat: the seats at the top of the screen row in the top lanes.
constexpr PerSeat<float> kLanes{-2.55f, 0.85f, -0.85f, 2.55f};
// The step between neighbouring kLanes; the ropes and edges in AddLanes are written out to match
// it, so a new height means changing all of them.
constexpr float kLaneHeight = 1.7f;

// The boats.
constexpr float kStroke = 1.05f;    // units a second added by a stroke
// Bots pause 0.76 seconds on average, gaining about 1.3 / 0.76 = 1.7 units a second each second; a
// human at the shortest gap gains 1.05 / 0.51, about 2.1.
constexpr float kBotStroke = 1.3f;  // a bot rows less often than a keen human can, but harder
constexpr float kWaterDrag = 1.5f;  // of the boat's speed, each second
constexpr Vec2 kHull{1.5f, 0.45f};
constexpr float kRowerScale = 0.9f;
// Just under BoatPlayer::kStrokeGap, 0.51, so a sweep is over before the next stroke can restart
// it.
constexpr float kStrokeTime = 0.5f;  // seconds of the oars' sweep

using enum Motion;

// Owns no text or props: the views and the span point at literals and constant arrays, and
// anything built at run time would have to outlive the Place.
struct Place {
  std::string_view water;
  Vec2 flow;  // tiles a second
  std::string_view topBank, bottomBank;
  std::string_view beyond;  ///< Beyond the banks, in a tall window.
  std::span<const Prop> props;
  std::string_view music, ambience;
  std::string_view goal;
};

// Props in both places stand at least 3.85 from the middle line, outside the edges at 3.4, and so
// off the boats' water.
constexpr Prop kPark[] = {
    {"hammer/tree", {-9.6f, 4.6f}, Sway},        {"hammer/tree", {-5.4f, 5.1f}, Sway, true},
    {"hammer/tree", {0.6f, 5.0f}, Sway},         {"hammer/tree", {6.1f, 4.8f}, Sway, true},
    {"hammer/tree", {10.4f, 4.7f}, Sway},        {"boat/fans", {-2.6f, 4.25f}, Sway},
    {"boat/fans", {3.4f, 4.25f}, Sway, true},    {"boat/reeds", {-8.0f, -3.85f}, Sway},
    {"boat/reeds", {-1.5f, -3.9f}, Sway, true},  {"boat/reeds", {4.5f, -3.85f}, Sway},
    {"hammer/bush", {-10.6f, -4.6f}, Sway},      {"hammer/bush", {9.4f, -4.7f}, Sway, true},
    {"hammer/bush", {-4.4f, -4.8f}, Sway, true}, {"hammer/bush", {7.2f, -4.85f}, Sway},
};

constexpr Prop kCanal[] = {
    {"boat/house", {-9.2f, 4.7f}},
    {"boat/house", {-4.9f, 4.8f}, Still, true},
    {"boat/house", {0.1f, 4.75f}},
    {"boat/house", {5.0f, 4.8f}, Still, true},
    {"boat/house", {9.6f, 4.7f}},
    {"boat/lamp", {-7.0f, 3.95f}},
    {"boat/lamp", {-2.4f, 3.95f}},
    {"boat/lamp", {2.6f, 3.95f}},
    {"boat/lamp", {7.4f, 3.95f}},
    {"boat/fans", {-1.2f, -4.05f}, Sway},
    {"boat/fans", {4.6f, -4.05f}, Sway, true},
    {"boat/lamp", {-6.0f, -4.3f}},
    {"boat/lamp", {1.6f, -4.3f}},
    {"boat/lamp", {8.9f, -4.3f}},
};

const Place kPlaces[] = {
    {"boat/water",
     {0.03f, 0},
     "boat/bank_park_top",
     "boat/bank_park_bottom",
     "chicken/grass",
     kPark,
     "voyage",
     "ambient/pond",
     "boat.goal"},
    {"boat/water_dusk",
     {0.03f, 0},
     "boat/quay_top",
     "boat/quay_bottom",
     "bank/pavement",
     kCanal,
     "voyage",
     "ambient/night",
     "boat.goal"},
};

/// The oar dips at the front, sweeps back through the water and comes up to go forward again; the hull surges and the
/// rower pulls.
Clip StrokeClip(Ref<Figure> rower) {
  // Each track ends on the value it began with, so a finished stroke leaves oar and hull ready for
  // the next without a jump. The names must be those of the children BuildBoat puts under Look.
  return Clip("BoatPlayerAnimation", kStrokeTime)
      .Rotation("Oar", {{0, 35}, {0.06f, 40}, {0.3f, -45, Ease::InOutQuad}, {kStrokeTime, 35, Ease::InOutSine}})
      .Y("Oar", {{0, 0.04f}, {0.06f, -0.04f}, {0.3f, -0.04f}, {0.36f, 0.05f}, {kStrokeTime, 0.04f}})
      .Y("Hull", {{0, 0}, {0.15f, -0.03f}, {0.3f, 0.04f}, {kStrokeTime, 0}})
      .At(0, [rower](Object&) { rower->Anim().Restart("Row"); });
}

void HoldOars(Figure& figure) {
  using namespace Rig;
  Animator& look = figure.Anim();
  // Keyed to StrokeClip: the arms and hips finish the pull at 0.3 seconds, just as the oar reaches
  // -45 degrees.
  look.Add(FigureClips::WithFace("Row", kStrokeTime, Face::Fierce)
               .Then(FigureClips::kIdle)
               .Rotation(kHips, {{0, 8}, {0.3f, -14}, {kStrokeTime, 8}})
               .Rotation(kFrontArm, {{0, 95}, {0.3f, 55}, {kStrokeTime, 95}})
               .Rotation(kBackArm, {{0, 90}, {0.3f, 50}, {kStrokeTime, 90}}));
}

BoatPlayer& BuildBoat(Object& boat, Seat seat, Object& finishLine, BoatGameController& controller) {
  boat.With<Body>(BodySettings{.drag = kWaterDrag, .freezeRotation = true}).Box(kHull);
  BoatPlayer& player = boat.Add<BoatPlayer>();
  player.Speed = controller.Seating().IsBot(seat) ? kBotStroke : kStroke;
  player.FinishLine = finishLine;
  player.Controller = controller;

  // The pictures hang under Look, apart from the body, so the animated bobbing does not shift the
  // hull's box.
  Object& look = boat.AddChild("Look").SetUpright();
  look.AddChild("Wake", {-0.9f, -0.1f}).SetOrder(Order::kShadows).Sprite("boat/wake");
  Animate(look.At("Wake"), Float);
  Object& rowerAt = look.AddChild("Seat", {-0.05f, -0.05f});
  Figure& rower = AddSeatFigure(rowerAt, seat, Vec2(0), kRowerScale);
  HoldOars(rower);
  player.Rower = rower;
  look.AddChild("Oar", {0.08f, 0.28f}).SetOrder(Order::kActors + 1).Sprite("boat/oar");
  Object& hull = look.AddChild("Hull").SetOrder(Order::kActors + 2);
  hull.Add<SpriteRenderer>("boat/hull").Paint = ColorOf(seat);
  Animator& anim = look.Add<Animator>();
  anim.Add(StrokeClip(rower));
  player.Anim = anim;
  return player;
}

void AddLanes(Scene& scene) {
  // Halfway between lanes, as 1.7 is between 0.85 and 2.55. The ropes are pictures without a box,
  // so a boat can cross them.
  for (float y : {-1.7f, 0.0f, 1.7f}) {
    Object& rope = scene.Add("LaneRope", {0, y}).SetOrder(Order::kGround + 2);
    rope.With<TiledSprite>("boat/rope", Vec2(26, 0.3f));
  }
  for (float y : {-3.4f, 3.4f}) {
    scene.Add("Edge", {0, y}).Box({40, 0.4f});
  }
  Object& start = scene.Add("StartLine", {kStartX - 1.0f, 0}).SetOrder(Order::kGround + 3);
  start.Sprite("boat/start_line");
}

void AddFinish(Scene& scene, Object*& finishLine) {
  Object& finish = scene.Add("Finish", {kFinishX, 0}).SetTag(std::string(BoatTags::kFinish));
  // Reaches 0.2 in front of its centre, and a hull 0.75 before its own, so the winner arrives with
  // about 0.95 still to go, not 0.
  finish.BoxTrigger({0.4f, 4 * kLaneHeight});
  finish.AddChild("Line").SetOrder(Order::kGround + 3).Sprite("boat/finish_line");
  finish.AddChild("Banner", {0, 3.55f}).SetOrder(Order::kCanopy).Sprite("boat/banner");
  Animate(finish.At("Banner"), Sway);
  finishLine = &finish;
}

void BuildRace(Scene& scene, const Place& place) {
  {
    RoundKit kit(scene, {.game = "boat",
                         .controls = Controls::Button,
                         .buttonIcon = "boat/paddle",
                         .goal = std::string(place.goal),
                         .music = std::string(place.music),
                         .ambience = std::string(place.ambience)});
    BoatGameController& controller = kit.AddController<BoatGameController>();
    Object* finishLine = nullptr;
    // Must run before AddPlayers, whose callback dereferences finishLine, null until here.
    AddFinish(scene, finishLine);

    PerSeat<Vec2> starts;
    // Every seat starts with the same 7.0 + 5.6 = 12.6 units to go.
    for (Seat seat : kSeats) starts[seat] = {kStartX, kLanes[seat]};
    kit.AddPlayers({starts, PerSeat<float>{}, 1.9f}, [&](Object& boat, Seat seat) -> SeatPlayer& {
      return BuildBoat(boat, seat, *finishLine, controller);
    });

    scene.Add("Water").SetOrder(Order::kBackdrop).With<TiledSprite>(place.water).With<Water2DScript>(place.flow);
    for (const auto& [name, picture, y] :
         {std::tuple{"TopBank", place.topBank, 4.3f}, std::tuple{"BottomBank", place.bottomBank, -4.45f}}) {
      TiledSprite& bank =
          scene.Add(name, {0, y}).SetOrder(Order::kGround + 1).Add<TiledSprite>(picture, Vec2(26, 1.9f));
      bank.Offset = {0, 0.5f};  // a whole tile from top to bottom
    }
    for (float side : {1.f, -1.f}) {
      // Spans 5.1 to 9.3 from the middle, tucking under the banks, whose outer edges lie at 5.25
      // and 5.4, so no gap shows.
      scene.Add("Beyond", {0, side * 7.2f}).SetOrder(Order::kGround).With<TiledSprite>(place.beyond, Vec2(26, 4.2f));
    }
    AddLanes(scene);
    AddScenery(scene, place.props, Order::kGround + 4);
  }
}

}  // namespace

std::vector<SceneEntry> BoatScenes() {
  return {{"BoatGame", [](Scene& scene) { BuildRace(scene, kPlaces[0]); }},
          {"BoatGame2", [](Scene& scene) { BuildRace(scene, kPlaces[1]); }}};
}

}  // namespace tumbrelin
