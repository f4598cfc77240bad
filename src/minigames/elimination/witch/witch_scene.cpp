#include "minigames/elimination/witch/witch_scene.h"

#include "core/figure/figure_clips.h"
#include "core/session/palette.h"
#include "minigames/elimination/witch/circle_script.h"
#include "minigames/elimination/witch/star_spawner.h"
#include "minigames/elimination/witch/trail_renderer_with_2d_collider.h"
#include "minigames/elimination/witch/witch_game_controller.h"
#include "minigames/elimination/witch/witch_player.h"
#include "minigames/elimination/witch/witch_star_script.h"
#include "minigames/elimination/witch/witch_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/kit/thrown_figure.h"

namespace tumbrelin {
namespace {

using namespace WitchTags;

// The sky inside the border, in units, clear of the controls in the corners and the line at the top.
constexpr Bounds kSky{{-7.6f, -3.95f}, {7.6f, 3.15f}};
constexpr float kSkyCorner = 2.1f;
constexpr float kBorderPiece = 0.8f;   ///< Units between the middles of two pieces of the border.
constexpr float kBorderThick = 0.24f;  // units

// The witches'.
constexpr float kWitchRadius = 0.3f;      // units
constexpr float kPush = 5;                ///< Force along the heading, on a body of mass 1.
constexpr float kDrag = 2.15f;            ///< Which makes the cruising speed kPush / kDrag, 2.3 units a second.
constexpr float kCruise = kPush / kDrag;  // units a second
constexpr float kFigureScale = 0.72f;
constexpr Vec2 kFeet{0, -0.36f};
constexpr Vec2 kBroomEnd{-0.52f, 0};  ///< Where the trail is laid, behind the witch.
constexpr float kBounce = 0.5f;

// The trails'.
constexpr float kLayEvery = 0.2f;      ///< Seconds between two pieces.
constexpr float kTrailRadius = 0.14f;  ///< Half the trail's width, in units.

// A bot's eyes, in units: it turns from danger that comes this near, and goes for a star this near.
constexpr float kDangerSight = 1.3f;
constexpr float kStarSight = 8;
constexpr int kStarLookEvery = 6;         // frames
constexpr float kWanderLookAhead = 1.3f;  // units

// The stars.
constexpr float kStarRadius = 0.36f;  // units
/// A star lies on each side of the place where each witch starts, so that a bot's way from one to the other passes
/// over a witch that has not taken off.
constexpr Vec2 kStarPoints[] = {{-5, 1},        {-2.2f, 1},    {2.2f, 1},  {5, 1},    {-5, -1.8f},
                                {-2.2f, -1.8f}, {2.2f, -1.8f}, {5, -1.8f}, {0, 2.3f}, {0, -3.1f}};

// Where the witches start, and how far their heading turns from the middle, counter-clockwise.
constexpr Vec2 kStartOffset{3.6f, 1.4f};
constexpr Vec2 kStartCentre{0, -0.4f};
constexpr float kStartTwist = 135;  // degrees

constexpr float kRideBob = 0.8f;  // seconds

Clip Ride(std::string name, float bob) {
  using namespace Rig;
  return FigureClips::WithFace(std::move(name), kRideBob, Face::Joy)
      .Looping()
      .Y(kBody, Swing(0, bob, kRideBob))
      .Rotation(kHips, Hold(-6))
      .Rotation(kHead, Swing(-3, 4, kRideBob))
      .Rotation(kFrontLeg, Hold(78))
      .Rotation(kFrontShin, Hold(-82))
      .Rotation(kBackLeg, Hold(64))
      .Rotation(kBackShin, Hold(-76))
      .Rotation(kFrontArm, Hold(62))
      .Rotation(kFrontForearm, Hold(26))
      .Rotation(kBackArm, Hold(52))
      .Rotation(kBackForearm, Hold(30));
}

/// A witch's cape, over the figure's trunk.
void WearCape(Figure& figure, Seat) { figure.Joint(Rig::kCostume).AddChild("Cape").Sprite("witch/cape"); }

Builder TrailPiece(Seat seat) {
  return [seat](Object& piece) {
    piece.SetName("Echo").SetTag(kTeam[seat]).SetLayer(kTrailLayer[seat]).SetOrder(Order::kDecals);
    piece.Add<Collider>(ColliderShape::Circle(kTrailRadius));
    // No length until the broom has moved on from it.
    Object& bar = piece.AddChild("Bar").SetScale({0, 1});
    bar.Add<SpriteRenderer>("witch/trail_bar").Paint = ColorOf(seat);
    piece.Add<SpriteRenderer>("witch/trail_orb").Paint = ColorOf(seat);
    CircleScript& script = piece.Add<CircleScript>();
    script.Radius = kTrailRadius;
    script.Bar = bar;
  };
}

Builder DiePrefab(Seat seat) {
  return [seat](Object& wreck) {
    ThrowOutFigure(wreck.Position(), seat, true, {wreck.Position().x > 0 ? -0.5f : 0.5f, 1});
    wreck.SetOrder(Order::kEffects).Sprite("witch/broom");
    Tween::Move(wreck, wreck.Position() + Vec2(0, -1.2f), 0.8f).Eased(Ease::InQuad);
    Tween::Rotate(wreck, 400, 0.8f);
    Tween::Fade(wreck, 0, 0.3f).Delay(0.6f).Then([&wreck] { wreck.Destroy(); });
  };
}

LayerMask DangerTo(Seat seat) {
  LayerMask mask = MaskOf(kBorderLayer);
  for (Seat other : kSeats) {
    if (other != seat) mask |= MaskOf(kTrailLayer[other]);
  }
  return mask;
}

WitchPlayer& BuildWitch(Object& witch, Seat seat) {
  witch.SetLayer(kWitchLayer[seat]);
  witch.With<Body>(BodySettings{.drag = kDrag, .freezeRotation = true, .fast = true});
  witch.Add<Collider>(ColliderShape::Circle(kWitchRadius)).SetBounciness(kBounce).SetFriction(0);

  TrailRendererWith2DCollider& trail = witch.Add<TrailRendererWith2DCollider>();
  trail.Echo = TrailPiece(seat);
  trail.Circletransform = witch.AddChild("Circletransform", kBroomEnd);
  trail.StartTime = kLayEvery;

  WitchPlayer& player = witch.Add<WitchPlayer>();
  player.speed = kPush;
  player.ignoreStarCollision = true;
  player.DiePrefab = DiePrefab(seat);
  player.DangerLayers = DangerTo(seat);
  player.DangerSight = kDangerSight;
  player.StarLayers = MaskOf(kStarLayer);
  player.StarSight = kStarSight;
  player.StarLookEvery = kStarLookEvery;
  player.Roaming.Walls = player.DangerLayers;
  player.Roaming.LookAhead = kWanderLookAhead;
  player.Roaming.Area = Bounds{kSky.min + Vec2(1), kSky.max - Vec2(1)};
  player.RoamingSpeed = kCruise;

  player.Look = AddSeatFigure(witch, seat, kFeet, kFigureScale);
  Figure& figure = *player.Look;
  WearCape(figure, seat);
  figure.Anim().Add(Ride(std::string(kWitchPlayerMove), 0.07f));
  figure.Anim().Add(Ride(std::string(FigureClips::kIdle), 0.03f));
  figure.Anim().Play(FigureClips::kIdle);
  figure.Joint("Facing").AddChild("Broom", {0, 0.42f}).SetOrder(Order::kActors - 1).Sprite("witch/broom");
  return player;
}

/// The border: a hedge of glowing thorns, in short pieces so that a bot's eye finds the nearest stretch of it.
void AddBorder(Scene& scene) {
  const std::vector<Vec2> outline = RoundedOutline(kSky, kSkyCorner);
  Object& border = scene.Add("Border");
  float carried = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    const float length = Distance(from, to);
    for (float along = carried; along < length; along += kBorderPiece) {
      Object& piece = border.AddChild("Ground", Lerp(from, to, along / length));
      piece.SetTag(kGround).SetLayer(kBorderLayer).SetRotation(AngleOf(to - from)).SetOrder(Order::kItems);
      piece.Box({kBorderPiece + 0.06f, kBorderThick}).Sprite("witch/thorns");
      carried = along + kBorderPiece - length;
    }
    if (length <= carried) carried -= length;
  }
}

void AddStars(Scene& scene, WitchGameController& controller) {
  Object& spawner = scene.Add(std::string(WitchStarScript::kSpawnerName)).SetActive(false);
  StarSpawner& stars = spawner.Add<StarSpawner>();
  int number = 0;
  for (Vec2 place : kStarPoints) {
    stars.SpawnPosition.emplace_back(scene.Add("StarPoint" + std::to_string(++number), place));
  }
  stars.StarPrefab = [](Object& star) {
    star.SetName("Star").SetTag(kFinish).SetLayer(kStarLayer).SetOrder(Order::kItems + 5).CircleTrigger(kStarRadius);
    Object& look = star.AddChild("Look").SetScale(0);
    Tween::Scale(look, 1, 0.3f).Eased(Ease::OutBack);
    look.AddChild("Glow").Sprite("witch/star_glow", Order::kItems);
    look.AddChild("Shine")
        .Sprite("witch/star")
        .With<Animator>(
            Clip("Twinkle", 1.2f).Looping().Scale("", Swing(0.92f, 1.08f, 1.2f)).Rotation("", Swing(-8, 8, 1.2f)));
    WitchStarScript& script = star.Add<WitchStarScript>();
    script.StarEffect = [](Vec2 at) {
      Effects::Sparkle(at, Color::Hex(0xffe066));
      Effects::Ring(at, 0.8f, Color::Hex(0xfff3b0));
    };
  };
  controller.StarSpawner = spawner;
}

using enum Motion;

constexpr Prop kVillage[] = {
    {"witch/moon", {-8.2f, 4.4f}, Still, false, 0.85f},
    {"witch/cloud", {-4.6f, 4.55f}, Float, false, 0.7f},
    {"witch/cloud", {4.9f, 4.6f}, Float, true, 0.8f},
    {"witch/cloud", {0.6f, 6.1f}, Float, false, 0.9f},
    {"witch/tower", {-10.4f, 0.6f}},
    {"witch/tree", {-8.9f, -2.1f}, Sway, false, 0.8f},
    {"witch/tree", {9.0f, 1.6f}, Sway, true, 0.8f},
    {"witch/owl", {8.55f, 2.55f}, Sway},
    {"witch/house", {10.2f, -0.9f}, Still, true},
    {"witch/house", {-5.6f, -5.9f}},
    {"witch/house", {1.6f, -6.1f}, Still, true, 0.9f},
    {"witch/house", {7.6f, -5.8f}},
    {"witch/tree", {-1.9f, -6.2f}, Sway, false, 0.8f},
    {"witch/cauldron", {-8.6f, -5.2f}, Float},
    {"witch/pumpkin", {-3.9f, -5.3f}},
    {"witch/pumpkin", {4.6f, -5.5f}, Still, true},
    {"witch/pumpkin", {8.7f, -3.9f}, Still, false, 0.8f},
    {"witch/pumpkin", {-8.55f, 1.9f}, Still, true, 0.7f},
    {"witch/cloud", {10.9f, 4.1f}, Float, false, 0.7f},
    {"witch/cloud", {-11.2f, 3.4f}, Float, true, 0.7f},
    {"witch/tower", {11.4f, -5.6f}, Still, true, 0.8f},
    {"witch/tower", {-11.6f, -4.6f}, Still, false, 0.7f},
};

void BuildSky(Scene& scene) {
  RoundKit kit(
      scene,
      {.game = "witch", .goal = "witch.goal", .music = "mystery", .ambience = "witch/wind", .costume = WearCape});
  WitchGameController& controller = kit.AddController<WitchGameController>();
  // A witch flies through its own trail, and past the other witches at another height: only trails and thorns stop it.
  for (Seat seat : kSeats) {
    Physics::SetLayersCollide(kWitchLayer[seat], kTrailLayer[seat], false);
    for (Seat other : kSeats) Physics::SetLayersCollide(kWitchLayer[seat], kWitchLayer[other], false);
  }

  PerSeat<Vec2> places = DrawBotPlaces(CornerPlaces(kStartOffset, kStartCentre));
  PerSeat<float> headings;
  for (Seat seat : kSeats) headings[seat] = AngleOf(kStartCentre - places[seat]) + kStartTwist;
  kit.AddPlayers({places, headings, 1.3f}, BuildWitch);

  scene.Add("Night").SetOrder(Order::kBackdrop).With<TiledSprite>("witch/night");
  scene.Add("Sky", kSky.Centre()).Sprite("witch/sky", Order::kGround);
  AddBorder(scene);
  AddStars(scene, controller);
  AddScenery(scene, kVillage);

  // clang-format off
  scene.Add("Twinkles").SetOrder(Order::kBackdrop + 1).With<Particles>(ParticleStyle{
      .picture = "witch/twinkle", .colors = {Color::Hex(0xfff3b0), Color::Hex(0xd9c7ff)}, .rate = 6,
      .life = {1.5f, 3}, .speed = {0}, .area = {24, 14}, .size = {0.4f, 0.9f}, .fadeIn = 0.4f, .fadeOut = 0.4f,
      .prewarm = 3});
  scene.Add("Bats", {-12.5f, 4.4f}).SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "witch/bat", .rate = 0.15f, .life = {10, 12}, .speed = {2.2f, 2.8f}, .direction = 0, .spread = 8,
      .area = {1, 2.5f}, .size = {0.8f, 1}, .fadeIn = 0.05f, .fadeOut = 0.05f, .prewarm = 8});
  scene.Add("Smoke", {1.9f, -5.2f}).SetOrder(Order::kBackdrop + 2).With<Particles>(ParticleStyle{
      .picture = "witch/smoke", .rate = 1.2f, .life = {2.5f, 3.5f}, .speed = {0.3f, 0.5f}, .spread = 20,
      .size = {0.5f, 0.7f}, .endSize = 2, .drift = {0.15f, 0}, .fadeIn = 0.2f, .fadeOut = 0.6f, .prewarm = 3});
  scene.Add("Bubbles", {-8.6f, -4.7f}).SetOrder(Order::kBackdrop + 2).With<Particles>(ParticleStyle{
      .picture = "fx/bubble", .colors = {Color::Hex(0x9dff8a)}, .rate = 3, .life = {0.8f, 1.4f},
      .speed = {0.4f, 0.8f}, .spread = 30, .size = {0.2f, 0.35f}, .fadeOut = 0.3f, .prewarm = 1});
  // clang-format on
}

}  // namespace

std::vector<SceneEntry> WitchScenes() { return {{"WitchGame", BuildSky}}; }

}  // namespace tumbrelin
