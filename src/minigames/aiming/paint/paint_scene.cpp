#include "minigames/aiming/paint/paint_scene.h"

#include "core/minigame/object_poller.h"
#include "core/session/palette.h"
#include "minigames/aiming/paint/paint_game.h"
#include "minigames/aiming/paint/paint_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 60;  // seconds
constexpr int kBallLayer = 12;

// Units.
constexpr Vec2 kGunsAt{5.9f, 3.75f};
constexpr float kGunAim = 55;  // degrees up from the floor, towards the middle
constexpr Vec2 kMuzzle{0.95f, 0};
constexpr float kAimLine = 9.5f;
constexpr float kTrackReach = 13;
constexpr float kTurnAt = 7.5f;
constexpr float kBallRange = 16;
constexpr float kBallRadius = 0.16f;
constexpr float kBoxSize = 0.9f;
constexpr int kBallsInFlight = 8;
// A bot's aim: the most that it misplaces a rider, drawn for each round between these (units), and its pause after a
// shot (seconds).
constexpr float kBotMisjudge[] = {0.f, 0.35f};
constexpr float kBotPause[] = {0.3f, 1.6f};

struct Track {
  float y, speed;        // units, units a second
  bool turns;            ///< Its riders go to and fro, rather than round.
  std::string_view row;  ///< One letter a place, three units apart: the worth of a target, "b" a box, " " nothing.
};

constexpr Track kTracks[] = {
    {1.75f, -2.1f, false, "1 2 b 1 2 1 b 2 "},
    {0.0f, 3.3f, true, "    3  b  3    "},
    {-1.75f, 2.1f, false, "2 1 b 2 1 2 b 1 "},
};
constexpr float kPlaceApart = 26.f / 16;

using enum Motion;

constexpr Prop kFair[] = {
    {"paint/bunting", {-6.5f, 4.6f}, Sway},        {"paint/bunting", {0, 4.75f}, Sway, true},
    {"paint/bunting", {6.5f, 4.6f}, Sway},         {"paint/lamp", {-9.6f, 2.0f}},
    {"paint/lamp", {9.6f, 2.0f}, Still, true},     {"paint/prizes", {-10.4f, -2.2f}},
    {"paint/prizes", {10.4f, -2.2f}, Still, true}, {"paint/balloons", {-8.9f, 4.3f}, Sway},
    {"paint/balloons", {8.9f, 4.3f}, Sway, true},
};

void AddSplash(Object& on, Vec2 at, bool miss, Seat seat) {
  Object& splash = on.AddChild("Splash").SetPosition(at).SetUpright();
  splash.SetOrder(Order::kItems + (miss ? 1 : 3)).SetScale(RandomLook().Float(0.8f, 1.1f));
  splash.Add<SpriteRenderer>(RandomLook().Pick({"paint/splash1", "paint/splash2", "paint/splash3"})).Tint =
      ColorOf(seat);
  splash.SetLocalRotation(RandomLook().Float(0, 360));
  if (miss) {
    PlaySound("paint/miss", 0.5f);
    return;
  }
  if (auto* anim = on.GetInParents<Animator>()) anim->Restart("TargetHitAnimation");
  PlaySound(RandomLook().Pick({"paint/hit1", "paint/hit2"}), 0.7f);
}

Builder Ball(Seat seat) {
  return [seat](Object& ball) {
    ball.SetLayer(kBallLayer).SetOrder(Order::kEffects - 2);
    ball.With<Body>(BodySettings{.gravityScale = 0}).CircleTrigger(kBallRadius);
    ball.Add<SpriteRenderer>("paint/ball").Tint = ColorOf(seat);
    PaintGameBulletScript& script = ball.Add<PaintGameBulletScript>();
    script.ForcePower = PaintGamePlayer::kLaunch;
    script.Range = kBallRange;
    script.Splash = [seat](Object& on, Vec2 at, bool miss) { AddSplash(on, at, miss, seat); };
  };
}

PaintGamePlayer& BuildGun(Object& gun, Seat seat, Object& hud) {
  PaintGamePlayer& player = gun.Add<PaintGamePlayer>();
  player.Tag = "Ball" + NameOf(seat);
  player.BotPause[0] = kBotPause[0];
  player.BotPause[1] = kBotPause[1];
  player.Misjudge[0] = kBotMisjudge[0];
  player.Misjudge[1] = kBotMisjudge[1];
  player.BallRange = kBallRange;
  player.ShootTransform = kMuzzle;
  gun.AddChild("Aim", kMuzzle).SetOrder(Order::kDecals).Add<TiledSprite>("paint/aim", Vec2(kAimLine, 0.12f));
  gun.At("Aim").SetLocalPosition(kMuzzle + Vec2(kAimLine / 2, 0)).Require<TiledSprite>().Tint =
      ColorOf(seat).WithAlpha(0.55f);
  gun.AddChild("Stand").SetUpright().SetOrder(Order::kActors).Sprite("paint/stand");
  Object& barrel = gun.AddChild("Barrel").SetOrder(Order::kActors + 1);
  barrel.AddChild("Gun").Add<SpriteRenderer>("paint/gun").Paint = ColorOf(seat);
  Animator& anim = barrel.Add<Animator>();
  anim.Add(Clip("PaintShootAnimation", 0.2f).X("Gun", {{0, 0}, {0.04f, -0.18f, Ease::OutQuad}, {0.2f, 0}}));
  player.Anim = anim;
  player.Bullets = AddSeatRow(hud, seat, "Bullets", PaintGamePlayer::kMagazine, "paint/ball_icon", {26, 26});
  return player;
}

