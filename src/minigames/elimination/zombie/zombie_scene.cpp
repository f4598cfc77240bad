/*
 * Builds the graveyard scene: its round, seats, walls, scenery and the builders for everything
 * that appears later. The hole's builder holds the shared set of replacement zombies, and each
 * zombie it leads to carries a pointer to that set, so that an infection can spawn the right
 * successor. Physics layers tie the sides together: bot zombies sense the seats' layer, and the
 * seats' blowers push the zombies' layer. The tuning values at the top are copied into the
 * components as they are built.
 */
#include "minigames/elimination/zombie/zombie_scene.h"

#include "core/figure/figure_clips.h"
#include "core/session/palette.h"
#include "minigames/elimination/zombie/force_field.h"
#include "minigames/elimination/zombie/ground_hole.h"
#include "minigames/elimination/zombie/zombie_game_controller.h"
#include "minigames/elimination/zombie/zombie_layers.h"
#include "minigames/elimination/zombie/zombie_player.h"
#include "minigames/elimination/zombie/zombie_script.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

// Units.
constexpr Vec2 kFieldCentre{0, -0.4f};
constexpr float kSeatRadius = 0.33f, kZombieRadius = 0.32f;
// Taken to either side of kFieldCentre, this puts the corners at x of 3.6 or -3.6 and y of 1.2 or
// -2. The nearest are then about 3.67 units from the first hole at (0, 1.9), just beyond a bot's
// kFleeSight of 3.4.
constexpr Vec2 kStartOffset{3.6f, 1.6f};
constexpr float kZombieSight = 8;

// Units a second.
constexpr float kWalkSpeed = 3;
// Slower than a seat's 3, so a human who keeps walking at full tilt can outrun a human zombie.
constexpr float kHumanZombieSpeed = 2.4f;

// The bots' flight.
constexpr float kFleeSight = 3.4f;    // units
// Gives 0.78 * 3 = 2.34 units a second, slightly under a human zombie's 2.4 but above a bot
// zombie's speed. A change to kWalkSpeed shifts this balance as well.
constexpr float kFleePace = 0.78f;    // of the walking speed
constexpr float kFenceMargin = 1.4f;  // units

// The zombies' bodies: a bot zombie's shove of 3.3 to 3.8 gives it a little under 2 units a second.
constexpr float kZombieMass = 1;
// Steady speed is force / (mass * drag): 3.3 / (1 * 2) = 1.65 and 3.8 / 2 = 1.9 units a second.
// Changing the mass or the drag therefore changes how fast bot zombies hunt.
constexpr float kZombieDrag = 2;

// The blower on every seat's back, which holds a zombie off without stopping it.
constexpr float kBlowerRadius = 1.6f;  // units
constexpr float kBlowerStrength = 3;   // force at the middle

const Color kDeadGreen = Color::Hex(0x93c26a);

/// Where holes open; the first one opens at the first, away from every seat.
const std::vector<Vec2> kHoles{{0, 1.9f},      {-5.6f, 1.7f}, {5.6f, 1.7f}, {-2.8f, -0.5f}, {2.8f, -0.5f},
                               {-5.4f, -2.6f}, {5.4f, -2.6f}, {0, -2.9f},   {-2.6f, 2.1f},  {2.6f, 2.1f}};

using enum Motion;

