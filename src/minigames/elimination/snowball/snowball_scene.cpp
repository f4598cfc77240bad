/*
 * Builds the lake where the snowball round is played: the round's controller and players, then the
 * water, the ice with its rim, the scenery and the particles. The round kit receives
 * `BuildSnowballer`, which equips a seat's object with its body, its settings and a hidden rolled
 * ball. The thrown ball and the falling figure are handed over as builders, which the player
 * spawns when it throws or falls. Ice, rim and patrol points are all laid out from `kIceCentre`
 * and `kIceRadii`, so a change there moves them together.
 */
#include "minigames/elimination/snowball/snowball_scene.h"

#include "core/session/palette.h"
#include "minigames/elimination/snowball/my_ball_collision.h"
#include "minigames/elimination/snowball/remove_player_prefab.h"
#include "minigames/elimination/snowball/snow_ball_script.h"
#include "minigames/elimination/snowball/snowball_game_controller.h"
#include "minigames/elimination/snowball/snowball_player.h"
#include "minigames/elimination/snowball/snowball_tags.h"
#include "minigames/kit/knock_down.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

// Units.
constexpr Vec2 kIceCentre{0, -0.4f};
// Around the centre this puts the rim at x from -6.7 to 6.7 and y from -4 to 3.2.
constexpr Vec2 kIceRadii{6.7f, 3.6f};                      ///< Of the rim, which the picture's edge follows.
constexpr float kIcePictureRadius = 724 / kPixelsPerUnit;  ///< Across, at scale 1.
constexpr float kPlayerRadius = 0.33f;
constexpr float kBallAhead = 0.3f;    ///< From a player's middle to the near side of its rolled ball.
// `ShowBall` needs this to match the picture: if it were too small, the ball would grow into the
// player, and if too large, it would drift away from it.
constexpr float kBallRadius = 0.65f;  ///< At scale 1.
constexpr float kBallReach = 0.55f;   ///< Of its collider: a ball that only grazes a coat misses.
// Less than half of the 13.4 units that the ice is wide, so a bot at one end does not notice a
// player at the other.
constexpr float kBotSight = 6.5f;
// A place this far out in both directions is well on the ice: (3.4 / 6.7)² + (1.5 / 3.6)² is about
// 0.43, where the rim is 1.
constexpr Vec2 kStartOffset{3.4f, 1.5f};

// The players' bodies: on the ice a blow carries a player well along.
constexpr float kPlayerMass = 1;
// Also sets how long a blow lasts: `Reel` waits for the speed to fall below `kReelingSpeed` before
// the knock-down, so less drag means a longer slide and more chance of reaching the rim.
constexpr float kIceDrag = 4.5f;

// A full ball's impulse is 5 / 1.8, about 2.8 times that of a fresh one.
constexpr float kStartPower = 1.8f;  ///< Of a freshly formed ball; it gathers up to 5.
constexpr float kBallSpeed = 5.5f;   // units a second, of a thrown ball

// Bots step aside from about this share of the balls thrown at them, this long after the throw.
constexpr float kDodgeChance = 0.6f;
// In this time a ball at `kBallSpeed` flies 5.5 * 0.22, about 1.2 of the 4.5 units within which a
// bot heeds it.
constexpr float kDodgeReaction = 0.22f;  // seconds

// Balls have a layer of their own, so that `SightLayers`, which names only the players' layer,
// leaves them out of a bot's search for a target.
constexpr int kPlayerLayer = 13, kBallLayer = 14;

using enum Motion;

