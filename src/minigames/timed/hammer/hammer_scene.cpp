/*
 * Builds the lawn on which the hammer round is played. `BuildLawn` sets up the kit and the
 * controller, has `BuildHammerer` equip each seat, lays the ground and the hedge, then makes the
 * mushroom pools and a spawner that is given the points of `MushroomPlaces`. The spawner begins
 * switched off and is handed to the controller, which wakes it with the countdown. Bots find
 * mushrooms by a layer that both sides share, and a blow is known by its tag, so these have to
 * agree.
 */
#include "minigames/timed/hammer/hammer_scene.h"

#include "core/session/keys.h"
#include "core/widgets/widgets.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/timed/hammer/hammer_game_controller.h"
#include "minigames/timed/hammer/hammer_player.h"
#include "minigames/timed/hammer/hammer_tags.h"
#include "minigames/timed/hammer/mushrooms.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 60;  // seconds
// Bots look on this layer alone, so a mushroom has to be on it to be seen.
constexpr int kMushroomLayer = 13;
// 12.2 by 5.4 units, before `MushroomPlaces` adds its stray of up to 0.4 sideways and 0.25 up or
// down.
constexpr Bounds kMushroomArea{{-6.1f, -3.1f}, {6.1f, 2.3f}};
constexpr int kColumns = 5, kRows = 5;  // an odd number of rows, so that top and bottom are alike
// Each of the two pools gets this many, so that either kind alone could fill every point.
constexpr int kPoolSize = 23;           // no fewer than the points, so that a pool never takes back a mushroom in play
// Bots walk to a mushroom at 0.7 to 0.8 of this, about 2.9 to 3.4 units a second.
constexpr float kWalkSpeed = 4.2f;      // units a second
// Less than half the width of the mushroom area, so a bot at one end does not see the other and
// roams when nothing is near.
constexpr float kBotSight = 5;          // units

using enum Motion;

