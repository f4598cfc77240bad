/*
 * Builds the sky floor: an 11 by 5 grid of numbered blocks, the walls and navigation grid over the
 * same field, the seats with their hammers, and the scenery. BuildSkyFloor makes the kit and
 * controller, then the floor group, its blocks and at length the players, since later steps take
 * references to what earlier ones made. The block objects double as the bots' walking points. Pits
 * and hammer heads are known to PlatformPlayer by their tags, so the tags set here must match
 * those it tests.
 */
#include "minigames/elimination/platform/platform_scene.h"

#include "engine/nav/nav_grid.h"
#include "minigames/elimination/platform/platform_achieve_counter.h"
#include "minigames/elimination/platform/platform_game_block_script.h"
#include "minigames/elimination/platform/platform_game_controller.h"
#include "minigames/elimination/platform/platform_group_script.h"
#include "minigames/elimination/platform/platform_player.h"
#include "minigames/elimination/platform/platform_tags.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

// The floor, in blocks, and a block's side in units.
constexpr int kColumns = 11, kRows = 5;
constexpr float kBlock = 1.25f;
constexpr Vec2 kFloorCentre{0, -0.4f};
/// The mouth of an open block, a little smaller than the block: a seat whose middle is on the block falls, even at its
/// very edge, and one on a neighbour's middle does not.
constexpr float kMouth = 0.75f;
/// The warnings on blocks about to open touch nothing: only the bots' ways heed them.
constexpr int kWarningLayer = 30;
constexpr float kWariness = 0.3f;  ///< Units that the bots' ways keep from warnings and walls.

// Equal to kWariness, so a way that skirts a wall leaves room for the body.
constexpr float kFigureRadius = 0.3f;
// Units a second.
constexpr float kHumanSpeed = 3.0f;
constexpr float kBotSpeed = 3.0f;
/// Seconds for which a bot keeps to its way before it heeds a block that has begun to warn.
constexpr float kRepathInterval = 0.1f;
constexpr float kShrinkRate = 8;  ///< Of the way to nothing, each second, for a seat that falls.
constexpr float kDriftSpeed = 3.5f;

// Units.
constexpr float kReach = 0.85f;  // from the middle to where the head lands
constexpr float kHeadRadius = 0.42f;
constexpr float kPointReach = 0.5f;
// The head spans 0.43 to 1.27 units from the middle (0.85 less and plus 0.42). A rival straight
// ahead at 1.3 has its near edge at 1.0, given a radius of 0.3, so a blow reaches it if it stands
// still.
constexpr float kStrikeRange = 1.3f;

// The digits of the last two counts before a block opens.
constexpr Color kLastCount = Color::Hex(0xff5a4a);
constexpr Color kNextToLast = Color::Hex(0xffc23d);

Vec2 BlockAt(int column, int row) {
  return kFloorCentre + Vec2((column - (kColumns - 1) / 2.f) * kBlock, (row - (kRows - 1) / 2.f) * kBlock);
}

Vec2 FloorSize() { return Vec2(kColumns, kRows) * kBlock; }

// The clips find their part by the name "Lid", which AddBlock must give the child. Closing starts
// from the scale of 0.2 and opacity of 0 that opening ends on, and swells to 1.08 at three
// quarters of its time before it settles at 1.
Animator& AddBlockClips(Object& block) {
  constexpr float kOpen = 0.3f, kClose = 0.35f;  // seconds
  return block.Add<Animator>()
      .Add(Clip("ZeroBlockAnimation", kOpen)
               .Scale("Lid", {{0, 1}, {kOpen, 0.2f, Ease::InQuad}})
               .Rotation("Lid", {{0, 0}, {kOpen, 40, Ease::InQuad}})
               .Opacity("Lid", {{0, 1}, {kOpen, 0, Ease::InQuad}}))
      .Add(Clip("ZeroBlockClosingAnimation", kClose)
               .Scale("Lid", {{0, 0.2f}, {kClose * 0.75f, 1.08f, Ease::OutQuad}, {kClose, 1}})
               .Opacity("Lid", {{0, 0}, {kClose / 2, 1}}));
}

