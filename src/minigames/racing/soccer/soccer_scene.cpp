/*
 * Builds the two soccer scenes in code and lists each under its name. A scene's builder hands its
 * `Pitch` settings to BuildMatch, which sets up the controller, goals, players, fence and ball
 * pools, and the keepers where there are any; the builder then adds the ground and scenery. The
 * goals must come before the players, since each footballer is given a point in one of them to aim
 * at. Fence, goals and keepers are worked out from the same constants and move together when one
 * changes, while the scenery is placed by hand and stays where it is.
 */
#include "minigames/racing/soccer/soccer_scene.h"

#include "core/minigame/props/crab_script.h"
#include "core/minigame/props/paths.h"
#include "core/minigame/scrolling_water.h"
#include "engine/nav/nav_grid.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/team_scoreboard.h"
#include "minigames/racing/soccer/carried_ball.h"
#include "minigames/racing/soccer/goalkeeper.h"
#include "minigames/racing/soccer/loose_ball.h"
#include "minigames/racing/soccer/soccer_game_controller.h"
#include "minigames/racing/soccer/soccer_hud.h"
#include "minigames/racing/soccer/soccer_layers.h"
#include "minigames/racing/soccer/soccer_player.h"
#include "minigames/racing/soccer/soccer_tags.h"

namespace tumbrelin {
namespace {

using namespace SoccerLayers;
using enum Motion;

// The pitch, in units. The goals stand on the end lines, level with its middle.
constexpr float kMatchTime = 90;  // seconds

constexpr float kLineX = 7.7f, kTop = 3.1f, kBottom = -3.9f, kCorner = 1.5f;
// Works out at -0.4, so a goal mouth runs from y = -1.65 to 0.85.
constexpr float kMiddleY = (kTop + kBottom) / 2;
constexpr float kMouthHalf = 1.25f, kNetDepth = 0.95f, kPostRadius = 0.12f;
constexpr float kScoredPast = 0.25f;  ///< How far over the line the ball's middle must be.
constexpr float kAimOffset = 0.9f;    ///< From the middle of the mouth, of the points that bots aim at.

constexpr float kPlayerRadius = 0.33f;
constexpr float kRunSpeed = 4.4f;      // units a second
constexpr float kDribblePace = 0.72f;  // of the running speed, for a bot with the ball
constexpr float kBumpImpulse = 2.5f;   // off another figure
constexpr Vec2 kCarried{0.42f, 0};
constexpr float kCarriedRadius = 0.26f, kTakeZoneRadius = 0.62f;

constexpr float kKeeperRadius = 0.35f, kKeeperSpeed = 1.8f, kKeeperReach = 0.4f;
constexpr Color kKeeperKit = Color::Hex(0x9b6bff);

constexpr int kShotPool = 3;  // only one ball is ever in play

// What sets the two pitches apart; the other sizes and speeds are shared. `isLevel2` also picks
// the classes of ball and footballer, and leaves the keepers out.
struct Pitch {
  bool isLevel2;
  float shotPower;              // of a shot's impulse
  float needGoalDistance;       // units from the goal's middle at which a bot shoots
  float chaseLeast, chaseMost;  // of the running speed
  float shotSpread;             // degrees either way
  const char* ambience;
};

constexpr Pitch kStadium{.isLevel2 = false,
                         .shotPower = 5,
                         .needGoalDistance = 4.6f,
                         .chaseLeast = 0.75f,
                         .chaseMost = 0.8f,
                         .shotSpread = 0,
                         .ambience = "ambient/stadium"};
// A bot's shots scatter here: one sent from 6.2 units at its aim point, but turned by the full 18
// degrees, passes about 2 units wide of it, while the nearer post is only 0.35 from that point.
constexpr Pitch kBeach{.isLevel2 = true,
                       .shotPower = 4.6f,
                       .needGoalDistance = 6.2f,
                       .chaseLeast = 0.75f,
                       .chaseMost = 0.85f,
                       .shotSpread = 18,
                       .ambience = "ambient/seaside"};

// Gives seven points, both ends included, so a quarter turn is cut into steps of 15 degrees. The
// multiplication by `i` comes before the division to stay in floats: `i / kSteps` alone would
// divide whole numbers.
std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
  constexpr int kSteps = 6;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; ++i) {
    points.push_back(centre + Direction(fromDegrees + (toDegrees - fromDegrees) * i / kSteps) * radius);
  }
  return points;
}