// The props all stand outside kWalkingField, so they need no colliders to keep figures off them.
// Each fence row is ten pieces set 2.4 units apart, from -10.8 to 10.8, at y of 3.55 and -4.55,
// beyond the field's edges at 3.1 and -3.9. Moving the field means moving these rows too.
constexpr Prop kChurchyard[] = {
    // Behind the back fence, from the back.
    {"zombie/tree", {-10.6f, 6.9f}, Sway, false, 1.1f},
    {"zombie/tree", {9.8f, 7}, Sway, true},
    {"zombie/crypt", {-4.6f, 4.1f}},
    {"zombie/tree", {-0.9f, 6.4f}, Sway, true, 0.9f},
    {"zombie/tombstone", {1.4f, 3.95f}},
    {"zombie/cross", {2.9f, 4.05f}, Still, true},
    {"zombie/tombstone", {4.6f, 3.95f}, Still, true},
    {"zombie/tree", {6.8f, 4.3f}, Sway},
    {"zombie/tombstone", {-8.6f, 4}, Still, true},
    {"zombie/cross", {-7.2f, 3.95f}},
    {"zombie/lantern", {-1.4f, 3.9f}, Sway},
    {"zombie/lantern", {8.9f, 3.9f}, Sway, true},
    {"zombie/fence", {-10.8f, 3.55f}},
    {"zombie/fence", {-8.4f, 3.55f}},
    {"zombie/fence", {-6, 3.55f}},
    {"zombie/fence", {-3.6f, 3.55f}},
    {"zombie/fence", {-1.2f, 3.55f}},
    {"zombie/fence", {1.2f, 3.55f}},
    {"zombie/fence", {3.6f, 3.55f}},
    {"zombie/fence", {6, 3.55f}},
    {"zombie/fence", {8.4f, 3.55f}},
    {"zombie/fence", {10.8f, 3.55f}},
    // The sides.
    {"zombie/tombstone", {-9.3f, 2.3f}},
    {"zombie/cross", {-10.6f, 1}, Still, true},
    {"zombie/tombstone", {-9.1f, -0.3f}, Still, true},
    {"zombie/tree", {-10.4f, -1.3f}, Sway, true, 0.85f},
    {"zombie/tombstone", {-9.4f, -3}},
    {"zombie/tombstone", {9.2f, 2.2f}, Still, true},
    {"zombie/cross", {10.6f, 0.8f}},
    {"zombie/tombstone", {9.3f, -0.6f}},
    {"zombie/tree", {10.5f, -1.6f}, Sway, false, 0.85f},
    {"zombie/cross", {9.2f, -3.2f}, Still, true},
    // In front of the near fence.
    {"zombie/fence", {-10.8f, -4.55f}},
    {"zombie/fence", {-8.4f, -4.55f}},
    {"zombie/fence", {-6, -4.55f}},
    {"zombie/fence", {-3.6f, -4.55f}},
    {"zombie/fence", {-1.2f, -4.55f}},
    {"zombie/fence", {1.2f, -4.55f}},
    {"zombie/fence", {3.6f, -4.55f}},
    {"zombie/fence", {6, -4.55f}},
    {"zombie/fence", {8.4f, -4.55f}},
    {"zombie/fence", {10.8f, -4.55f}},
    {"zombie/tombstone", {-6.4f, -5.6f}, Still, true},
    {"zombie/pumpkin", {-4.4f, -5.3f}},
    {"zombie/tombstone", {-1.9f, -5.7f}},
    {"zombie/cross", {2.6f, -5.5f}, Still, true},
    {"zombie/pumpkin", {4.7f, -5.4f}, Still, true},
    {"zombie/tombstone", {7.1f, -5.6f}, Still, true},
    {"zombie/tree", {-9.4f, -5.3f}, Sway, false, 0.8f},
    {"zombie/tree", {10.1f, -5.4f}, Sway, true, 0.8f},
    {"zombie/bat", {-6.8f, 5.3f}, Swim},
    {"zombie/bat", {5.6f, 5.8f}, Swim},
};

Clip ZombieWalk() {
  constexpr float kShuffle = 0.9f;  // seconds
  return FigureClips::WithFace("ZombieWalk", kShuffle, Face::Fierce)
      .Looping()
      .Y(Rig::kBody, Swing(0, 0.05f, kShuffle / 2))
      .Rotation(Rig::kHips, Swing(-6, 4, kShuffle))
      .Rotation(Rig::kHead, Swing(12, -4, kShuffle))
      .Rotation(Rig::kFrontArm, Swing(92, 80, kShuffle))
      .Rotation(Rig::kBackArm, Swing(78, 94, kShuffle))
      .Rotation(Rig::kFrontLeg, Swing(24, -18, kShuffle))
      .Rotation(Rig::kBackLeg, Swing(-18, 24, kShuffle));
}

// The arms stay raised, at 70 to 88 degrees against 78 to 94 in the walk, so they do not drop when
// ZombieScript1 changes from one clip to the other.
Clip ZombieStand() {
  return FigureClips::WithFace("ZombieStand", 1.4f, Face::Fierce)
      .Looping()
      .Rotation(Rig::kHead, Swing(14, 6, 1.4f))
      .Rotation(Rig::kFrontArm, Swing(88, 72, 1.4f))
      .Rotation(Rig::kBackArm, Swing(70, 84, 1.4f));
}