// Names count row by row: column 3 of row 2 is Block25. Digits and cracks hang from the lid and so
// move with it, while the warning and the mouth hang from the block, out of reach of the lid's
// clips.
PlatformGameBlockScript& AddBlock(Scene& scene, PlatformGroupScript& floor, int column, int row) {
  // The pit is always there, under the lid.
  Object& block = scene.Add("Block" + std::to_string(row * kColumns + column), BlockAt(column, row))
                      .Sprite("platform/pit", Order::kGround + 2);
  Object& lid =
      block.AddChild("Lid").Sprite((column + row) % 2 ? "platform/block1" : "platform/block2", Order::kGround + 3);
  Object& digits = lid.AddChild("Digits", {0, 0.03f}).Sprite("platform/num1", Order::kGround + 4);
  Object& cracks = lid.AddChild("Cracks").SetActive(false).Sprite("platform/cracks", Order::kGround + 4);
  Object& warning = block.AddChild("Warning").SetActive(false).SetLayer(kWarningLayer).BoxTrigger(Vec2(kBlock));
  warning.Sprite("platform/warning", Order::kGround + 5);
  warning.Add<Animator>(Clip("Pulse", 0.4f).Looping().Opacity("", Swing(1, 0.45f, 0.4f)));
  // This is what the bots' ways heed. The trigger itself meets nothing, as BuildSkyFloor turns off
  // collisions for its layer.
  warning.Add<NavObstacle>();
  // The mouth stops 0.25 units short of the block's edges, (1.25 - 0.75) / 2. Its tag is the
  // PitTag that BuildPlatformPlayer gives the seats.
  Object& mouth =
      block.AddChild("Mouth").SetActive(false).SetTag(std::string(PlatformTags::kBall)).BoxTrigger(Vec2(kMouth));

  PlatformGameBlockScript& script = block.Add<PlatformGameBlockScript>();
  script.PG = floor;
  for (int digit = 1; digit <= 9; ++digit) script.numSprites.push_back("platform/num" + std::to_string(digit));
  script.MySprite = digits.Require<SpriteRenderer>();
  script.DigitsObject = digits;
  script.ChildObject = warning;
  script.Cracks = cracks;
  script.ZeroAnim = AddBlockClips(block);
  script.StepCol = mouth;
  script.Tint1 = kLastCount;
  script.Tint2 = kNextToLast;
  return script;
}

PlatformPlayer& BuildPlatformPlayer(Object& object, Seat seat, const std::vector<Ref<Object>>& points,
                                    PlatformAchieveCounter& counter) {
  PlatformPlayer& player = AddPitWalker<PlatformPlayer>(object, seat, kFigureRadius, kBotSpeed);
  player.PathScript->RepathInterval = kRepathInterval;
  player.MoveSpeed = kHumanSpeed;
  player.WayPoints = points;
  player.PitTag = PlatformTags::kBall;
  player.ShrinkRate = kShrinkRate;
  player.DriftSpeed = kDriftSpeed;
  player.FallSounds = {"platform/fall1", "platform/fall2"};
  player.Reach = kReach;
  player.PointReach = kPointReach;
  player.StrikeRange = kStrikeRange;
  player.DizzyCounter = counter;
  // The offset is the same kReach that HitPoint uses, so the trigger and the effects of the blow
  // belong together. HitCol switches it on.
  player.HammerHead = object.AddChild("HammerHead", {kReach, 0})
                          .SetTag(std::string(PlatformTags::kRocket))
                          .CircleTrigger(kHeadRadius)
                          .SetActive(false);
  // Needs player.Look, so it comes after AddPitWalker.
  player.Hammer = AddHeldHammer(object, *player.Look);
  return player;
}

void CarryHammer(Figure& figure, Seat) {
  figure.Joint(Rig::kHand).AddChild("Hammer").SetLocalRotation(-90).Sprite("hammer/mallet");
}

AudioSource& AddVoice(Scene& scene, std::string name, float volume) {
  AudioSource& voice = scene.Add(std::move(name)).Add<AudioSource>();
  voice.Volume = volume;
  return voice;
}

using enum Motion;

// The floor spans x from -6.875 to 6.875 and y from -3.525 to 2.725, and these have their middles
// outside it.
constexpr Prop kSky[] = {
    {"platform/island", {-9.6f, 3.6f}, Float},
    {"platform/island", {9.8f, -3.3f}, Float, true},
    {"platform/island", {10.6f, 4.9f}, Float, false, 0.7f},
    {"platform/island", {-10.9f, -4.6f}, Float, true, 0.75f},
    {"platform/balloon", {-9.9f, -1.0f}, Float},
    {"platform/balloon", {10.1f, 1.3f}, Float, true, 0.85f},
    {"platform/balloon", {-3.8f, 5.9f}, Float, false, 0.7f},
    {"platform/balloon", {4.6f, -6.2f}, Float, true, 0.75f},
    {"platform/island", {6.6f, 6.3f}, Float, true, 0.6f},
    {"platform/island", {-6.8f, -6.5f}, Float, false, 0.6f},
};

