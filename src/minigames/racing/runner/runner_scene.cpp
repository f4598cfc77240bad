/*
 * Builds the runner's scenes from rows of text. RunnerScenes makes one entry for each course, and
 * when such a scene is built BuildCourse sets up the round, the camera's rig, the runners, both
 * sides of the corridor, the deadly edges and the drifting background. On the way it hands the
 * controller what the scroll needs: the rig, its speed and end, and the layers. What an obstacle
 * means to a runner or a bot is told by its tag and layer, so a new kind needs the right pair of
 * them as well as a picture.
 */
#include "minigames/racing/runner/runner_scene.h"

#include <array>
#include <string_view>

#include "core/session/palette.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/racing/runner/player_script.h"
#include "minigames/racing/runner/run_game_controller.h"
#include "minigames/racing/runner/runner_tags.h"

namespace tumbrelin {
namespace {

using namespace RunnerTags;

// The course, in units. Each letter of a course's rows is a column: "=" ground, "_" none, "W" a wall on the ground,
// "^" spikes, "s" a saw, "b" a boost pad.
constexpr float kColumn = 2;
// Column i spans x from -8 + 2i to -6 + 2i, so column 7 has its middle at x = 7.
constexpr float kFirstColumn = -8;
constexpr float kSurface = 2.9f;  // from the middle to the floor's top and the ceiling's underside
constexpr float kThickness = 4;   // out past the edge of the tallest window
constexpr float kWallHeight = 1.35f;
constexpr float kSpikeHeight = 0.55f;
constexpr float kSawRadius = 0.75f;
constexpr float kSawTurn = -360;  // degrees a second
// With indices 0 to 3 the places are -5.2, -4.9, -4.6 and -4.3.
constexpr float kStartX = -5.2f, kStartApart = 0.3f;
constexpr float kCameraSpeed = 4.5f;  // units a second
constexpr float kCameraPastFinish = 3;
constexpr float kFigureScale = 0.9f;
constexpr float kFigureRadius = 0.3f;
constexpr float kGravity = 9.81f;
// The strips there are 1 high and cover 6 to 7, while the ground reaches from 2.9 to 6.9, so a
// figure gets to them only through a gap or past an end of the course.
constexpr float kDeadlyBeyond = 6.5f;  // units above and below the middle
// How far ahead a bot foresees its run, and in what steps, in seconds.
constexpr float kForesight = 1.2f;
constexpr float kForesightStep = 1.f / 30;

struct Course {
  std::string_view scene, theme;
  std::array<std::string_view, 2> props;  ///< What stands along the way behind the course, one or the other.
  std::string_view ceiling, floor;
  std::string_view music, ambience;
};

// Filled in by position, the ceiling's row before the floor's. Both rows of a course have the same
// length, and a new course must keep to that, since the finish is placed from the floor's row
// alone. Each row opens with at least seven plain columns, which leaves the corridor clear from x
// = -8 to 6.
constexpr Course kCourses[] = {
    {"SampleScene",
     "meadow",
     {"hammer/tree", "hammer/bush"},
     "==============s=====^==s======b===^==W=====b===^========",
     "=======b===W=====W========W=============^=========^=====",
     "race",
     "ambient/meadow"},
    {"RunMap2",
     "desert",
     {"west/cactus", "west/wheel"},
     "=======^=====W=^==s=====^==^^========W=====b===s============",
     "==========^==========W========b===s=====^^========b===^=====",
     "race",
     "ambient/desert"},
    {"RunMap3",
     "ice",
     {"avalanche/pine", "avalanche/snowman"},
     "=======b===s========b===W============b===^^=s=====^^=====^======",
     "==============s===^========b===s==^^===========s======W=========",
     "race",
     "ambient/snow"},
    {"RunMap4",
     "night",
     {"bank/tower", "bank/lamp"},
     "=======^^===============b===s=======^^=^========s=======b===^^====",
     "=========b===b===b===s=========s=s=======b===s=====^^^^===========",
     "race",
     "ambient/night"},
};

// For example "runner/meadow_ground". Each theme needs its own ground, wall, sky, far and near;
// spikes, saws, pads and the finish look the same on every course.
std::string Art(std::string_view theme, std::string_view name) {
  return "runner/" + std::string(theme) + "_" + std::string(name);
}

/// One side of the course: `down` is -1 for the floor and 1 for the ceiling.
void AddSide(Scene& scene, const Course& course, std::string_view row, float down) {
  const float surface = down * kSurface;
  const float inward = -down;  // from the surface into the corridor
  std::size_t start = 0;
  // The index runs one past the end, to close the last stretch too. Any letter but "_" counts as
  // ground, so obstacles have ground under them: "==W_==" gives one block from x = -8 to -2 and
  // another from 0 to 4.
  for (std::size_t i = 0; i <= row.size(); ++i) {
    if (i < row.size() && row[i] != '_') continue;
    if (i > start && row[start] != '_') {
      const float from = kFirstColumn + kColumn * static_cast<float>(start);
      const float width = kColumn * static_cast<float>(i - start);
      // The thickness goes away from the corridor: the floor's middle is at y = -4.9, so it fills
      // -6.9 to -2.9.
      Object& block = scene.Add("Ground", {from + width / 2, surface - inward * kThickness / 2});
      block.SetTag(std::string(kGround)).SetOrder(Order::kGround + 2).Box({width, kThickness});
      // The look is a child, so that mirroring it for the ceiling leaves the collider as it is.
      Object& look = block.AddChild("Look").SetScale({1, down < 0 ? 1.f : -1.f});
      look.Add<TiledSprite>(Art(course.theme, "ground"), Vec2(width, kThickness)).Offset = {0, 0.5f};
    }
    start = i + 1;
  }
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Vec2 at{kFirstColumn + kColumn * (static_cast<float>(i) + 0.5f), surface};
    const Vec2 turned{1, down < 0 ? 1.f : -1.f};
    switch (row[i]) {
      case 'W': {
        // A wall has the ground's tag, not a deadly one: its danger is to hold a runner up until
        // the strip behind the camera arrives.
        Object& wall = scene.Add("Wall", at + Vec2(0, inward * kWallHeight / 2)).SetTag(std::string(kGround));
        wall.SetOrder(Order::kGround + 3).Box({1.0f, kWallHeight});
        wall.AddChild("Look").SetScale(turned).Sprite(Art(course.theme, "wall"));
        break;
      }
      case '^': {
        Object& spikes = scene.Add("Spikes", at + Vec2(0, inward * kSpikeHeight / 2)).SetTag(std::string(kTrack1));
        // Smaller than the column, to forgive a near miss: 1.6 of 2 units wide, and from 0.055 to
        // 0.495 units off the surface.
        spikes.SetOrder(Order::kGround + 3).Box({1.6f, kSpikeHeight * 0.8f});
        spikes.AddChild("Look").SetScale(turned).Sprite("runner/spikes");
        break;
      }
      case 's': {
        // Its middle lies on the surface, so half the blade stands in the corridor, and its order
        // is below the ground's.
        Object& saw = scene.Add("Saw", at).SetTag(std::string(kFinish)).SetOrder(Order::kGround + 1);
        saw.Circle(kSawRadius);
        saw.AddChild("Blade").Sprite("runner/saw").Add<SawScript>().RotationSpeed = kSawTurn;
        break;
      }
      case 'b': {
        Object& pad = scene.Add("Boost", at + Vec2(0, inward * 0.12f)).SetTag(std::string(kSpeedUp)).SetLayer(kUnseen);
        // A trigger, so that a runner passes through it. It reaches 0.42 units into the corridor,
        // past the middle of a runner on the surface, which is at 0.3.
        pad.SetOrder(Order::kGround + 3).BoxTrigger({1.6f, 0.6f});
        pad.AddChild("Look").SetScale(turned).Sprite("runner/boost");
        Animate(pad.At("Look"), Motion::Float);
        break;
      }
      default:
        break;
    }
  }
}

// The builder keeps copies of the colour and size, as it runs after this call has returned.
Builder Burst(Color color, float size) {
  return [color, size](Object& at) {
    const Vec2 where = at.Position();
    at.DestroyAfter(1.5f);
    Effects::Poof(where, color, size);
  };
}

PlayerScript& BuildRunner(Object& object, Seat seat, RunGameController& controller) {
  object.SetLayer(kTank);
  // Without the frozen rotation the round collider could roll along the ground and turn the figure
  // with it.
  object.With<Body>(BodySettings{.freezeRotation = true}).Circle(kFigureRadius);
  PlayerScript& player = object.Add<PlayerScript>();
  player.Controller = controller;
  player.Fall = kGravity;
  player.Foresight = kForesight;
  player.ForesightStep = kForesightStep;
  player.Radius = kFigureRadius;
  // The feet go to the bottom of the circle, so the same radius serves the collider, the script
  // and the look.
  Figure& figure = AddSeatFigure(object, seat, {0, -kFigureRadius}, kFigureScale);
  figure.Anim().Play(FigureClips::kRun);
  player.MySR = figure;
  player.FinishEffect = [seat](Object& at) {
    const Vec2 where = at.Position();
    at.DestroyAfter(1.5f);
    Effects::Confetti(where);
    Effects::Sparkle(where, ColorOf(seat));
  };
  player.DeathEffect = [seat](Object& at) {
    const Vec2 where = at.Position();
    at.DestroyAfter(1.5f);
    Effects::Explosion(where, 0.6f);
    Effects::Shards(where, {ColorOf(seat), kWhite});
    PlaySound("runner/crash", 0.7f);
  };
  player.DustEffect = Burst(kWhite.WithAlpha(0.7f), 0.5f);
  player.Trail = [color = ColorOf(seat).WithAlpha(0.15f)](Object& copy) {
    copy.DestroyAfter(0.3f);
    copy.Add<SpriteRenderer>("runner/trail").Tint = color;
  };
  return player;
}

void BuildCourse(Scene& scene, const Course& course) {
  RoundKit kit(scene, {.game = "runner",
                       .controls = Controls::Button,
                       .buttonIcon = "runner/flip",
                       .goal = "runner.goal",
                       .music = std::string(course.music),
                       .ambience = std::string(course.ambience)});
  RunGameController& controller = kit.AddController<RunGameController>();
  // The same constant is each runner's `Fall`; change it in one place, so that the two agree.
  Physics::SetGravity({0, -kGravity});
  // Runners start 0.3 units apart but are 0.6 wide, so they overlap from the start and would push
  // each other.
  Physics::SetLayersCollide(kTank, kTank, false);

  // For 56 columns the length is 112: the ground ends at x = 104, the finish line stands at 104.5
  // and the camera stops at 107.5.
  const float length = kColumn * static_cast<float>(course.floor.size());
  const float finishX = kFirstColumn + length + 0.5f;
  Object& rig = scene.Add("CameraRig");
  kit.CameraObject().SetParent(&rig);
  controller.Rig = rig;
  controller.Movespeed = kCameraSpeed;
  controller.EndPos = finishX + kCameraPastFinish;

  // Every runner keeps its speed, so the start decides between those who run the same way: each seat, human or bot,
  // draws its place on the line.
  std::vector<float> lineUp;
  for (Seat seat : kSeats) lineUp.push_back(kStartX + kStartApart * Index(seat));
  Random().Shuffle(lineUp);
  PerSeat<Vec2> starts;
  // One radius above the floor, so that the circle just rests on it.
  for (Seat seat : kSeats) starts[seat] = {lineUp[Index(seat)], -kSurface + kFigureRadius};
  kit.AddPlayers({starts, PerSeat<float>{}, 2.0f},
                 [&](Object& object, Seat seat) -> SeatPlayer& { return BuildRunner(object, seat, controller); });

  AddSide(scene, course, course.floor, -1);
  AddSide(scene, course, course.ceiling, 1);
  Object& finish = scene.Add("FinishLine", {finishX, 0}).SetTag(std::string(kFinishLine));
  // As high as the whole corridor, so that a runner on the ceiling crosses it as well as one on
  // the floor.
  finish.BoxTrigger({0.5f, 2 * kSurface});
  finish.AddChild("Look").SetOrder(Order::kGround + 3).Sprite("runner/finish");
  // Falling out of the course, or being left behind by the camera, is deadly.
  for (float side : {1.f, -1.f}) {
    // 20 units longer than the course at each end: for a length of 112 it runs from x = -20 to
    // 132, well past the finish.
    scene.Add("Beyond", {length / 2, side * kDeadlyBeyond})
        .SetTag(std::string(kFinish))
        .SetLayer(kUnseen)
        .BoxTrigger({length + 40, 1});
  }
  // A child of the camera, so it moves along with the scroll; its right edge is 9.7 units left of
  // the camera's middle.
  kit.CameraObject()
      .AddChild("LeftBehind", {-10.2f, 0})
      .SetTag(std::string(kFinish))
      .SetLayer(kUnseen)
      .BoxTrigger({1, 20});

  scene.Add("Sky").SetOrder(Order::kBackdrop).With<TiledSprite>(Art(course.theme, "sky"));
  constexpr struct {
    std::string_view name;
    float y, height;
  } kLayers[] = {{"far", 1.2f, 4.6f}, {"near", -1.2f, 3.6f}};
  for (const auto& layer : kLayers) {
    Object& strip = scene.Add("Layer", {length / 2, layer.y}).SetOrder(Order::kBackdrop + 1);
    strip.Add<TiledSprite>(Art(course.theme, layer.name), Vec2(length + 60, layer.height)).Offset = {0, 0.5f};
    // The order counts: the props below are hung on the last layer added, which has to be the near
    // one.
    controller.FP.push_back(strip.Add<FreeParallax>());
  }
  // Along the near layer, so that they drift with it: each shows one of the course's two props.
  constexpr float kPropsApart = 5.5f, kPropsAt = -2.9f;  // units
  Object& near = controller.FP.back()->Self();
  for (float x = -length / 2 - 20; x < length / 2 + 20; x += kPropsApart) {
    // Places are relative to the layer, whose middle is at y = -1.2: -2.9 + 1.2 = -1.7 puts a prop
    // level with the floor's surface.
    Object& spot = near.AddChild("Prop", {x, kPropsAt - near.Position().y}).SetOrder(Order::kBackdrop + 2);
    RandomImage& pick = spot.Add<RandomImage>();
    for (std::size_t i = 0; i < 2; ++i) {
      // Both looks start hidden, and RandomImage shows one when it starts, so both entries must be
      // filled by then.
      pick.Image[i] = spot.AddChild("Look").SetActive(false).SetScale(0.8f).Sprite(course.props[i]);
    }
  }
}

}  // namespace

std::vector<SceneEntry> RunnerScenes() {
  std::vector<SceneEntry> scenes;
  for (const Course& course : kCourses) {
    // The reference stays good after this function returns, because kCourses lives as long as the
    // program.
    scenes.push_back({std::string(course.scene), [&course](Scene& scene) { BuildCourse(scene, course); }});
  }
  return scenes;
}

}  // namespace tumbrelin
