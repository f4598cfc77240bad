#include "minigames/timed/hammer/hammer_scene.h"

#include "core/session/keys.h"
#include "core/widgets/widgets.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/timed/hammer/hammer_game_controller.h"
#include "minigames/timed/hammer/hammer_player.h"
#include "minigames/timed/hammer/mushrooms.h"

namespace tumbrelin {
namespace {

constexpr int kMushroomLayer = 13;
constexpr Bounds kMushroomArea{{-6.1f, -3.1f}, {6.1f, 2.3f}};
constexpr int kColumns = 5, kRows = 4;
constexpr int kPoolSize = 18;       // no fewer than the points, so that a pool never takes back a mushroom in play
constexpr float kWalkSpeed = 4.2f;  // units a second
constexpr float kBotSight = 5.5f;   // units

using enum Motion;

constexpr Prop kWood[] = {
    {"hammer/flowers", {-3.2f, 3.55f}},
    {"hammer/flowers", {4.6f, 3.6f}, Still, true},
    {"hammer/flowers", {-8.4f, -1.4f}, Still, true},
    {"hammer/flowers", {8.5f, 0.9f}},
    {"hammer/flowers", {1.5f, -4.6f}},
    {"hammer/stump", {-9.2f, 1.6f}},
    {"hammer/stump", {9.3f, -2.4f}, Still, true},
    {"hammer/bush", {-10.8f, 4.2f}, Sway},
    {"hammer/bush", {-6.4f, 4.6f}, Sway, true},
    {"hammer/bush", {-1.2f, 4.9f}, Sway},
    {"hammer/bush", {6.8f, 4.7f}, Sway},
    {"hammer/bush", {10.6f, 3.6f}, Sway, true},
    {"hammer/bush", {-9.5f, -0.4f}, Sway, true},
    {"hammer/bush", {9.9f, 0.2f}, Sway},
    {"hammer/bush", {-11.2f, -4.6f}, Sway},
    {"hammer/bush", {-4.4f, -5.6f}, Sway, true},
    {"hammer/bush", {3.8f, -5.7f}, Sway},
    {"hammer/bush", {10.9f, -5.2f}, Sway, true},
    {"hammer/tree", {-9.6f, 5.9f}, Sway},
    {"hammer/tree", {2.7f, 6.2f}, Sway, true},
    {"hammer/tree", {11.5f, 6.4f}, Sway},
    {"hammer/tree", {-11.9f, 1.9f}, Sway, true},
    {"hammer/tree", {12.1f, -1.6f}, Sway},
    {"hammer/tree", {-8.2f, -6.3f}, Sway},
    {"hammer/tree", {0.2f, -6.9f}, Sway, true},
    {"hammer/tree", {8.1f, -6.6f}, Sway},
    {"hammer/butterfly", {-7.6f, 3.2f}, Swim},
    {"hammer/butterfly", {8.2f, -3.9f}, Swim},
    {"hammer/butterfly", {5.2f, 5.2f}, Swim},
};

void CarryHammer(Figure& figure, Seat) {
  figure.Joint(Rig::kHand).AddChild("Hammer").SetLocalRotation(-90).Sprite("hammer/mallet");
}

HammerPlayer& BuildHammerer(Object& object, Seat seat) {
  HammerPlayer& player = AddWalker<HammerPlayer>(object, seat);
  player.MoveSpeed = kWalkSpeed;
  player.SightLayers = MaskOf(kMushroomLayer);
  player.SightRadius = kBotSight;
  player.HammerHead = object.AddChild("HammerHead", {HammerPlayer::kReach, 0})
                          .SetTag("Rocket")
                          .CircleTrigger(HammerPlayer::kHeadRadius)
                          .SetActive(false);
  Object& hammer = object.AddChild("Hammer").SetUpright();
  hammer.AddChild("Handle").Sprite("hammer/handle");
  hammer.AddChild("Head").Sprite("hammer/head");
  player.Hammer = hammer;
  return player;
}

Builder Mushroom(bool gold) {
  return [gold](Object& mushroom) {
    constexpr float kStem = 0.2f, kCap = 0.38f;  // units
    mushroom.SetName(gold ? "GoldMushroom" : "Mushroom").SetLayer(kMushroomLayer).SetOrder(Order::kActors);
    mushroom.Circle(kStem).CircleTrigger(kCap, {0, 0.05f});
    Object& picture = mushroom.AddChild("Picture").SetUpright();
    picture.AddChild("Shadow", {0, -0.05f}).Sprite("fx/shadow").SetScale(0.55f);
    Animate(picture.AddChild("Cap").Sprite(gold ? "hammer/mushroom_gold" : "hammer/mushroom"), Sway);
    MushroomScript& script = mushroom.Add<MushroomScript>();
    script.IsGold = gold;
    script.Picture = picture;
  };
}

void FillLesson(Object& page) {
  const struct {
    std::string_view picture;
    std::string term;
  } steps[] = {
      {"hammer/lesson_walk", "hammer.lesson.walk"},
      {"hammer/lesson_swing", "hammer.lesson.swing"},
      {"hammer/lesson_gold", "hammer.lesson.gold"},
  };
  constexpr float kColumn = 410;  // design pixels
  float x = -kColumn;
  for (const auto& [picture, term] : steps) {
    AddImage(page, "Picture", {{x, 70}, {360, 300}}, picture);
    AddLabel(page, "Line", {{x, -160}, {390, 150}}, term, {.size = 44, .wrap = true});
    x += kColumn;
  }
}

void BuildLawn(Scene& scene) {
  RoundKit kit(scene, {.game = "hammer", .goal = "hammer.goal", .music = "meadow", .costume = CarryHammer});
  HammerGameController& controller = kit.AddController<HammerGameController>();
  kit.AddTutorial(Keys::kHammerTutorial, FillLesson);
  kit.AddPlayers({CornerPlaces({5.4f, 2.1f}, {0, -0.4f})}, BuildHammerer);

  scene.Add("Grass").SetOrder(Order::kBackdrop).With<TiledSprite>("hammer/grass");
  scene.Add("Lawn", {0, -0.4f}).Sprite("hammer/lawn", Order::kGround);
  AddScenery(scene, kWood);
  AddArenaWalls(scene);

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools = {{"Item1", Mushroom(true), kPoolSize}, {"Item2", Mushroom(false), kPoolSize}};
  MashroomSpawner& spawner = scene.Add("MashroomSpawner").SetActive(false).Add<MashroomSpawner>();
  spawner.SpawnPosition = StaggeredPlaces(kMushroomArea, kColumns, kRows);
  controller.MushroomSpawner = spawner.Self();

  // clang-format off
  scene.Add("Pollen").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {kWhite.WithAlpha(0.7f), Color::Hex(0xfff3a0)}, .rate = 4, .life = {5, 7},
      .speed = {0.2f, 0.5f}, .direction = 20, .spread = 60, .area = {24, 14}, .size = {0.25f, 0.5f},
      .fadeIn = 0.2f, .fadeOut = 0.3f, .prewarm = 6});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> HammerScenes() { return {{"HammerGame", BuildLawn}}; }

}  // namespace tumbrelin