// Later ones are drawn on top, so the hedge goes from the back row to the front.
constexpr Prop kWood[] = {
    {"hammer/stump", {-9.7f, 4.9f}},
    {"hammer/stump", {9.9f, -4.4f}, Still, true},
    {"hammer/tree", {8.14f, 5.51f}, Sway},
    {"hammer/tree", {-3.27f, 5.50f}, Sway},
    {"hammer/tree", {0.08f, 5.37f}, Sway, true},
    {"hammer/tree", {11.54f, 5.20f}, Sway, true},
    {"hammer/tree", {3.84f, 5.15f}, Sway, true},
    {"hammer/tree", {-11.21f, 5.15f}, Sway, true},
    {"hammer/tree", {-7.68f, 5.13f}, Sway, true},
    {"hammer/bush", {1.29f, 3.99f}, Sway},
    {"hammer/bush", {-0.08f, 3.99f}, Sway, true, 0.85f},
    {"hammer/bush", {2.96f, 3.99f}, Sway, true, 0.97f},
    {"hammer/bush", {-8.17f, 3.98f}, Sway, false, 0.87f},
    {"hammer/bush", {-1.7f, 3.97f}, Sway, false, 1.04f},
    {"hammer/bush", {-9.87f, 3.94f}, Sway, true, 0.91f},
    {"hammer/bush", {-11.55f, 3.91f}, Sway, false, 0.91f},
    {"hammer/bush", {-3.56f, 3.86f}, Sway, true, 0.86f},
    {"hammer/bush", {8.03f, 3.83f}, Sway, false, 0.85f},
    {"hammer/bush", {4.76f, 3.82f}, Sway, false, 0.89f},
    {"hammer/bush", {10.93f, 3.82f}, Sway, false, 0.87f},
    {"hammer/bush", {-4.94f, 3.81f}, Sway, false, 0.92f},
    {"hammer/bush", {-6.82f, 3.81f}, Sway, true},
    {"hammer/bush", {9.17f, 3.79f}, Sway, true},
    {"hammer/bush", {6.17f, 3.78f}, Sway, true, 0.93f},
    {"hammer/bush", {-8.65f, 3.13f}, Sway, false, 0.85f},
    {"hammer/bush", {8.87f, 2.88f}, Sway, true, 0.97f},
    {"hammer/tree", {-10.62f, 2.08f}, Sway, true, 0.95f},
    {"hammer/bush", {8.84f, 1.93f}, Sway, true, 0.88f},
    {"hammer/tree", {10.9f, 1.92f}, Sway, true, 0.95f},
    {"hammer/bush", {-8.69f, 1.84f}, Sway, false, 0.94f},
    {"hammer/bush", {-8.66f, 0.52f}, Sway, false, 0.87f},
    {"hammer/bush", {8.89f, 0.45f}, Sway, true, 0.86f},
    {"hammer/tree", {-10.48f, -0.71f}, Sway, true, 0.95f},
    {"hammer/tree", {10.33f, -0.82f}, Sway, true, 0.95f},
    {"hammer/bush", {8.89f, -0.86f}, Sway, true, 0.95f},
    {"hammer/bush", {-8.88f, -0.86f}, Sway, false, 0.86f},
    {"hammer/bush", {-8.81f, -2.31f}, Sway, false, 0.93f},
    {"hammer/bush", {8.81f, -2.34f}, Sway, true, 0.89f},
    {"hammer/bush", {-8.87f, -3.68f}, Sway, false, 0.99f},
    {"hammer/bush", {8.73f, -3.75f}, Sway, true, 0.97f},
    {"hammer/tree", {-10.81f, -3.89f}, Sway, true, 0.95f},
    {"hammer/tree", {10.66f, -3.94f}, Sway, true, 0.95f},
    {"hammer/bush", {-3.05f, -5.15f}, Sway},
    {"hammer/bush", {6.38f, -5.16f}, Sway, false, 1.01f},
    {"hammer/bush", {4.87f, -5.18f}, Sway, true, 0.93f},
    {"hammer/bush", {9.88f, -5.19f}, Sway, false, 1.05f},
    {"hammer/bush", {-4.79f, -5.24f}, Sway, true, 1.05f},
    {"hammer/bush", {1.97f, -5.25f}, Sway, true, 0.91f},
    {"hammer/bush", {-10.76f, -5.27f}, Sway, true, 0.94f},
    {"hammer/bush", {-1.53f, -5.27f}, Sway, true, 0.91f},
    {"hammer/bush", {8.45f, -5.27f}, Sway, true, 1.08f},
    {"hammer/bush", {-6.2f, -5.3f}, Sway, false, 1.1f},
    {"hammer/bush", {0.16f, -5.3f}, Sway, false, 1.08f},
    {"hammer/bush", {3.28f, -5.3f}, Sway, false, 0.94f},
    {"hammer/bush", {-7.71f, -5.32f}, Sway, true, 0.91f},
    {"hammer/bush", {11.4f, -5.33f}, Sway, true, 0.94f},
    {"hammer/bush", {-9.62f, -5.34f}, Sway, false, 0.93f},
    {"hammer/tree", {-10.32f, -6.68f}, Sway},
    {"hammer/tree", {10.85f, -6.73f}, Sway},
    {"hammer/tree", {6.62f, -6.74f}, Sway, true},
    {"hammer/tree", {-1.8f, -6.75f}, Sway, true},
    {"hammer/tree", {2.18f, -6.87f}, Sway},
    {"hammer/tree", {-5.97f, -6.87f}, Sway},
    {"hammer/flowers", {-3.9f, 3.45f}},
    {"hammer/flowers", {5.3f, 3.4f}, Still, true},
    {"hammer/flowers", {-7.8f, -4.1f}, Still, true},
    {"hammer/flowers", {1.2f, -4.3f}},
};

// Apart from the wood because they are drawn at the canopy's order, not just above the lawn.
constexpr Prop kButterflies[] = {
    {"hammer/butterfly", {-7.6f, 3.2f}, Swim},
    {"hammer/butterfly", {8.2f, -3.9f}, Swim},
    {"hammer/butterfly", {4.2f, 4.4f}, Swim},
};

// The mallet hangs on the hand joint and so moves with the hand. It is only a picture: what
// strikes is the separate trigger that `BuildHammerer` adds.
void CarryHammer(Figure& figure, Seat) {
  figure.Joint(Rig::kHand).AddChild("Hammer").SetLocalRotation(-90).Sprite("hammer/mallet");
}

HammerPlayer& BuildHammerer(Object& object, Seat seat) {
  HammerPlayer& player = AddWalker<HammerPlayer>(object, seat);
  player.MoveSpeed = kWalkSpeed;
  player.SightLayers = MaskOf(kMushroomLayer);
  player.SightRadius = kBotSight;
  // The same reach as `HitPoint`, so the blow's effects show where the trigger is. With its radius
  // of 0.42 the head covers 0.43 to 1.27 units along the heading, which takes in a mushroom at the
  // bot's strike range of 1.1. It starts switched off, since it must strike only between `HitCol`
  // and `HitColliderOff`.
  player.HammerHead = object.AddChild("HammerHead", {HammerPlayer::kReach, 0})
                          .SetTag(HammerTags::kRocket)
                          .CircleTrigger(HammerPlayer::kHeadRadius)
                          .SetActive(false);
  // Has to come after `AddWalker`, since the figure in `Look` is dereferenced here.
  player.Hammer = AddHeldHammer(object, *player.Look);
  return player;
}

