/*
 * Builds the three ghost scenes from one shared round and a few extras. BuildRound lays out the
 * seats, the hidden first ghost, the ground and the props, and hands back the controller, to which
 * the hall and the crypt attach torches and the crypt its maze as well. Ghosts and waves of walls
 * are made as builders, functions that fill in an object, so that they can be spawned again during
 * play. The seven ghost templates live in one shared set, which the ghosts themselves keep alive.
 */
#include "minigames/elimination/ghost/ghost_scene.h"

#include "core/session/match.h"
#include "core/session/palette.h"
#include "minigames/elimination/ghost/ghost_ai_player.h"
#include "minigames/elimination/ghost/ghost_game_controller.h"
#include "minigames/elimination/ghost/ghost_layers.h"
#include "minigames/elimination/ghost/ghost_runner.h"
#include "minigames/elimination/ghost/lightning_controller.h"
#include "minigames/elimination/ghost/maze_controller.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/timed/colour/color_player.h"

namespace tumbrelin {
namespace {

using enum Motion;

constexpr Vec2 kFieldCentre{0, -0.4f};
constexpr Vec2 kStartOffset{4.6f, 1.9f};

// The seats.
constexpr float kWalkSpeed = 3.0f;    // units a second
constexpr float kFleeSight = 4.5f;    // units
// At a walking speed of 3 a fresh bot flees at 2.85 units a second, a little under the 3 at which
// a bot ghost stops pushing; fully tired, it flees at 1.71.
constexpr float kFleePace = 0.95f;    // of the walking speed
constexpr float kFenceMargin = 1.4f;  // units
constexpr float kTiring = 0.005f;     // of the flight's pace, a second
// Reached after 80 seconds of play, as 1 - 0.005 * 80 = 0.6.
constexpr float kLeastPace = 0.6f;    // of the flight's pace

// The ghosts.
constexpr float kGhostRadius = 0.36f;
constexpr float kGhostSight = 30;   // units: the whole field
constexpr float kGhostPace = 1.0f;  ///< Of the speeds that a ghost draws, so that the hunt ends within a minute.
constexpr Color kFirstGhost = Color::Hex(0xe9e4ff);

// The storm, in seconds.
constexpr float kStormFrom = 2;
constexpr Vec2 kStormEvery{1, 5};

// The maze waves, in seconds and units.
constexpr float kWavesFrom = 0, kWaveStands = 4.9f, kWaveGap = 3;
// The same as the step of the grid, so neighbouring blocks such as {-2, 1.6} and {-2, 0.6} join
// into one wall two units tall, with neither gap nor overlap.
constexpr Vec2 kWallSize{1, 1};
constexpr std::string_view kMazeTag = "Maze";

// Entries that stop early leave their remaining values to the defaults of Prop.
constexpr Prop kGarden[] = {
    {"ghost/dead_tree", {-8.8f, 3.0f}, Sway, false, 0.9f},
    {"ghost/dead_tree", {8.9f, 2.6f}, Sway, true, 0.85f},
    {"ghost/hedge", {-5.6f, 4.2f}},
    {"ghost/hedge", {5.6f, 4.2f}, Still, true},
    {"ghost/grave", {-8.5f, 0.2f}},
    {"ghost/grave", {8.5f, -0.6f}, Still, true, 0.9f},
    {"ghost/grave", {-8.5f, -2.6f}, Still, true, 0.85f},
    {"ghost/hedge", {-3.6f, -4.6f}, Still, false, 0.8f},
    {"ghost/hedge", {3.8f, -4.6f}, Still, true, 0.8f},
    {"ghost/moon", {-10.6f, 5.6f}, Float},
    {"ghost/dead_tree", {-10.8f, -1.2f}, Sway, true},
    {"ghost/dead_tree", {10.8f, -2.2f}, Sway},
    {"ghost/grave", {10.4f, 2.2f}},
    {"ghost/hedge", {-6.5f, -6.2f}},
    {"ghost/grave", {0.3f, -6.0f}},
    {"ghost/hedge", {6.6f, -6.2f}, Still, true},
};

constexpr Prop kHall[] = {
    {"ghost/painting", {-6.2f, 4.4f}, Sway, false, 0.9f},
    {"ghost/painting", {6.2f, 4.4f}, Sway, true, 0.9f},
    {"ghost/clock", {-8.6f, 2.2f}},
    {"ghost/armchair", {8.6f, 1.6f}, Still, true},
    {"ghost/armchair", {-8.6f, -1.8f}},
    {"ghost/clock", {8.6f, -2.4f}, Still, true, 0.9f},
    {"ghost/painting", {-10.5f, 1.0f}, Sway},
    {"ghost/painting", {10.5f, 0.4f}, Sway, true},
    {"ghost/armchair", {-4.0f, -5.6f}},
    {"ghost/clock", {0.4f, -5.8f}},
    {"ghost/armchair", {4.2f, -5.6f}, Still, true},
};

constexpr Prop kCrypt[] = {
    {"ghost/pillar", {-8.6f, 3.2f}},
    {"ghost/pillar", {8.6f, 3.2f}, Still, true},
    {"ghost/coffin", {-8.6f, -0.6f}},
    {"ghost/coffin", {8.6f, -1.0f}, Still, true},
    {"ghost/urn", {-4.6f, 4.3f}},
    {"ghost/urn", {4.6f, 4.3f}, Still, true},
    {"ghost/pillar", {-8.6f, -3.4f}, Still, false, 0.9f},
    {"ghost/pillar", {8.6f, -3.4f}, Still, true, 0.9f},
    {"ghost/coffin", {-10.6f, 1.6f}},
    {"ghost/urn", {10.6f, 2.2f}},
    {"ghost/pillar", {-6, -6.0f}},
    {"ghost/urn", {0.2f, -5.8f}},
    {"ghost/pillar", {6, -6.0f}, Still, true},
};

constexpr Vec2 kHallTorches[] = {{-8.5f, 4.0f}, {8.5f, 4.0f},  {-2.7f, 4.3f},
                                 {2.7f, 4.3f},  {-8.5f, 0.2f}, {8.5f, -0.4f}};
constexpr Vec2 kCryptTorches[] = {{-6.6f, 4.3f}, {6.6f, 4.3f}, {-8.5f, 1.3f}, {8.5f, 1.1f}};
constexpr float kSconceFlames = 18;  // a second

/// The waves of walls: each a few blocks, on the grid of the field, clear of the seats' corners.
const std::vector<std::vector<Vec2>> kWaves{
    {{-2, 1.6f}, {-2, 0.6f}, {2, -1.4f}, {2, -2.4f}, {0, -0.4f}},
    {{-4, -0.4f}, {-3, -0.4f}, {3, -0.4f}, {4, -0.4f}},
    {{0, 2.6f}, {0, 1.6f}, {0, -2.4f}, {0, -3.4f}},
    {{-1, 0.6f}, {1, 0.6f}, {-1, -1.4f}, {1, -1.4f}, {-5, 0.6f}, {5, -1.4f}},
    {{-3, 1.6f}, {3, 1.6f}, {-3, -2.4f}, {3, -2.4f}},
};

// The blocks are copied into the builder, which therefore does not depend on the caller's vector
// and can be run for any number of waves.
Builder Wave(const std::vector<Vec2>& blocks) {
  return [blocks](Object& wave) {
    for (Vec2 at : blocks) {
      // The box belongs to the wall and the picture to a child, so the clip below can squash the
      // picture while the box keeps its size. The clip finds that child by the name "Art", so the
      // two names must stay the same.
      Object& wall = wave.AddChild("Wall", at).SetTag(kMazeTag).SetOrder(Order::kActors).Box(kWallSize);
      wall.AddChild("Art", {0, -0.5f}).Sprite("ghost/wall");
      wall.Add<ActivShadow>().Picture = "ghost/wall_top";
      wall.Add<Animator>(
          Clip("Rise", ActivShadow::kLife)
              .Scale(
                  "Art",
                  {{0, 0.2f}, {0.25f, 1, Ease::OutBack}, {ActivShadow::kLife - 0.2f, 1}, {ActivShadow::kLife, 0.1f}}));
    }
    // A tenth of a second longer than the clip, so that the walls finish shrinking before the wave
    // goes.
    wave.DestroyAfter(ActivShadow::kLife + 0.1f);
    // The walls are placed relative to the wave but the puffs in the scene, so the two line up
    // only if the wave is spawned at the origin without rotation.
    for (Vec2 at : blocks) Effects::Poof(at, Color::Hex(0xb3b0c6), 0.8f);
  };
}

// The pointer to the set is weak because the set owns these builders: a shared one captured here
// would make the set own itself, and it would never be freed. Whoever runs a builder must
// therefore hold the set meanwhile. BuildRound does so for the first ghost, and a ghost that makes
// a catch does so through its own GhostPrefab.
Builder GhostTemplate(Seat seat, bool ai, bool first, std::weak_ptr<const GhostTemplates> templates) {
  return [=](Object& ghost) {
    ghost.SetName(first ? "Ghost" : "Ghost" + NameOf(seat)).SetTag("Ghost").SetLayer(GhostLayers::kGhosts);
    ghost.SetOrder(Order::kActors + 5);
    // The script sets the ghost's facing itself, so rotation is frozen to keep knocks from
    // spinning the body and spoiling the direction of its push.
    ghost.With<Body>(BodySettings{.freezeRotation = true}).Circle(kGhostRadius);
    ghost.AddChild("Shadow", {0, -0.55f}).SetOrder(Order::kShadows).SetUpright().Sprite("fx/shadow");
    // Upright, like the shadow, because the ghost's own object turns towards wherever it is
    // heading.
    Object& art = ghost.AddChild("Art").SetUpright();
    art.Add<SpriteRenderer>("ghost/ghost").Paint = first ? kFirstGhost : Mix(ColorOf(seat), kWhite, 0.35f);
    // The bob moves the picture alone; on the ghost itself it would fight the movement and shift
    // the circle that catches seats.
    art.Add<Animator>(Clip("Bob", 1.6f).Looping().Y("", Swing(0, 0.15f, 1.6f)));
    ghost.AddChild("Wisps", {0, -0.3f})
        .SetOrder(Order::kActors + 4)
        .With<Particles>(ParticleStyle{.picture = "fx/dot",
                                       .colors = {(first ? kFirstGhost : ColorOf(seat)).WithAlpha(0.6f)},
                                       .rate = 8,
                                       .life = {0.5f, 0.9f},
                                       .speed = {0.1f, 0.3f},
                                       .direction = -90,
                                       .spread = 60,
                                       .size = {0.3f, 0.5f},
                                       .endSize = 0.2f,
                                       .fadeOut = 0.6f});
    GhostAiPlayer& script = ghost.Add<GhostAiPlayer>();
    script.IsFirstGhost = first;
    script.IsAIPlayer = ai;
    script.Steerer = seat;
    script.SpeedScale = kGhostPace;
    script.rb = ghost.Require<Body>();
    script.Art = art;
    // Turns the weak pointer into a shared one, so from here on this ghost helps to keep the set
    // alive. If the set were already gone this would be null, and Catch would have no template to
    // spawn.
    script.GhostPrefab = templates.lock();
    // A steered ghost gets no sense, and its CheckTarget stays null; its movement returns before
    // reading it.
    if (ai) {
      GameObjectSens& sense = ghost.AddChild("Sense").Add<GameObjectSens>();
      // Limited to the runners' layer so that a bot ghost does not pick another ghost as its
      // target.
      sense.CheckLayers = MaskOf(GhostLayers::kRunners);
      sense.checkRadius = kGhostSight;
      script.CheckTarget = sense;
    }
  };
}

std::shared_ptr<const GhostTemplates> SeatGhosts() {
  auto templates = std::make_shared<GhostTemplates>();
  // Each ghost holds the set, to make the ghost of whoever it catches; the set's own templates only look it up.
  for (Seat seat : kSeats) (*templates)[Index(seat)] = GhostTemplate(seat, false, false, templates);
  // Blue, Green and Yellow have indices 1 to 3, so their bot ghosts land in places 4 to 6, where
  // GhostOf looks for them. Red has none: its ghost is steered in every case.
  for (Seat seat : {Seat::Blue, Seat::Green, Seat::Yellow}) {
    (*templates)[3 + Index(seat)] = GhostTemplate(seat, true, false, templates);
  }
  return templates;
}

SeatPlayer& BuildSeat(Object& object, Seat seat) {
  // Set for humans and bots alike, since this layer is how the bot ghosts find their prey.
  object.SetLayer(GhostLayers::kRunners);
  if (!Lineup::Current().IsBot(seat)) {
    ColorPlayer& player = AddWalker<ColorPlayer>(object, seat);
    player.MoveSpeed = kWalkSpeed;
    return player;
  }
  // The flight values start at zero in GhostRunner, so each has to be filled in here.
  GhostRunner& runner = AddWalker<GhostRunner>(object, seat);
  runner.MoveSpeed = kWalkSpeed;
  runner.FleeSight = kFleeSight;
  runner.FleePace = kFleePace;
  runner.Tiring = kTiring;
  runner.LeastPace = kLeastPace;
  runner.FenceMargin = kFenceMargin;
  runner.Field = kWalkingField;
  return runner;
}

// Holds views, not copies: the text and props must outlive the call to BuildRound. The callers
// pass string literals and the constant arrays above, which last as long as the program.
struct Place {
  std::string_view goal, music, ambience, ground, field;
  std::span<const Prop> props;
};

GhostGameController& BuildRound(Scene& scene, const Place& place) {
  RoundKit kit(scene, {.game = "ghost",
                       .goal = std::string(place.goal),
                       .music = std::string(place.music),
                       .ambience = std::string(place.ambience)});
  GhostGameController& controller = kit.AddController<GhostGameController>();
  kit.AddPlayers({DrawBotPlaces(CornerPlaces(kStartOffset, kFieldCentre))}, BuildSeat);
  // Lets several ghosts close in on one seat without shoving each other aside.
  Physics::SetLayersCollide(GhostLayers::kGhosts, GhostLayers::kGhosts, false);

  const auto templates = SeatGhosts();
  // Hidden until the controller shows it after play starts. The controller wakes just the front of
  // GhostObject, so this ghost has to be the first one added there.
  Object& first = scene.Add("Ghost", kFieldCentre).SetActive(false);
  // Run directly on an object already in the scene instead of being spawned. Red is a mere
  // placeholder: the first ghost has its own colour, and a bot does not read Steerer.
  GhostTemplate(Seat::Red, true, true, templates)(first);
  controller.GhostObject.push_back(first);

  scene.Add("Ground").SetOrder(Order::kBackdrop).With<TiledSprite>(std::string(place.ground));
  scene.Add("Field", kFieldCentre).Sprite(place.field, Order::kGround);
  AddArenaWalls(scene);
  AddScenery(scene, place.props);
  return controller;
}

void AddTorches(Scene& scene, GhostGameController& controller, std::span<const Vec2> places) {
  // Without this flag the controller skips TorchArray and the flames stay dark.
  controller.IsTorch = true;
  for (Vec2 at : places) {
    Object& torch = scene.Add("Torch", at).Sprite("ghost/sconce", Order::kBackdrop + 2);
    // The flame alone is hidden, so the sconce shows from the start. The glow is the flame's child
    // and appears with it, drawn behind the sconce while the flame is drawn in front.
    Object& flame = torch.AddChild("Flame", {0, 0.45f}).SetActive(false).SetOrder(Order::kBackdrop + 3);
    flame.Add<Particles>(Effects::TorchFlame(kSconceFlames));
    flame.AddChild("Glow").SetOrder(Order::kBackdrop + 1).Sprite("ghost/glow");
    controller.TorchArray.push_back(flame);
  }
}

void AddStorm(Scene& scene) {
  // Starts invisible, and all four clips begin and end at zero opacity, so no brightness lingers
  // between strikes. It is ordered above the rain.
  Object& flash = scene.Add("Lightning").SetOrder(Order::kCanopy + 10).SetOpacity(0);
  flash.Add<SpriteRenderer>("ghost/flash");
  Animator& anim = flash.Add<Animator>();
  anim.Add(Clip("Light1", 0.5f).Opacity("", {{0, 0}, {0.05f, 0.7f}, {0.5f, 0}}));
  // Flickers twice: up to 0.6, down to 0.1 at 0.15 seconds, then a stronger 0.75 before it fades.
  anim.Add(Clip("Light2", 0.7f).Opacity("", {{0, 0}, {0.05f, 0.6f}, {0.15f, 0.1f}, {0.22f, 0.75f}, {0.7f, 0}}));
  anim.Add(Clip("Light3", 0.9f).Opacity("", {{0, 0}, {0.3f, 0.35f}, {0.4f, 0.05f}, {0.45f, 0.55f}, {0.9f, 0}}));
  anim.Add(Clip("Light4", 0.6f)
               .Opacity("", {{0, 0}, {0.04f, 0.5f}, {0.1f, 0}, {0.16f, 0.5f}, {0.22f, 0}, {0.28f, 0.65f}, {0.6f, 0}}));
  LightningController& storm = scene.Add("LightningController").Add<LightningController>();
  storm.Anim = anim;
  storm.startWait = kStormFrom;
  storm.SpawnWait = kStormEvery;
  // At -105 degrees the streaks fall 15 degrees off the vertical, towards -x. They travel between
  // 14 * 0.6 = 8.4 and 16 * 0.8 = 12.8 units before they vanish.
  scene.Add("Rain")
      .SetOrder(Order::kCanopy)
      .With<Particles>(ParticleStyle{.picture = "fx/streak",
                                     .colors = {Color::Hex(0xb8c6ff).WithAlpha(0.35f)},
                                     .rate = 40,
                                     .life = {0.6f, 0.8f},
                                     .speed = {14, 16},
                                     .direction = -105,
                                     .spread = 4,
                                     .area = {28, 0.5f},
                                     .size = {0.5f, 0.7f},
                                     .alongVelocity = true,
                                     .fadeOut = 0.2f});
}

void AddDecorations(Scene& scene) {
  Object& stuff = scene.Add("StuffController");
  // Each set hangs from one parent, so a single SetActive shows or hides all of its pieces.
  Object& pumpkins = stuff.AddChild("Pumpkins").SetActive(false);
  for (Vec2 at : {Vec2(-6.9f, 3.9f), Vec2(7.1f, 3.8f), Vec2(-2.6f, 4.3f), Vec2(8.5f, -3.4f)}) {
    pumpkins.AddChild("Pumpkin", at).SetOrder(Order::kBackdrop + 2).Sprite("ghost/pumpkin");
  }
  Object& lanterns = stuff.AddChild("Lanterns").SetActive(false);
  for (Vec2 at : {Vec2(-7.0f, 4.0f), Vec2(7.0f, 4.0f), Vec2(-8.5f, -3.4f), Vec2(2.8f, 4.3f)}) {
    Object& lantern = lanterns.AddChild("Lantern", at).SetOrder(Order::kBackdrop + 2);
    lantern.Sprite("ghost/lantern");
    Animate(lantern, Sway);
  }
  // Added last, when both sets already exist beneath the object.
  stuff.Add<StuffController>();
}

void BuildGarden(Scene& scene) {
  // The returned controller is not needed: with IsTorch false and no MazeController, it merely
  // brings on the first ghost.
  BuildRound(scene, {"ghost.goal", "mystery", "ambient/night", "ghost/moss", "ghost/garden", kGarden});
  AddStorm(scene);
  AddDecorations(scene);
}

void BuildHall(Scene& scene) {
  GhostGameController& controller =
      BuildRound(scene, {"ghost.goal", "mystery", "ambient/cave", "ghost/boards", "ghost/rug", kHall});
  AddTorches(scene, controller, kHallTorches);
}

void BuildCrypt(Scene& scene) {
  GhostGameController& controller =
      BuildRound(scene, {"ghost.goal3", "mystery", "ambient/cave", "ghost/flags", "ghost/crypt", kCrypt});
  AddTorches(scene, controller, kCryptTorches);
  MazeController& maze = scene.Add("MazeController").Add<MazeController>();
  // The first wave goes into hazard0 and the other four into Hazards, so the loop starts at 1 to
  // avoid adding the first twice.
  maze.hazard0 = Wave(kWaves.front());
  for (std::size_t i = 1; i < kWaves.size(); ++i) maze.Hazards.push_back(Wave(kWaves[i]));
  maze.startWait = kWavesFrom;
  maze.waveWait = kWaveStands;
  maze.spawnWait = kWaveGap;
  // From here the controller runs the maze: it sets IsStart and calls StartGame when play starts,
  // and clears IsStart when the round ends. The waves and waits above must be in place by then.
  controller.MazeController = maze;
}

}  // namespace

std::vector<SceneEntry> GhostScenes() {
  return {{"Ghost", BuildGarden}, {"Ghost2", BuildHall}, {"Ghost3", BuildCrypt}};
}

}  // namespace tumbrelin