/// The fence round the pitch, counter-clockwise, with a net behind each goal mouth.
std::vector<Vec2> PitchOutline() {
  const float low = kMiddleY - kMouthHalf, high = kMiddleY + kMouthHalf, back = kLineX + kNetDepth;
  std::vector<Vec2> points{{kLineX, low}, {back, low}, {back, high}, {kLineX, high}};
  const auto add = [&](std::vector<Vec2> more) { points.insert(points.end(), more.begin(), more.end()); };
  // The straight sides are not listed: each runs from the last point so far to the first of the
  // next group, so the order of these calls makes the shape. This arc goes from (7.7, 1.6) to
  // (6.2, 3.1) and the next starts at (-6.2, 3.1), which leaves the top side between them.
  add(Arc({kLineX - kCorner, kTop - kCorner}, kCorner, 0, 90));
  add(Arc({-kLineX + kCorner, kTop - kCorner}, kCorner, 90, 180));
  add({{-kLineX, high}, {-back, high}, {-back, low}, {-kLineX, low}});
  add(Arc({-kLineX + kCorner, kBottom + kCorner}, kCorner, 180, 270));
  add(Arc({kLineX - kCorner, kBottom + kCorner}, kCorner, 270, 360));
  return points;
}

Clip KickClip() {
  // Takes a joint's angles at rest, drawn back and swung through. The front leg goes from 22 to
  // -45 to 88 degrees, holds until 0.24 s and is back at 22 by 0.4 s. The kicker is held for
  // `kKickTime`, 0.22 s, which covers the swing but not the return.
  const auto kick = [](float rest, float drawn, float through) {
    return Curve{
        {0, rest}, {0.09f, drawn, Ease::OutQuad}, {0.17f, through, Ease::InQuad}, {0.24f, through}, {0.4f, rest}};
  };
  return FigureClips::WithFace("Kick", 0.4f, Face::Fierce)
      .Then(FigureClips::kIdle)
      .Rotation(Rig::kHips, kick(0, 8, -12))
      .Rotation(Rig::kFrontLeg, kick(22, -45, 88))
      .Rotation(Rig::kFrontShin, kick(-16, -80, -5))
      .Rotation(Rig::kBackLeg, kick(-20, -12, -28))
      .Rotation(Rig::kFrontArm, kick(52, 75, -35))
      .Rotation(Rig::kBackArm, kick(-52, -95, 45));
}

// Callers give the ball's script the "Ball" child alone, so what it does to its picture leaves the
// shadow as it is.
Object& AddBallPicture(Object& parent) {
  Object& picture = parent.AddChild("Picture").SetUpright().SetOrder(Order::kActors);
  picture.AddChild("Shadow", {0.03f, -0.12f}).Sprite("fx/shadow").SetScale(0.32f);
  picture.AddChild("Ball").Sprite("soccer/ball");
  return picture;
}

// The settings are captured by copy, because the builder runs after this function has returned.
// Balls of both pools carry the tag "Ball", the kick-off one too; `IsField` tells them apart.
Builder LooseBall(bool isLevel2, bool isField, float power) {
  return [=](Object& ball) {
    ball.SetName("Ball").SetTag(SoccerTags::kBall).SetLayer(kBalls).SetOrder(Order::kActors);
    ball.With<Body>(BodySettings{.mass = 0.45f, .drag = 1.1f, .freezeRotation = true, .fast = true});
    ball.Add<Collider>(ColliderShape::Circle(BallScript::kRadius)).SetBounciness(0.7f).SetFriction(0);
    BallScript& script = isLevel2 ? ball.Add<BallScriptLevel2>() : ball.Add<BallScript>();
    script.IsField = isField;
    script.ForcePower = power;
    script.Picture = AddBallPicture(ball).At("Ball");
  };
}

/// The middle of each team's goal mouth, on its line.
struct Goals {
  PerTeam<Ref<Object>> mouth;
  Object& Of(Team team) const { return *mouth[team]; }
  /// Where a seat's bot aims in the goal that it attacks: team-mates go for different corners, past the keeper.
  Object& AimOf(Seat seat) const {
    // The Red and Blue seats aim at y = 0.5 and the others at y = -1.3, in the goal that the other
    // team defends.
    const bool high = seat == Seat::Red || seat == Seat::Blue;
    return Of(Other(TeamOf(seat))).At(high ? "AimHigh" : "AimLow");
  }
};