/// A zombie; a seat's own is dressed in the seat's colour and hat. The templates are held by the holes' builder, and
/// only looked up here, or they would hold themselves.
Builder Zombie(std::optional<Seat> seat, bool human, std::weak_ptr<const ZombieTemplates> templates) {
  // Captures by value, because the builder runs long after this call has returned.
  return [=](Object& zombie) {
    zombie.SetName(seat ? "Zombie" + NameOf(*seat) : "Zombie").SetLayer(ZombieLayers::kZombies);
    zombie.SetOrder(Order::kActors);
    Body& body = zombie.Add<Body>(BodySettings{.mass = kZombieMass, .drag = kZombieDrag, .freezeRotation = true});
    zombie.Add<Collider>(ColliderShape::Circle(kZombieRadius)).SetFriction(0);
    // The zombie object itself turns towards its heading. The figure hangs from an upright child
    // so that it does not tip over with it, and takes its facing through LookAlong.
    Object& stand = zombie.AddChild("Stand").SetUpright();
    Figure& figure = seat ? AddDressedFigure(stand, *seat, {0, -0.1f}) : AddFigure(stand, kDeadGreen, {0, -0.1f});
    figure.LookAlong(zombie);
    figure.Anim().Add(ZombieWalk()).Add(ZombieStand());
    figure.Joint(Rig::kCostume).AddChild("Rags").Sprite("zombie/rags");
    ZombieScript1& script = zombie.Add<ZombieScript1>();
    script.IsAiPlayer = !human;
    // Red is a mere filler for a zombie without a seat: those are built as bots, and a bot never
    // reads Steerer.
    script.Steerer = seat.value_or(Seat::Red);
    script.MoveSpeed = kHumanZombieSpeed;
    script.rb = body;
    script.Look = figure;
    // The set must still be alive when a zombie is built, or this is null and ReplacementOf would
    // dereference it. From here on the zombie shares ownership, so the set lasts at least as long
    // as the zombie.
    script.ZombiePrefab = templates.lock();
    // A human's zombie gets no sensor and leaves CheckTarget empty; OnStep returns early for it.
    if (!human) {
      GameObjectSens& sensor = zombie.Add<GameObjectSens>();
      sensor.CheckLayers = MaskOf(ZombieLayers::kSeats);
      sensor.checkRadius = kZombieSight;
      script.CheckTarget = sensor;
    }
  };
}

// Slots 0 to 3 are the human zombies by seat index, and 4 to 6 the bots of Blue, Green and Yellow.
// Red has no bot zombie: 3 + 0 would overwrite Yellow's human one in slot 3. The order must match
// ReplacementOf.
std::shared_ptr<ZombieTemplates> ReplacementZombies() {
  auto templates = std::make_shared<ZombieTemplates>();
  // The shared pointer turns into a weak one in this call. A strong one would make the array own
  // builders that own the array, and it would never be freed.
  for (Seat seat : kSeats) (*templates)[Index(seat)] = Zombie(seat, true, templates);
  for (Seat seat : {Seat::Blue, Seat::Green, Seat::Yellow})
    (*templates)[3 + Index(seat)] = Zombie(seat, false, templates);
  return templates;
}

Builder Hole(std::shared_ptr<ZombieTemplates> templates) {
  // This capture is the strong reference that keeps the set alive between one hole and the next.
  return [templates](Object& hole) {
    // One above the lawn, which is drawn at Order::kGround and would otherwise compete with the
    // hole.
    hole.SetName("GroundHole").SetOrder(Order::kGround + 1);
    hole.AddChild("Picture").SetUpright().Sprite("zombie/hole");
    GrounHoleScript& script = hole.Add<GrounHoleScript>();
    script.ZombiePrefab = Zombie(std::nullopt, false, templates);
    script.Anim = hole.Add<Animator>()
                      .Add(Clip("GroundHoleStartAnimation", 0.35f).Scale("", {{0, 0}, {0.35f, 1, Ease::OutQuad}}))
                      .Add(Clip("GroundHoleEndAnimation", 1).Scale("", {{0, 1}, {1, 0, Ease::InQuad}}));
    // Matches the first key of the opening clip, so the hole does not flash up at full size before
    // that clip plays.
    hole.SetScale(0);
  };
}

// Serves both BuildSeat and the kit's costume setting, which is why it takes a Seat that it does
// not read.
void CarryBlower(Figure& figure, Seat) {
  figure.Joint(Rig::kHips).AddChild("Blower", {-0.2f, 0.42f}).SetSiblingIndex(0).Sprite("zombie/blower");
}