/// The points of a honeycomb, each pushed a little off it, so that the mushrooms look as if they grew where they liked.
std::vector<Vec2> MushroomPlaces() {
  constexpr Vec2 kStray{0.4f, 0.25f};  // units, at most
  std::vector<Vec2> places = StaggeredPlaces(kMushroomArea, kColumns, kRows);
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Worked out from the index rather than drawn at random, so the layout is the same in every
    // round.
    const float turn = 2.4f * static_cast<float>(i);  // radians; far from a whole turn, so no two neighbours agree
    // The factor of 1.7 keeps the two parts out of step. Point 0 has a turn of 0 and moves by (0,
    // 0.25); point 1 has a turn of 2.4 and moves by about (0.27, -0.15).
    places[i] += kStray * Vec2(std::sin(turn), std::cos(1.7f * turn));
  }
  return places;
}

// Both kinds come from this one builder and differ only in name, picture and `IsGold`. The flag is
// captured by copy because the builder runs after this function has returned.
Builder Mushroom(bool gold) {
  return [gold](Object& mushroom) {
    constexpr float kStem = 0.2f, kCap = 0.38f;  // units
    mushroom.SetName(gold ? "GoldMushroom" : "Mushroom")
        .SetTag(HammerTags::kMushroom)
        .SetLayer(kMushroomLayer)
        .SetOrder(Order::kActors);
    // The stem is solid but the cap is only a trigger, so a body is stopped by the narrow stem
    // while the wider cap can still be touched.
    mushroom.Circle(kStem).CircleTrigger(kCap, {0, 0.05f});
    Object& picture = mushroom.AddChild("Picture").SetUpright();
    picture.AddChild("Shadow", {0, -0.05f}).Sprite("fx/shadow").SetScale(0.55f);
    // Only the cap sways; the shadow is its sibling, not its child, and so stays still on the
    // ground.
    Animate(picture.AddChild("Cap").Sprite(gold ? "hammer/mushroom_gold" : "hammer/mushroom"), Sway);
    MushroomScript& script = mushroom.Add<MushroomScript>();
    script.IsGold = gold;
    script.Picture = picture;
  };
}

void BuildLawn(Scene& scene) {
  RoundKit kit(scene, {.game = "hammer",
                       .goal = "hammer.goal",
                       .music = "meadow",
                       .ambience = "ambient/meadow",
                       .costume = CarryHammer});
  HammerGameController& controller = kit.AddController<HammerGameController>();
  controller.Clock.time = kRoundTime;
  kit.AddTutorial(Keys::kHammerTutorial, LessonPage({
                                             {"hammer/lesson_walk", "hammer.lesson.walk"},
                                             {"hammer/lesson_swing", "hammer.lesson.swing"},
                                             {"hammer/lesson_gold", "hammer.lesson.gold"},
                                         }));
  kit.AddPlayers({CornerPlaces({5.4f, 2.1f}, {0, -0.4f})}, BuildHammerer);

  scene.Add("Grass").SetOrder(Order::kBackdrop).With<TiledSprite>("hammer/grass");
  // The middle at -0.4 is also that of `kMushroomArea`, whose height runs from -3.1 to 2.3, and
  // the one given for the players' places, so the three have to be moved together.
  scene.Add("Lawn", {0, -0.4f}).Sprite("hammer/lawn", Order::kGround);
  AddScenery(scene, kWood, Order::kGround + 1);
  AddScenery(scene, kButterflies, Order::kCanopy);
  AddArenaWalls(scene);

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  pool.pools = {{std::string(HammerTags::kItem1), Mushroom(true), kPoolSize},
                {std::string(HammerTags::kItem2), Mushroom(false), kPoolSize}};
  // Switched off as it is made, so that it has its points before the countdown sets it going.
  MashroomSpawner& spawner = scene.Add("MashroomSpawner").SetActive(false).Add<MashroomSpawner>();
  spawner.SpawnPosition = MushroomPlaces();
  // `OnCountdown` uses this reference without a check, so it has to be set while the scene is
  // built.
  controller.MushroomSpawner = spawner.Self();

  // clang-format off
  scene.Add("Pollen").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {kWhite.WithAlpha(0.7f), Color::Hex(0xfff3a0)}, .rate = 4, .life = {5, 7},
      .speed = {0.2f, 0.5f}, .direction = 20, .spread = 60, .area = {24, 14}, .size = {0.25f, 0.5f},
      .fadeIn = 0.2f, .fadeOut = 0.3f, .prewarm = 6});
  // clang-format on
}

}  // namespace

// Calling this builds nothing yet: it only pairs the scene's name with its builder.
std::vector<SceneEntry> HammerScenes() { return {{"HammerGame", BuildLawn}}; }

}  // namespace tumbrelin