void AddRider(Scene& scene, const Track& track, float x, char kind) {
  const bool box = kind == 'b';
  Object& rider = scene.Add(box ? "Box" : "Target", {x, track.y}).SetOrder(Order::kItems);
  TrackRider& ride = rider.Add<TrackRider>();
  ride.Speed = track.speed;
  ride.Reach = track.turns ? kTurnAt : kTrackReach;
  ride.Turns = track.turns;
  rider.AddChild("Pole", {0, -0.55f}).SetOrder(Order::kItems - 1).Sprite("paint/pole");
  if (box) {
    ride.HalfWidth = kBoxSize / 2;
    rider.SetTag(std::string(PaintTags::kBox)).BoxTrigger({kBoxSize, kBoxSize});
    rider.AddChild("Look").Sprite("paint/crate");
    return;
  }
  const int worth = kind - '0';
  rider.SetTag(std::string(PaintTags::kTracks[worth - 1]));
  constexpr float kRadius[] = {0.55f, 0.45f, 0.32f};
  rider.CircleTrigger(kRadius[worth - 1]);
  ride.HalfWidth = kRadius[worth - 1];
  ride.Scores = true;
  constexpr std::string_view kLooks[] = {"paint/duck", "paint/bullseye", "paint/star"};
  Object& look = rider.AddChild("Look").Sprite(kLooks[worth - 1]);
  if (track.speed < 0) look.SetScale({-1, 1});
  rider.With<Animator>(Clip("TargetHitAnimation", 0.35f)
                           .Rotation("Look", {{0, 0}, {0.08f, 25}, {0.2f, -15}, {0.35f, 0}})
                           .Scale("Look", {{0, 1}, {0.08f, 1.15f}, {0.35f, 1}}));
}

void BuildGallery(Scene& scene) {
  RoundKit kit(scene, {.game = "paint",
                       .controls = Controls::Button,
                       .buttonIcon = "paint/ball_icon",
                       .goal = "paint.goal",
                       .music = "candy",
                       .ambience = "ambient/stadium"});
  PaintGameController& controller = kit.AddController<PaintGameController>();
  controller.Clock.time = kRoundTime;
  Physics::SetLayersCollide(kBallLayer, kBallLayer, false);

  PerSeat<Vec2> places;
  PerSeat<float> headings;
  for (Seat seat : kSeats) {
    const Vec2 corner = kSeatCorners[seat];
    places[seat] = kGunsAt * corner;
    headings[seat] = AngleOf(-corner * Direction(kGunAim));
  }
  Object& hud = kit.Hud();
  kit.AddPlayers({places, headings, 1.4f},
                 [&hud](Object& gun, Seat seat) -> SeatPlayer& { return BuildGun(gun, seat, hud); });
  PerSeat<Ref<Object>> rows;
  for (Seat seat : kSeats) {
    rows[seat] = controller.Player[seat]->Self().Require<PaintGamePlayer>().Bullets.Plate;
    kit.ShowWithSeat(seat, *rows[seat]);
  }
  kit.SwitchWithSeats(rows);

  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  for (Seat seat : kSeats) pool.pools.push_back({"Ball" + NameOf(seat), Ball(seat), kBallsInFlight});

  for (Track track : kTracks) {
    scene.Add("Rail", {0, track.y - 0.55f})
        .SetOrder(Order::kGround + 2)
        .With<TiledSprite>("paint/rail", Vec2(30, 0.3f));
    // A track that goes round starts at a place of its own in each round, so that no gun's line meets the same run
    // of targets and boxes in every round, and goes round either way. A ball that crosses a track the way its riders
    // go slips between them more easily than one that crosses it against them: with the tracks always going the same
    // way, the guns that fire along the nearest track's riders hit more of the stars behind it.
    const float shift = track.turns ? 0 : Random().Float(0, 2 * kTrackReach);
    if (!track.turns && Random().Chance(0.5f)) track.speed = -track.speed;
    for (std::size_t i = 0; i < track.row.size(); ++i) {
      if (track.row[i] == ' ') continue;
      float x = -kTrackReach + kPlaceApart * static_cast<float>(i) + shift;
      if (x >= kTrackReach) x -= 2 * kTrackReach;
      AddRider(scene, track, x, track.row[i]);
    }
  }
  scene.Add("Backdrop").SetOrder(Order::kBackdrop).With<TiledSprite>("paint/stripes");
  scene.Add("Counter", {0, -5.8f}).SetOrder(Order::kGround + 1).Add<TiledSprite>("paint/counter", Vec2(30, 4)).Offset =
      {0, 0.5f};
  AddScenery(scene, kFair, Order::kGround + 3);
}

}  // namespace

std::vector<SceneEntry> PaintScenes() { return {{"PaintGame", BuildGallery}}; }

}  // namespace tumbrelin
