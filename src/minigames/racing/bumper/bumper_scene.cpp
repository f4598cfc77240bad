#include "minigames/racing/bumper/bumper_scene.h"

#include "core/minigame/object_poller.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/pool_burst.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/racing/bumper/ball_player_script.h"
#include "minigames/racing/bumper/bumper_car_game_controller.h"
#include "minigames/racing/bumper/bumper_light_game_controller.h"
#include "minigames/racing/bumper/bumper_tags.h"
#include "minigames/racing/bumper/light_ball.h"
#include "minigames/racing/bumper/metal_ball_script.h"

namespace tumbrelin {
namespace {

using enum Motion;

// The arena, in units: a square whose corners are cut off, with a goal in the middle of each side.
constexpr float kHalfSide = 4.3f;  // from the middle to the inner face of a wall
constexpr float kMouth = 1.8f;     // half the width of a goal
constexpr float kCorner = 1.15f;   // of each side taken by a cut corner
constexpr float kWallThick = 0.5f;
constexpr float kGoalDepth = 1.0f;  // of the net behind the goal line
constexpr float kGoalInset = 0.3f;  // behind the goal line, where a ball counts as in
constexpr float kBarrierThick = 0.3f;

// The cars.
constexpr float kCarRadius = 0.62f;      // units
constexpr float kRailInset = 0.78f;      // units from the goal line to a car's middle
constexpr float kRailHalfLength = 1.3f;  // units either way
constexpr float kHumanSpeed = 4.4f;      // units a second
constexpr float kBotSpeed = 4.2f;        // units a second, at best
// Units either way from the middle of its car where a bot means to meet a ball, drawn for each ball: a bot that
// met every ball square would send it back the way it came, and the same shots would decide round after round.
constexpr float kBotAim = 0.5f;
constexpr float kDriverScale = 0.5f;

// The balls.
constexpr float kBallRadius = 0.24f;   // units
constexpr float kBallInterval = 2.3f;  // seconds from one ball to the next, at least
constexpr float kFirstBall = 1.5f;     // seconds already counted towards the first
constexpr int kMostBalls = 4;
// Four in play and those fading in the nets: a ball comes at most every 2.3 s and fades for 2.5 s, so no more than
// six are ever out of the pool at once.
constexpr int kBallRing = 8;
constexpr float kFadeTime = 2.5f;  // seconds
constexpr float kScoredDrag = 6;
constexpr float kMaxBallSpeed = 10.5f;  // units a second
constexpr float kWallScatter = 6;       // degrees
constexpr float kLauncherInset = 0.5f;  // units in from a cut corner
// Two launchers in each cut corner, a little apart along it, each turned off the diagonal towards one of the far
// sides, so that no ball comes straight at the opposite corner to bounce between the two for ever. Every corner is
// turned alike, so that each goal gets the same first shots as the others.
constexpr float kLaunchTurn = 16;         // degrees
constexpr float kLauncherSpread = 0.32f;  // units either side of a corner's middle
constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// The view is a little deeper than most, to take the goals at the top and the bottom.
constexpr float kViewHalfHeight = 6.2f;  // units
// The end-round offer stands in the fairground left of the arena, where no ball or car goes, clear of Green's goal
// below it; in design pixels from the screen's left edge.
constexpr Vec2 kOfferAt{215, 0}, kOfferSize{400, 116};

constexpr int kLives = 5;
// A bot sees a metal ball only when it is close to its goal, and so lets one by now and then.
constexpr float kCarSight = 2.5f;     // units
constexpr float kMetalSpeed = 4.6f;   // units a second at launch
constexpr float kMetalLaunch = 1.5f;  // seconds passing through the other balls
constexpr float kSlowSpeed = 5;       // units a second
constexpr float kMetalKick = 1.5f;

constexpr int kWinningScore = 5;
constexpr float kLightSight = 3.5f;  // units
constexpr float kLightSpeed = 6.5f;
constexpr float kLightLaunch = 1;
constexpr float kLightKick = 1.1f;

constexpr Vec2 kRowIcon{46, 44};  // pixels

constexpr int kBurstPool = 8;
constexpr int kSparklePool = 16;

/// A seat's side of the arena: the way from its goal towards the middle.
constexpr PerSeat<Vec2> kInwards{{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}};

/// What differs between the two places.
struct Place {
  std::string_view ground, arena;
  std::span<const Prop> props;
  float botSight;  // units from the middle of its goal, in which a bot sees the balls
};

// The scenery keeps to bands, so that no window from 4:3 to 21:9 shows a prop cut by its edge: what every window
// shows, within 11 units either side and 6.2 up and down; the strips above and below it, to 8.2, that only the
// tallest windows show; and the strips beside it, out to 14.4, that only the widest show. Strings of flags and lights
// run on past the edges.
constexpr float kTopRow = 6.35f, kBottomRow = -8.1f;  // where props in the top and bottom strips stand
constexpr float kStripScale = 0.8f;                   // what fits the strips' 2 units

constexpr Prop kFair[] = {
    {"bumper/tree", {-9.9f, kTopRow}, Sway, false, kStripScale},
    {"bumper/tree", {-6.5f, kTopRow + 0.1f}, Sway, true, kStripScale},
    {"bumper/balloons", {-3.5f, kTopRow + 0.2f}, Sway, false, kStripScale},
    {"bumper/tree", {3.6f, kTopRow + 0.1f}, Sway, true, kStripScale},
    {"bumper/tree", {6.9f, kTopRow}, Sway, false, kStripScale},
    {"bumper/tree", {10.0f, kTopRow + 0.05f}, Sway, true, kStripScale},
    {"bumper/tent", {-8.6f, 3.6f}},
    {"bumper/tent", {8.7f, 3.7f}, Still, true},
    {"bumper/tree", {-13.2f, 3.2f}, Sway},
    {"bumper/tree", {13.3f, -0.8f}, Sway, true},
    {"bumper/ferris", {-8.9f, -0.9f}},
    {"bumper/booth", {8.8f, 0.2f}},
    {"bumper/balloons", {-12.4f, -2.6f}, Sway},
    {"bumper/balloons", {12.6f, 3.6f}, Sway, true},
    {"bumper/bunting", {-9.6f, -7.0f}},
    {"bumper/bunting", {9.6f, -7.1f}, Still, true},
    {"bumper/crowd", {-8.6f, -6.0f}, Float},
    {"bumper/crowd", {8.6f, -6.0f}, Float, true},
    {"bumper/tree", {-13.4f, -5.9f}, Sway},
    {"bumper/tree", {13.2f, -5.8f}, Sway, true},
    {"bumper/balloons", {-3.6f, kBottomRow}, Sway, false, kStripScale},
    {"bumper/balloons", {3.9f, kBottomRow}, Sway, true, kStripScale},
};

constexpr Prop kNight[] = {
    {"bumper/palm", {-9.4f, kTopRow}, Sway, false, 0.72f},
    {"bumper/palm", {9.8f, kTopRow}, Sway, true, 0.72f},
    {"bumper/neon_star", {-3.6f, 7.6f}, Spin},
    {"bumper/neon_star", {3.8f, 7.5f}, Spin},
    {"bumper/neon_star", {-6.5f, 6.85f}, Spin},
    {"bumper/neon_star", {6.6f, 6.9f}, Spin},
    {"bumper/neon_arch", {-8.7f, 3.3f}},
    {"bumper/neon_arch", {8.7f, 3.3f}, Still, true},
    {"bumper/speaker", {-8.8f, -0.8f}, Float},
    {"bumper/speaker", {8.8f, -0.4f}, Float, true},
    {"bumper/neon_star", {-12.6f, 1.2f}, Spin},
    {"bumper/neon_star", {12.7f, -2.1f}, Spin},
    {"bumper/palm", {-13.2f, -4.2f}, Sway},
    {"bumper/palm", {13.2f, 2.9f}, Sway, true},
    {"bumper/string_lights", {-9.6f, -6.9f}},
    {"bumper/string_lights", {9.6f, -7.0f}, Still, true},
    {"bumper/speaker", {-4.2f, kBottomRow}, Float},
    {"bumper/speaker", {4.4f, kBottomRow}, Float, true},
    {"bumper/neon_star", {-8.6f, -4.6f}, Spin},
    {"bumper/neon_star", {8.9f, -4.8f}, Spin},
};

/// A solid piece of the arena's wall between two points on its inner face; `out` points away from the play.
void AddWall(Object& parent, Vec2 from, Vec2 to, Vec2 out, float thick = kWallThick) {
  const Vec2 along = to - from;
  Object& wall = parent.AddChild("Wall", (from + to) / 2.f + out * (thick / 2));
  wall.SetLayer(BumperTags::kWalls).SetRotation(AngleOf(along)).Box({Length(along) + thick, thick});
}

void AddArenaWalls(Scene& scene) {
  Object& walls = scene.Add("Walls");
  const float h = kHalfSide, c = kCorner;
  for (Seat seat : kSeats) {
    const Vec2 in = kInwards[seat], side = Vec2(-in.y, in.x), line = -in * h;
    // Both sides of the mouth, and the net behind it.
    AddWall(walls, line + side * kMouth, line + side * (h - c), -in);
    AddWall(walls, line - side * kMouth, line - side * (h - c), -in);
    const Vec2 back = line - in * kGoalDepth;
    AddWall(walls, back - side * kMouth, back + side * kMouth, -in);
    AddWall(walls, line + side * kMouth, back + side * kMouth, side);
    AddWall(walls, line - side * kMouth, back - side * kMouth, -side);
  }
  for (Vec2 corner : kCorners) {
    const Vec2 a{corner.x * (h - c), corner.y * h}, b{corner.x * h, corner.y * (h - c)};
    AddWall(walls, a, b, Normalized(corner));
  }
}

/// A seat's goal: the area in the net, its markings and the barrier that closes it.
void AddGoal(Scene& scene, Seat seat, BumperArena& arena) {
  const Vec2 in = kInwards[seat], line = -in * kHalfSide;
  const float turn = AngleOf(in) - 90;  // the goal's pictures are drawn for a goal at the bottom
  Object& goal = scene.Add(std::string(BumperTags::kGoalOf[seat]), line - in * (kGoalInset + kGoalDepth / 2));
  goal.SetTag(BumperTags::kGoalOf[seat]).SetLayer(BumperTags::kGoals).SetRotation(turn);
  goal.BoxTrigger({2 * kMouth, kGoalDepth - kGoalInset});

  Object& marks = scene.Add("PlayerLine" + NameOf(seat), line).SetRotation(turn).SetOrder(Order::kGround + 3);
  marks.Add<SpriteRenderer>("bumper/goal_mark").Paint = ColorOf(seat);
  arena.PlayerLines[BumperArena::LineOf(seat)] = marks;

  Object& barrier = scene.Add("WallLine" + NameOf(seat), line - in * (kBarrierThick / 2)).SetRotation(turn);
  barrier.SetActive(false).SetLayer(BumperTags::kWalls).SetOrder(Order::kItems).Box({2 * kMouth, kBarrierThick});
  barrier.AddChild("Picture").Sprite("bumper/barrier");
  arena.WallLines[seat] = barrier;
}

void AddLaunchers(Scene& scene, BallFeed& feed, float firstBall) {
  feed.Interval = kBallInterval;
  feed.MostBalls = kMostBalls;
  feed.FirstBall = firstBall;
  for (const Vec2& corner : kCorners) {
    const Vec2 out = Normalized(corner), along{-out.y, out.x};
    const Vec2 mid = corner * (kHalfSide - kCorner / 2) - out * kLauncherInset;
    for (int tube = 0; tube < 2; ++tube) {
      // The tube turned towards a side stands on the other half of the corner, so that the two paths cross.
      const float offset = tube == 0 ? kLaunchTurn : -kLaunchTurn;
      const Vec2 at = mid - along * (offset > 0 ? kLauncherSpread : -kLauncherSpread);
      Object& launcher = scene.Add("BallTransform", at).SetRotation(AngleOf(-corner) + offset - 90);
      launcher.AddChild("Picture").SetUpright().Sprite("bumper/launcher", Order::kItems);
      Object& lamp = launcher.AddChild("IronLight").SetUpright().SetActive(false);
      lamp.Sprite("bumper/lamp", Order::kItems + 1);
      feed.BallTransform.push_back(launcher);
      feed.IronLight.push_back(lamp);
    }
  }
}

BallPlayerscript& BuildCar(Scene& scene, Object& car, Seat seat, const RoundController& controller,
                           const Place& place) {
  car.SetLayer(BumperTags::kBumpers).With<Body>(BodySettings{.type = BodyType::Kinematic}).Circle(kCarRadius);
  BallPlayerscript& player = car.Add<BallPlayerscript>();
  // The kit marks a bot's player only once it is built, so the seating says which this car is.
  const bool bot = controller.Seating().IsBot(seat);
  player.Speed = bot ? kBotSpeed : kHumanSpeed;
  player.RailHalfLength = kRailHalfLength;

  Object& look = car.AddChild("Look").SetUpright();
  look.AddChild("Shadow", {0, -0.32f}).Sprite("bumper/car_shadow", Order::kShadows);
  Object& body = look.AddChild("Car");
  body.AddChild("Back").SetOrder(Order::kActors - 1).Add<SpriteRenderer>("bumper/car_back").Paint = ColorOf(seat);
  AddSeatFigure(body, seat, {0, -0.1f}, kDriverScale);
  body.AddChild("Front").SetOrder(Order::kActors + 1).Add<SpriteRenderer>("bumper/car").Paint = ColorOf(seat);
  body.AddChild("Pole", {0.28f, 0.2f}).SetOrder(Order::kActors - 2).Sprite("bumper/pole");
  player.CarObject = body;

  // The bot watches the balls nearest its goal.
  player.GoalDistance = kRailInset;
  player.Aim = kBotAim;
  if (bot) {
    tumbrelin::Sense& sense = scene.Add("CheckTarget" + NameOf(seat)).Add<tumbrelin::Sense>();
    sense.checkRadius = place.botSight;
    sense.CheckLayers = MaskOf(BumperTags::kLive, BumperTags::kLaunched);
    player.Sense = sense;
  }
  return player;
}

void SetUpLayers() {
  using namespace BumperTags;
  Physics::SetLayersCollide(kLaunched, kLaunched, false);
  Physics::SetLayersCollide(kLaunched, kLive, false);
  Physics::SetLayersCollide(kWalls, kWalls, false);
  Physics::SetLayersCollide(kWalls, kBumpers, false);
  Physics::SetLayersCollide(kBumpers, kBumpers, false);
  for (int layer = 0; layer < 32; ++layer) {
    if (layer != kWalls && layer != kGoals) Physics::SetLayersCollide(kScored, layer, false);
  }
}

void BuildBall(Object& ball, BouncingBall& script, std::string_view picture) {
  ball.With<Body>(BodySettings{.freezeRotation = true, .fast = true});
  ball.Circle(kBallRadius);
  ball.Require<Collider>().SetBounciness(1).SetFriction(0);
  ball.AddChild("Shadow", {0.05f, -0.2f}).SetUpright().Sprite("bumper/ball_shadow", Order::kShadows);
  ball.AddChild("Picture").SetUpright().Sprite(picture, Order::kItems + 10);
  script.MaxSpeed = kMaxBallSpeed;
  script.FadeTime = kFadeTime;
  script.ScoredDrag = kScoredDrag;
  script.WallScatter = kWallScatter;
}

void BuildMetalBall(Object& ball) {
  MetalBallScript& script = ball.Add<MetalBallScript>();
  script.Speed = kMetalSpeed;
  script.LaunchTime = kMetalLaunch;
  script.SlowSpeed = kSlowSpeed;
  script.Kick = kMetalKick;
  BuildBall(ball, script, "bumper/metal_ball");
  ball.With<Trail>(TrailStyle{.time = 0.12f, .width = 0.3f, .colors = {kWhite.WithAlpha(0.35f), kClear}});
}

void BuildLightBall(Object& ball) {
  ball.SetTag(BumperTags::kRoad);
  LightBall& script = ball.Add<LightBall>();
  script.Speed = kLightSpeed;
  script.LaunchTime = kLightLaunch;
  script.Kick = kLightKick;
  BuildBall(ball, script, "bumper/light_ball");
  script.MySprite = ball.At("Picture").Require<SpriteRenderer>();
  for (std::string_view glow : {"bumper/halo", "bumper/glow", "bumper/glow_wide"}) {
    Object& sprite = ball.AddChild("Glow").SetUpright().SetOrder(Order::kItems + 9);
    script.Sprites.push_back(sprite.Add<SpriteRenderer>(glow));
  }
  ball.With<Trail>(TrailStyle{.time = 0.2f, .width = 0.34f, .colors = {kWhite.WithAlpha(0.5f), kClear}});
}

void AddPools(Scene& scene, const Builder& ball) {
  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools.push_back({std::string(BumperTags::kBall), ball, kBallRing});
  pool.pools.push_back({std::string(BumperTags::kExplosion), PoolBurstOf([](Vec2 at) {
                          Effects::Explosion(at, 1.3f);
                          Effects::Shards(at, {Color::Hex(0xd8dde8), Color::Hex(0x8a93a8), Color::Hex(0xffd23f)});
                          PlaySound("fx/explosion", 0.9f);
                          PlaySound("round/out", 0.6f);
                        }),
                        kBurstPool});
  pool.pools.push_back({std::string(BumperTags::kSparkles),
                        PoolBurstOf([](Vec2 at) { Effects::Sparkle(at, Color::Hex(0xfff3a0)); }), kSparklePool});
}

/// All that both rounds share: the place, the arena, the cars and the rows beside the controls.
template <class Controller>
Controller& BuildArena(Scene& scene, const Place& place, RoundSetup setup, const Builder& ball, float firstBall,
                       std::string_view rowIcon) {
  RoundKit kit(scene, std::move(setup));
  Controller& controller = kit.template AddController<Controller>();
  BumperArena& arena = controller.Arena;
  SetUpLayers();
  AddPools(scene, ball);

  scene.Add("Ground").SetOrder(Order::kBackdrop).With<TiledSprite>(place.ground);
  scene.Add("Arena").Sprite(place.arena, Order::kGround);
  AddScenery(scene, place.props, Order::kGround + 1);
  AddArenaWalls(scene);
  for (Seat seat : kSeats) AddGoal(scene, seat, arena);
  AddLaunchers(scene, arena.Feed, firstBall);

  PerSeat<Vec2> places;
  PerSeat<float> headings;
  for (Seat seat : kSeats) {
    places[seat] = -kInwards[seat] * (kHalfSide - kRailInset);
    headings[seat] = AngleOf(kInwards[seat]) - 90;
  }
  kit.AddPlayers({places, headings, 1.2f},
                 [&](Object& car, Seat seat) -> SeatPlayer& { return BuildCar(scene, car, seat, controller, place); });

  PerSeat<Ref<Object>> rows, goals, lines, walls;
  for (Seat seat : kSeats) {
    arena.Counts[seat] = AddSeatRow(kit.Hud(), seat, "Counts", kLives, rowIcon, kRowIcon);
    rows[seat] = arena.Counts[seat].Plate;
    kit.ShowWithSeat(seat, *rows[seat]);
    goals[seat] = scene.Find(BumperTags::kGoalOf[seat]);
    lines[seat] = arena.PlayerLines[BumperArena::LineOf(seat)];
    walls[seat] = arena.WallLines[seat];
  }
  kit.SwitchWithSeats(rows);
  for (const auto* group : {&goals, &lines, &walls}) kit.SwitchWithSeats(*group, {.useRotation = true});
  return controller;
}

void BuildBumperCar(Scene& scene) {
  const Place fair{"bumper/grass", "bumper/arena_fair", kFair, kCarSight};
  auto& controller = BuildArena<BumperCarGameController>(scene, fair,
                                                         {.game = "bumper",
                                                          .controls = Controls::Button,
                                                          .buttonIcon = "bumper/turn",
                                                          .goal = "bumper.goal",
                                                          .music = "showdown",
                                                          .ambience = "bumper/fair",
                                                          .halfHeight = kViewHalfHeight,
                                                          .endRoundOffer = {kOfferAt, kOfferSize, Anchor::kLeft}},
                                                         BuildMetalBall, kFirstBall, "bumper/heart");
  controller.Lives = kLives;
}

void BuildBumperLight(Scene& scene) {
  const Place night{"bumper/night", "bumper/arena_night", kNight, kLightSight};
  auto& controller = BuildArena<BumperLightGameController>(scene, night,
                                                           {.game = "bumper",
                                                            .controls = Controls::Button,
                                                            .buttonIcon = "bumper/turn",
                                                            .goal = "bumper.goal2",
                                                            .music = "candy",
                                                            .ambience = "bumper/hall",
                                                            .halfHeight = kViewHalfHeight,
                                                            .endRoundOffer = {kOfferAt, kOfferSize, Anchor::kLeft}},
                                                           BuildLightBall, kFirstBall, "bumper/star");
  controller.WinningScore = kWinningScore;
  for (Seat seat : kSeats) {
    // Empty slots under the stars still to be won.
    const SeatRow& row = controller.Arena.Counts[seat];
    for (const Ref<Object>& star : row.Icons) {
      AddImage(*row.Plate, "Slot", {star->LocalPosition(), kRowIcon}, "bumper/star_slot").Self().SetSiblingIndex(0);
    }
  }
}

}  // namespace

std::vector<SceneEntry> BumperScenes() { return {{"Bumpercar", BuildBumperCar}, {"Bumpercar2", BuildBumperLight}}; }

}  // namespace tumbrelin