// Each goal is one object on its line, with its parts placed relative to it and mirrored by
// `side`. The "Inside" box is 0.95 - 0.25 = 0.7 deep and centred 0.6 past the line, so it spans
// 0.25 to 0.95.
Goals AddGoals(Scene& scene) {
  Goals goals;
  for (Team team : kTeams) {
    const float side = SideOf(team);
    const std::string name = team == Team::Red ? "Red" : "Blue";
    Object& mouth = scene.Add("Goal" + name, {side * kLineX, kMiddleY}).SetOrder(Order::kDecals);
    mouth.AddChild("Net").Sprite("soccer/goal").SetScale({side, 1});
    // The net: a ball whose middle is this far over the line is in.
    mouth.AddChild("Inside", {side * (kScoredPast + (kNetDepth - kScoredPast) / 2), 0})
        .SetTag(team == Team::Red ? SoccerTags::kRedTeam : SoccerTags::kBlueTeam)
        .BoxTrigger({kNetDepth - kScoredPast, 2 * kMouthHalf});
    mouth.AddChild("AimHigh", {0, kAimOffset});
    mouth.AddChild("AimLow", {0, -kAimOffset});
    // The posts narrow the way in from 2.5 to 2.26 units. They share the fence's layer, so
    // ShotPlace also keeps a shot from starting beyond one.
    for (float end : {-kMouthHalf, kMouthHalf}) {
      mouth.AddChild("Post", {0, end}).SetLayer(kWalls).SetTag(SoccerTags::kWall).Circle(kPostRadius);
    }
    mouth.AddChild("Mouth").SetLayer(kMouths).With<Collider>(
        ColliderShape::Line({{0, -kMouthHalf}, {0, kMouthHalf}}, false));
    goals.mouth[team] = mouth;
  }
  // Set by layer, so one call serves both mouths. Without it the bars would keep the ball out of
  // the nets as well.
  Physics::SetLayersCollide(kMouths, kBalls, false);
  return goals;
}

template <class T>
T& BuildFootballer(Object& object, Seat seat, const Pitch& pitch, const Goals& goals) {
  T& player = AddWalker<T>(object, seat, kPlayerRadius);
  object.SetLayer(kPlayers);
  player.MoveSpeed = kRunSpeed;
  // Only balls are looked for, and the radius of 30 is well over the pitch's diagonal of about 17,
  // so distance does not hide one.
  player.SightLayers = MaskOf(kBalls);
  player.SightRadius = 30;
  player.TeamId = TeamIdOf(TeamOf(seat));
  player.TargetBaseTransform = goals.AimOf(seat);
  player.NeedGoalDistance = pitch.needGoalDistance;
  player.ChasePaceLeast = pitch.chaseLeast;
  player.ChasePaceMost = pitch.chaseMost;
  player.ShotSpread = pitch.shotSpread;
  player.DribblePace = kDribblePace;
  player.force = kBumpImpulse;
  player.Look->Anim().Add(KickClip());

  // Lies on the balls' layer, so that the search which finds a loose ball also finds a carried one
  // and its carrier gets chased. Hidden until SetBall.
  Object& ball = object.AddChild("MyBall", kCarried).SetTag(SoccerTags::kMyBall).SetLayer(kBalls).SetActive(false);
  ball.CircleTrigger(kCarriedRadius);
  MySoccerBallScript& carried = pitch.isLevel2 ? ball.Add<MySoccerBall2>() : ball.Add<MySoccerBallScript>();
  carried.Picture = AddBallPicture(ball).At("Ball");
  player.MyBall = ball;
  return player;
}

SeatPlayer& BuildPlayer(Object& object, Seat seat, const Pitch& pitch, const Goals& goals) {
  if (!pitch.isLevel2) return BuildFootballer<SoccerPlayer>(object, seat, pitch, goals);
  SoccerLevel2Player& player = BuildFootballer<SoccerLevel2Player>(object, seat, pitch, goals);
  player.MyTrigger = object.AddChild("MyTrigger").SetTag(SoccerTags::kLine1).SetLayer(kPlayers);
  // The zone reaches 0.77 units to the front and 0.47 to the back, past the body's 0.33 both ways.
  // Being a trigger, it is skipped by Blocker's ray although it lies on the players' layer.
  player.MyTrigger->CircleTrigger(kTakeZoneRadius, {0.15f, 0});
  return player;
}