constexpr Prop kFlags[] = {
    {"platform/flag", {-7.55f, 3.25f}, Sway},
    {"platform/flag", {7.55f, 3.25f}, Sway, true},
};

void BuildSkyFloor(Scene& scene) {
  RoundKit kit(scene, {.game = "platform",
                       .goal = "platform.goal",
                       .music = "march",
                       .ambience = "platform/wind",
                       .costume = CarryHammer});
  PlatformGameController& controller = kit.AddController<PlatformGameController>();
  // The loop takes in the warnings' own layer too, so two neighbouring warnings do not meet.
  for (int layer = 0; layer < 32; ++layer) Physics::SetLayersCollide(kWarningLayer, layer, false);

  PlatformGroupScript& floor = scene.Add("Platform").Add<PlatformGroupScript>();
  floor.IsStart = true;
  floor.CkickSource = AddVoice(scene, "TickSource", 0.5f);
  floor.ClickSound = "platform/tick";
  floor.OpenSource = AddVoice(scene, "OpenSource", 0.7f);
  floor.OpenSound = "platform/open";
  controller.PlatformScript = floor;

  std::vector<Ref<Object>> points;
  // Row by row, so a block's index in BlockScripts and in points is the number in its name.
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // The bots' walking points are the middles of the blocks.
      PlatformGameBlockScript& block = AddBlock(scene, floor, column, row);
      floor.BlockScripts.emplace_back(block);
      points.emplace_back(block.Self());
    }
  }
  const Bounds field = Bounds::Around(kFloorCentre, FloorSize());
  AddArenaWalls(scene, field, 0.2f);
  scene.Add("NavGrid").Add<NavGrid>(NavSettings{.area = field, .clearance = kWariness, .cell = 0.15f});

  PlatformAchieveCounter& counter = scene.Add("DizzyCounter").Add<PlatformAchieveCounter>();
  // BlockAt(9, 3) less the centre is (5, 1.25), so the seats start one block in from the corners.
  const PerSeat<Vec2> places = CornerPlaces(BlockAt(kColumns - 2, kRows - 2) - kFloorCentre, kFloorCentre);
  // The builder holds points, a local, by reference, so it must not be called once this function
  // has returned.
  kit.AddPlayers({places}, [&](Object& object, Seat seat) -> SeatPlayer& {
    return BuildPlatformPlayer(object, seat, points, counter);
  });

  scene.Add("Sky").SetOrder(Order::kBackdrop).With<TiledSprite>("platform/sky");
  // clang-format off
  scene.Add("Clouds", {0, 0}).SetOrder(Order::kBackdrop + 1).With<Particles>(ParticleStyle{
      .picture = "platform/cloud", .colors = {kWhite, kWhite.WithAlpha(0.8f)}, .rate = 0.5f, .life = {30, 36},
      .speed = {0.6f, 0.9f}, .direction = 0, .spread = 0, .area = {26, 15}, .size = {0.7f, 1.3f},
      .fadeIn = 0.15f, .fadeOut = 0.15f, .prewarm = 30});
  // clang-format on
  AddScenery(scene, kSky, Order::kBackdrop + 2);
  // The floor is drawn from the slab up: pits 2 above it, lids at 3, digits and cracks at 4,
  // warnings at 5 and flags at 6.
  scene.Add("Slab", kFloorCentre).Sprite("platform/slab", Order::kGround);
  AddScenery(scene, kFlags, Order::kGround + 6);
  // clang-format off
  scene.Add("Birds", {-12.5f, 0.5f}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "platform/bird", .rate = 0.1f, .life = {10, 13}, .speed = {2, 2.6f}, .direction = 0, .spread = 10,
      .area = {2, 11}, .size = {0.8f, 1}, .alongVelocity = true, .fadeIn = 0.1f, .fadeOut = 0.1f, .prewarm = 8});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> PlatformScenes() { return {{"PlatformGame", BuildSkyFloor}}; }

}  // namespace tumbrelin