// Everything here lies outside the rim, beyond 6.7 to the sides, above 3.2 or below -4. A prop
// placed further in would stand on the ice among the players.
constexpr Prop kLake[] = {
    // The far shore, from the back.
    {"snowball/bank", {-9.2f, 6.6f}, Still, true},
    {"snowball/bank", {-3.3f, 6.8f}},
    {"snowball/bank", {2.6f, 6.6f}, Still, true},
    {"snowball/bank", {8.5f, 6.8f}},
    {"snowball/birch", {-10.6f, 5.9f}, Sway, false, 0.9f},
    {"snowball/birch", {-7.4f, 6.1f}, Sway, true, 0.8f},
    {"snowball/birch", {3.9f, 6.2f}, Sway, true, 0.85f},
    {"snowball/birch", {10.2f, 6}, Sway, false, 0.8f},
    {"snowball/bank", {-8.6f, 4.85f}},
    {"snowball/bank", {-2.9f, 5.05f}, Still, true},
    {"snowball/bank", {2.9f, 4.85f}},
    {"snowball/bank", {8.6f, 5.05f}, Still, true},
    {"snowball/birch", {-11.2f, 4.4f}, Sway, false, 1.05f},
    {"snowball/birch", {-6.1f, 4.6f}, Sway, true, 0.95f},
    {"snowball/hut", {-3.2f, 4.3f}},
    {"snowball/birch", {0.6f, 4.7f}, Sway, false, 0.95f},
    {"snowball/bench", {3.3f, 4.15f}},
    {"snowball/lamp", {5.2f, 4.2f}},
    {"snowball/birch", {7.6f, 4.5f}, Sway, true},
    {"snowball/birch", {11.5f, 4.3f}, Sway, false, 0.95f},
    {"snowball/reeds", {-8.4f, 3.75f}, Sway},
    {"snowball/reeds", {9.6f, 3.8f}, Sway, true},
    // The open water round the ice.
    {"snowball/floe", {-8.4f, 1.9f}, Float},
    {"snowball/floe", {-9.9f, -2.2f}, Float, true, 0.8f},
    {"snowball/floe", {8.7f, -1.6f}, Float, false, 0.9f},
    {"snowball/floe", {10.3f, 1.8f}, Float, true, 0.7f},
    {"snowball/floe", {-5.6f, -5.5f}, Float, true},
    {"snowball/floe", {1.3f, -5.8f}, Float, false, 0.75f},
    {"snowball/floe", {6.9f, -5.2f}, Float, false, 1.1f},
    {"snowball/floe", {-11.3f, -5.1f}, Float, false, 0.85f},
    {"snowball/floe", {11.1f, -4.8f}, Float, true},
    {"snowball/reeds", {-10.9f, 0.2f}, Sway},
    {"snowball/reeds", {11.2f, -0.4f}, Sway, true, 0.9f},
};

// The rolled ball has no body and no `SnowBallScript`: it is carried along as the player's child,
// and the missing script is how `Dodge` tells it from a thrown one.
void AddBall(SnowBallPlayer& player, Object& object) {
  Object& ball = object.AddChild("SnowBall").SetTag(SnowBallTags::kBall).SetLayer(kBallLayer).SetOrder(Order::kActors);
  ball.CircleTrigger(kBallReach);
  ball.AddChild("Shadow", {0.04f, -0.45f}).SetUpright().Sprite("fx/shadow").SetScale({0.95f, 0.45f});
  // `GrowBall` finds this child by its name and turns it alone, which leaves the shadow and the
  // trigger as they are.
  ball.AddChild("Picture").Sprite("snowball/ball");
  ball.Add<MyBallCollision>().Owner = player;
  // Hidden until `ActivateMySnowBall` shows it at its starting size.
  ball.SetActive(false);
  // The player names this ball in `OnCreated` and uses it from then on without a check, so it has
  // to be set while the player is being built.
  player.MySnowBall = ball;
}

// Makes only what thrown balls have in common; name, scale and power come from `PushTheBall` after
// the spawn.
void BuildThrownBall(Object& ball) {
  ball.SetTag(SnowBallTags::kBall).SetLayer(kBallLayer).SetOrder(Order::kActors);
  // The rotation is frozen because the ball's right side stands for its line of flight, which
  // `Dodge` reads; a spin from a collision would falsify it.
  ball.With<Body>(BodySettings{.freezeRotation = true}).CircleTrigger(kBallReach);
  ball.AddChild("Shadow", {0.06f, -0.5f}).SetUpright().Sprite("fx/shadow").SetScale({0.9f, 0.4f});
  SnowBallScript& script = ball.Add<SnowBallScript>();
  script.Picture = ball.AddChild("Picture").Sprite("snowball/ball");
  script.ForcePower = kBallSpeed;
}