GoalkeeperScript& AddKeeper(Scene& scene, Team team) {
  const float side = SideOf(team);
  // 7.2 units from the middle, which leaves the keeper's back 0.15 inside the goal line.
  const float x = side * (kLineX - kKeeperRadius - 0.15f);
  Object& keeper = scene.Add(team == Team::Red ? "GoalkeeperRed" : "GoalkeeperBlue", {x, kMiddleY})
                       .SetTag(SoccerTags::kRocket)
                       .SetLayer(kPlayers)
                       .SetOrder(Order::kActors);
  keeper.Add<Body>(BodySettings{.freezeRotation = true}).SetFreezePosition(true);
  keeper.Circle(kKeeperRadius);
  Figure& figure = AddFigure(keeper.AddChild("Stand").SetUpright(), kKeeperKit, {0, -0.1f});
  figure.LookAlong(keeper);
  figure.Anim().Add(KickClip());
  figure.Joint(Rig::kHat).AddChild("Cap").Sprite("soccer/keeper_cap", ColorOf(team));
  for (const std::string& hand : {Rig::kHand, Rig::kBackForearm + "/End"}) {
    figure.Joint(hand).AddChild("Glove").Sprite("soccer/glove");
  }

  GoalkeeperScript& script = keeper.Add<GoalkeeperScript>();
  script.Defends = team;
  script.Speed = kKeeperSpeed;
  // Left and right are equal, which leaves only movement up and down, from y = -0.8 to 0. With its
  // radius of 0.35 the body then covers -1.15 to 0.35, so the bots' aim points at -1.3 and 0.5 lie
  // just past it.
  script.playerBoundary = {.Up = kMiddleY + kKeeperReach, .Down = kMiddleY - kKeeperReach, .Left = x, .Right = x};
  script.Look = figure;
  Object& ball = keeper.AddChild("MyBall", kCarried).SetActive(false);
  MySoccerBallScript& carried = ball.Add<MySoccerBallScript>();
  carried.IsGoalkeeperBall = true;
  carried.Picture = AddBallPicture(ball).At("Ball");
  script.MyBall = ball;
  return script;
}

SoccerGameController& BuildMatch(Scene& scene, const Pitch& pitch) {
  RoundKit kit(scene, {.game = "soccer", .goal = "soccer.goal", .music = "stadium", .ambience = pitch.ambience});
  SoccerGameController& controller = kit.AddController<SoccerGameController>();
  controller.Clock = RoundClock{kMatchTime};
  controller.BallTransform = {0, kMiddleY};
  controller.Board = AddTeamScoreboard(kit);
  for (Team team : kTeams) controller.GoalAnimation[team] = AddGoalCheer(kit.Hud(), team);

  const Goals goals = AddGoals(scene);
  PerSeat<float> headings{};
  for (Seat seat : kSeats) headings[seat] = TeamOf(seat) == Team::Red ? 0 : 180;
  kit.AddPlayers({CornerPlaces({3.2f, 1.6f}, {0, kMiddleY}), headings},
                 [&](Object& object, Seat seat) -> SeatPlayer& { return BuildPlayer(object, seat, pitch, goals); });
  if (!pitch.isLevel2) {
    for (Team team : kTeams) controller.Goalkeeper.push_back(AddKeeper(scene, team));
  }

  scene.Add("Walls")
      .SetTag(SoccerTags::kWall)
      .SetLayer(kWalls)
      .Add<Collider>(ColliderShape::Line(PitchOutline(), true))
      .SetFriction(0);
  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  // Kick and PushBall ask for a shot by the first pool's name. The kick-off ball has a pool of its
  // own, built alike but for `IsField`.
  pool.pools = {{std::string(SoccerTags::kBall), LooseBall(pitch.isLevel2, false, pitch.shotPower), kShotPool},
                {std::string(SoccerTags::kFieldBall), LooseBall(pitch.isLevel2, true, pitch.shotPower), 1}};
  return controller;
}