// Sets Effector, VacuumSource and ParticleSystem1 before it returns, since ZombiePlayer uses them
// without a null check. AddWalker has to come first, because the blower is hung on the figure in
// player.Look.
ZombiePlayer& BuildSeat(Object& object, Seat seat) {
  ZombiePlayer& player = AddWalker<ZombiePlayer>(object, seat, kSeatRadius);
  // Bot zombies sense this layer alone; on another one the seat would go unnoticed.
  object.SetLayer(ZombieLayers::kSeats);
  CarryBlower(*player.Look, seat);
  player.MoveSpeed = kWalkSpeed;
  player.FleeSight = kFleeSight;
  player.FleePace = kFleePace;
  player.FenceMargin = kFenceMargin;
  player.Field = kWalkingField;
  player.DustColor = Color::Hex(0x8a9a7a).WithAlpha(0.7f);

  ForceField& field = object.AddChild("Effector").Add<ForceField>();
  field.Radius = kBlowerRadius;
  field.Strength = kBlowerStrength;
  // Limited to zombies, so that seats do not push one another. At a touch the centres are 0.33 +
  // 0.32 = 0.65 units apart, well inside the field's radius of 1.6, so the push begins before
  // contact.
  field.Layers = MaskOf(ZombieLayers::kZombies);
  player.Effector = field;
  AudioSource& sound = object.Add<AudioSource>();
  sound.ClipName = "zombie/blower";
  sound.Loop = true;
  player.VacuumSource = sound;
  // clang-format off
  player.ParticleSystem1 = object.AddChild("Blast", {0.35f, 0.15f}).SetOrder(Order::kEffects).Add<Particles>(ParticleStyle{
      .picture = "fx/streak", .colors = {Color::Hex(0xd8f0ff).WithAlpha(0.6f)}, .rate = 26, .life = {0.25f, 0.4f},
      .speed = {3.5f, 5}, .direction = 0, .spread = 70, .size = {0.4f, 0.6f}, .alongVelocity = true, .fadeOut = 0.6f});
  // clang-format on
  return player;
}

void BuildChurchyard(Scene& scene) {
  RoundKit kit(scene, {.game = "zombie",
                       .goal = "zombie.goal",
                       .music = "mystery",
                       .ambience = "ambient/night",
                       .costume = CarryBlower});
  ZombieGameController& controller = kit.AddController<ZombieGameController>();
  const auto templates = ReplacementZombies();
  // The local pointer ends with this function, so the controller's copy of the hole builder is
  // what carries the templates through the round.
  controller.GroundHole = Hole(templates);
  controller.SpawnPosition = kHoles;
  kit.AddPlayers({DrawBotPlaces(CornerPlaces(kStartOffset, kFieldCentre))}, BuildSeat);

  scene.Add("Ground").SetOrder(Order::kBackdrop).With<TiledSprite>("zombie/ground");
  scene.Add("Lawn", kFieldCentre).Sprite("zombie/lawn", Order::kGround);
  // Uses the default bounds, kWalkingField, the same that BuildSeat gives the bots as Field. If
  // one changes, so must the other, or bots would turn back from a fence that is elsewhere.
  AddArenaWalls(scene);
  AddScenery(scene, kChurchyard);

  // clang-format off
  scene.Add("Fog").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/smoke", .colors = {Color::Hex(0xb8c6e0).WithAlpha(0.16f)}, .rate = 2.2f, .life = {9, 12},
      .speed = {0.15f, 0.35f}, .direction = 0, .spread = 40, .area = {26, 14}, .size = {3.5f, 6}, .endSize = 1.4f,
      .rotation = {0, 360}, .spin = {-8, 8}, .fadeIn = 0.3f, .fadeOut = 0.4f, .prewarm = 12});
  // At 3 a second and a mean life of 4 seconds, about 12 wisps are in the air. The prewarm equals
  // the longest life, 5 here and 12 for the fog, so both are at full density from the first frame.
  scene.Add("Wisps").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {Color::Hex(0xc9ff9a), Color::Hex(0x9ad8ff)}, .rate = 3, .life = {3, 5},
      .speed = {0.1f, 0.3f}, .area = {24, 13}, .size = {0.25f, 0.45f}, .fadeIn = 0.3f, .fadeOut = 0.4f,
      .additive = true, .prewarm = 5});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> ZombieScenes() { return {{"ZombieGame", BuildChurchyard}}; }

}  // namespace tumbrelin