// Gives 17 points: the centre and two rings of eight. The outer ring lies at 0.7 of the radii, so
// a patrolling bot keeps away from the rim, where it would lose its ball.
std::vector<Vec2> PatrolPoints() {
  std::vector<Vec2> points{kIceCentre};
  for (float ring : {0.35f, 0.7f}) {
    // The last term turns the rings by different amounts, about 7.9 and 15.8 degrees, so that
    // their points do not line up on the same spokes.
    for (int i = 0; i < 8; ++i) points.push_back(kIceCentre + kIceRadii * ring * Direction(45.f * i + 22.5f * ring));
  }
  return points;
}

SnowBallPlayer& BuildSnowballer(Object& object, Seat seat) {
  SnowBallPlayer& player = AddWalker<SnowBallPlayer>(object, seat, kPlayerRadius);
  object.SetLayer(kPlayerLayer);
  Body& body = object.Require<Body>();
  body.SetMass(kPlayerMass);
  body.SetDrag(kIceDrag);
  player.MoveSpeed = SnowBallPlayer::kWalkSpeed;
  player.TurnRate = 10;
  player.SightLayers = MaskOf(kPlayerLayer);
  player.SightRadius = kBotSight;
  player.Power = kStartPower;
  player.BallAhead = kBallAhead;
  player.BallRadius = kBallRadius;
  player.SnowBallPrefab = BuildThrownBall;
  // Takes a copy of the seat, so that the figure in the water can still be built for the right
  // seat when the player falls, long after this function has returned.
  player.RemovePlayer = [seat](Object& figure) { BuildFallingFigure(figure, seat); };
  player.Points = PatrolPoints();
  player.DodgeChance = kDodgeChance;
  player.DodgeReaction = kDodgeReaction;
  player.DustColor = Color::Hex(0xffffff).WithAlpha(0.9f);
  player.HitControllerObject = AddKnockDown(object, seat);
  AddBall(player, object);
  return player;
}

void BuildLake(Scene& scene) {
  RoundKit kit(
      scene,
      {.game = "snowball", .goal = "snowball.goal", .music = "snowfall", .ambience = "ambient/snow", .wintry = true});
  kit.AddController<SnowBallGameController>();
  kit.AddPlayers({DrawBotPlaces(CornerPlaces(kStartOffset, kIceCentre))}, BuildSnowballer);

  scene.Add("Water").SetOrder(Order::kBackdrop).With<TiledSprite>("snowball/water");
  // A single scale, taken from the width, serves both directions. Changing `kIceRadii.y` alone
  // would move the rim and the patrol points but not the picture's edge.
  scene.Add("Ice", kIceCentre).Sprite("snowball/ice", Order::kGround).SetScale(kIceRadii.x / kIcePictureRadius);
  // The rim: it holds a player who walks to it, and lets one that a ball sends reeling into it through.
  scene.Add("Ground", kIceCentre)
      .SetTag(SnowBallTags::kGround)
      .With<Collider>(ColliderShape::Line(EllipseOutline(Vec2(0), kIceRadii, 40), true));
  AddScenery(scene, kLake);

  // clang-format off
  scene.Add("Snowfall", {0, 7.5f}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "snowball/flake", .rate = 9, .life = {7, 10}, .speed = {0.5f, 0.9f}, .direction = -100, .spread = 25,
      .area = {26, 0.5f}, .size = {0.5f, 1.1f}, .rotation = {0, 360}, .spin = {-60, 60}, .drift = {0.25f, 0},
      .fadeIn = 0.05f, .fadeOut = 0.2f, .prewarm = 9});
  // The prewarming lasts about as long as a puff lives, so the smoke is already standing when the
  // scene opens.
  scene.Add("Chimney", {-2.35f, 6.2f}).SetOrder(Order::kBackdrop + 2).With<Particles>(ParticleStyle{
      .picture = "fx/smoke", .colors = {Color::Hex(0xdfe6ef)}, .rate = 2.5f, .life = {2.5f, 3.5f}, .speed = {0.4f, 0.6f},
      .direction = 80, .spread = 20, .size = {0.35f, 0.5f}, .endSize = 2.5f, .drift = {0.2f, 0}, .fadeIn = 0.1f,
      .fadeOut = 0.6f, .prewarm = 3});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> SnowBallScenes() { return {{"SnowBallGame", BuildLake}}; }

}  // namespace tumbrelin