/// The front rows of the stands: fans in the four colours, bobbing out of step, who jump up when their team scores.
void AddCrowd(Scene& scene, SoccerGameController& controller) {
  constexpr std::string_view kFans[] = {"soccer/fan_red", "soccer/fan_blue", "soccer/fan_green", "soccer/fan_yellow"};
  constexpr float kSpacing = 0.78f, kWide = 11.8f;  // units
  std::vector<Prop> fans;
  int next = 0;
  const auto add = [&](Vec2 place) {
    fans.push_back({kFans[next % 4], place, Float, next % 3 == 1, 0.92f + 0.05f * static_cast<float>(next % 3)});
    next += 3;  // a step of three round four colours and three sizes mixes both
  };
  // The rows are added from far to near, so that nearer fans are drawn over those behind. The
  // nearest row is shifted by half a gap, 0.39, against the farthest.
  for (float x = -kWide; x <= kWide; x += kSpacing) add({x, 4.05f});
  for (float y = 3.2f; y >= -3.9f; y -= kSpacing) add({-9.35f, y});
  for (float y = 3.2f; y >= -3.9f; y -= kSpacing) add({9.35f, y});
  for (float x = -kWide; x <= kWide; x += kSpacing) add({x + kSpacing / 2, -4.75f});
  for (Object* fan : AddScenery(scene, fans, Order::kBackdrop + 2).Children()) {
    // These names must keep in step with `kFans`: a fan with neither of them is put on Blue's
    // side, so a renamed red or yellow sprite would change teams without an error.
    const bool redsTeam = fan->Name() == "fan_red" || fan->Name() == "fan_yellow";
    controller.Fans[redsTeam ? Team::Red : Team::Blue].push_back(fan->At("Moving"));
  }
}

// Later ones are drawn on top.
constexpr Prop kShore[] = {
    {"soccer/towel", {-5.2f, 3.55f}, Still, false, 0.8f},
    {"soccer/shell", {-3.1f, 3.55f}},
    {"soccer/starfish", {3.3f, 3.6f}, Spin},
    {"soccer/towel", {9.6f, 3.2f}, Still, true},
    {"soccer/umbrella", {-6.4f, 3.35f}, Sway},
    {"soccer/umbrella", {9.9f, 2.9f}, Sway, true},
    {"soccer/palm", {-8.75f, 1.6f}, Sway},
    {"soccer/palm", {-10.4f, 3.2f}, Sway, true},
    {"soccer/shell", {9.4f, -1.6f}, Still, true},
    {"soccer/sandcastle", {-9.7f, -0.9f}},
    {"soccer/palm", {8.9f, 1.75f}, Sway, true},
    {"soccer/starfish", {5.9f, -4.55f}, Spin},
    {"soccer/shell", {-1.9f, -4.6f}, Still, true},
    {"soccer/sandcastle", {2.6f, -4.55f}, Still, true},
    {"soccer/towel", {10.1f, -4.9f}},
    {"soccer/palm", {-10.2f, -4.8f}, Sway},
};

// Each flag is placed on the curve of the fence: 1.05 units from the corner's centre on both axes,
// so about 1.48 away against a radius of 1.5. A change to `kCorner` or to the pitch's lines means
// moving them by hand.
constexpr Prop kCornerFlags[] = {
    {"soccer/flag_corner", {-7.25f, 2.65f}, Sway},
    {"soccer/flag_corner", {7.25f, 2.65f}, Sway, true},
    {"soccer/flag_corner", {-7.25f, -3.45f}, Sway},
    {"soccer/flag_corner", {7.25f, -3.45f}, Sway, true},
};

// Life on the shore: crabs that stroll along it and rest, and a gull on the sand that takes off when a player comes
// near, to wheel over the sea. Units.
constexpr Bounds kShoreArea{{-11.5f, -5.4f}, {11.5f, 4.4f}};
// The first point of a stroll is where its crab starts. The points lie beyond the fence's long
// sides, which are at y = 3.1 and -3.9.
constexpr Vec2 kCrabStrolls[][3] = {{{5.6f, 3.45f}, {7.6f, 3.3f}, {4.3f, 3.6f}},
                                    {{-4.2f, -4.5f}, {-6.4f, -4.65f}, {-2.6f, -4.55f}}};
constexpr float kScuttle = 0.24f, kNibble = 0.5f;  // seconds
constexpr Vec2 kGullRest{-6.2f, 1.95f};
constexpr float kGullStartle = 1.7f;  // units from the gull
constexpr float kGullSpeed = 3.2f;    // units a second
constexpr Vec2 kGullFlight[] = {{-4.6f, 3.9f}, {-1, 5.1f}, {4.5f, 5.3f}, {9, 4.6f},
                                {5, 4.1f},     {-3, 4.7f}, {-8.5f, 4.3f}};

void AddCrab(Scene& scene, std::span<const Vec2> stroll) {
  Object& crab = scene.Add("Crab", stroll.front()).SetOrder(Order::kGround + 2);
  Object& look = crab.AddChild("Look").Sprite("soccer/crab");
  Animator& anim = look.Add<Animator>();
  anim.Add(Clip("CrabStillAnim", kNibble));
  anim.Add(Clip("CrabMovingAnimation", kScuttle).Looping().Rotation("", Swing(-7, 7, kScuttle)));
  anim.Add(Clip("CrabEatingAnimation", kNibble).Looping().ScaleY("", Swing(0.88f, 1.04f, kNibble)));
  // A crab walks sideways, and never turns.
  crab.Add<PathAgent>().TurnSpeed = 0;
  CrabScript& script = crab.Add<CrabScript>();
  script.Anim = anim;
  std::vector<Vec2> points;
  // The path's object stands at the first point, so the points are made relative to it: (7.6, 3.3)
  // becomes (2, -0.15).
  for (const Vec2& point : stroll) points.push_back(point - stroll.front());
  script.Path = AddPath(scene.Add("CrabPath", stroll.front()), points).Self();
}

void AddGull(Scene& scene) {
  Object& gull = scene.Add("Gull", kGullRest).SetOrder(Order::kCanopy).Sprite("soccer/gull").SetScale(0.8f);
  MoveOnPathScript& flight = gull.Add<MoveOnPathScript>();
  flight.PathToFollow = AddPath(scene.Add("GullPath"), {std::begin(kGullFlight), std::end(kGullFlight)});
  flight.speed = kGullSpeed;
  flight.ReachDistance = 0.3f;
  // An object of its own and not the gull's child, so it stays at the resting place when the gull
  // flies off.
  scene.Add("GullTrigger", kGullRest).SetLayer(kPlayers).CircleTrigger(kGullStartle).Add<HazardTrigger>().MS = flight;
}

void BuildStadium(Scene& scene) {
  SoccerGameController& controller = BuildMatch(scene, kStadium);
  scene.Add("Stands").SetOrder(Order::kBackdrop).With<TiledSprite>("soccer/stands");
  scene.Add("Pitch", {0, kMiddleY}).Sprite("soccer/pitch", Order::kGround);
  AddCrowd(scene, controller);
  AddScenery(scene, kCornerFlags, Order::kItems);
}

void BuildBeach(Scene& scene) {
  BuildMatch(scene, kBeach);
  scene.Add("Sand").SetOrder(Order::kBackdrop).With<TiledSprite>("soccer/sand");
  scene.Add("Pitch", {0, kMiddleY}).Sprite("soccer/beach_pitch", Order::kGround);
  // The sea and the foam at its foot drift as one.
  constexpr Vec2 kSeaDrift{0.03f, 0};  // tiles a second
  TiledSprite& sea =
      scene.Add("Sea", {0, 5.5f}).SetOrder(Order::kBackdrop + 1).Add<TiledSprite>("soccer/sea", Vec2(26, 3.2f));
  TiledSprite& surf =
      scene.Add("Surf", {0, 4.05f}).SetOrder(Order::kBackdrop + 2).Add<TiledSprite>("soccer/surf", Vec2(26, 0.56f));
  ScrollingUVs_Layers& tide = scene.Add("Tide").Add<ScrollingUVs_Layers>();
  tide.uvAnimationRate = kSeaDrift;
  tide.Layers = {sea, surf};
  AddScenery(scene, kShore, Order::kGround + 1);
  scene.Add("ShoreGrid").Add<NavGrid>(NavSettings{.area = kShoreArea, .clearance = 0.2f, .cell = 0.5f, .layers = 0});
  for (const auto& stroll : kCrabStrolls) AddCrab(scene, stroll);
  AddGull(scene);
}

}  // namespace

// The builders are listed without being called, so asking for the list builds no scene.
std::vector<SceneEntry> SoccerScenes() { return {{"Soccer", BuildStadium}, {"Soccer2", BuildBeach}}; }

}  // namespace tumbrelin
