#include "minigames/aiming/rhythm/rhythm_scene.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/object_poller.h"
#include "core/minigame/seat_painters.h"
#include "core/session/palette.h"
#include "core/widgets/theme.h"
#include "minigames/aiming/rhythm/rhythm_line_alpha.h"
#include "minigames/aiming/rhythm/rhythm_tags.h"
#include "minigames/aiming/rhythm/rytm_game_controller.h"
#include "minigames/aiming/rhythm/rytm_line_script.h"
#include "minigames/aiming/rhythm/rytm_note_script.h"
#include "minigames/aiming/rhythm/rytm_player.h"
#include "minigames/aiming/rhythm/rytm_spawner.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 62;  // seconds
constexpr int kNoteLayer = 12;
/// Units over a guitarist's feet: over its head, below the ring where its notes arrive.
constexpr float kMarkerHeight = 1.8f;

// The tunes run at 120 beats a minute from the scene's start, and the chart's steps come on whole seconds from the
// start of play, 1.2 s in. A note reaches the middle of its nice window this long after it comes out, which is on a
// beat; a fast note comes a second sooner, so that after the chart's two-second gaps it still lands a beat apart.
constexpr float kNormalLead = 2.3f;  // seconds
constexpr float kFastLead = 1.3f;    // seconds
constexpr float kBeat = 0.5f;        // seconds

// Units.
constexpr float kLaneApart = 2.5f;
constexpr float kLaneWidth = 2.2f;
constexpr float kLaneTop = 4.0f;
constexpr float kTargetY = -1.5f;  ///< The middle of the nice window.
constexpr float kFall = 5.0f;      ///< From the top of a lane, where notes come out, to that middle.
constexpr float kEarlyReach = 0.55f;
constexpr float kNiceReach = 0.42f;
constexpr float kLineThickness = 0.1f;
constexpr float kGroundBelow = 0.7f;  ///< From the late line to where an unplayed note starts to fade.
constexpr float kNoteRadius = 0.34f;  ///< Its trigger, on its own scale.
// The judgement word stands high enough over the ring that the points, which rise out of the ring, pass under it.
constexpr float kWordAbove = 1.55f;
constexpr float kWordRise = 0.25f;
constexpr Vec2 kWordBox{175, 80};  ///< Pixels: a long word shrinks to it, so that even its pop keeps in the lane.
constexpr float kFeetY = -4.45f;
constexpr float kFigureScale = 1.25f;
constexpr Vec2 kHeartsAt{0, 1.95f};       ///< Over the feet.
constexpr Vec2 kGuitarAt{0.04f, -0.06f};  ///< From the hips, on the figure's scale.
constexpr float kGuitarScale = 1.5f;      ///< Over the feet, on the figure's scale.

constexpr float kNoteGrowth = 6;  ///< The part of the way to its size that a note closes in a second.
constexpr int kNotesInRing = 6;   ///< Of each pool: more than a lane ever shows.
constexpr float kSourceVolume = 0.8f;
constexpr Color kGold = Color::Hex(0xffc933);

/// A seat's colour on the stage, where black shows as a light grey.
Color StageColor(Seat seat) { return ColorOf(seat, kBlackAsGreyInRhythm); }

float LaneX(Seat seat) { return (static_cast<float>(Index(seat)) - 1.5f) * kLaneApart; }

/// Where a note's middle is when its trigger first meets a line that lies `reach` over the nice window's middle.
float LineY(float reach) { return kTargetY + reach - kNoteRadius * RytmNoteScript::BigSize.x - kLineThickness / 2; }

using enum Motion;

constexpr Prop kHall[] = {
    {"rhythm/neon", {-7.3f, 1.6f}, Still},
    {"rhythm/neon", {7.3f, 1.6f}, Still, true},
    {"rhythm/amp", {-9.6f, -2.45f}},
    {"rhythm/amp", {9.6f, -2.45f}, Still, true},
    {"rhythm/amp", {-11.3f, -2.6f}, Still, true},
    {"rhythm/amp", {11.3f, -2.6f}},
    {"rhythm/banner", {-9.8f, 3.2f}, Sway},
    {"rhythm/banner", {9.8f, 3.2f}, Sway, true},
};

// ---- The guitarists' moves.

Clip BodyStill() {
  using namespace Rig;
  constexpr float kSway = 1;  // seconds, at the figure's own tempo
  return FigureClips::WithFace("RytmBodyStill", kSway, Face::Smile)
      .Looping()
      .ScaleY(kBody, Swing(1, 0.96f, kSway / 2))
      .Rotation(kHips, Swing(-3, 3, kSway))
      .Rotation(kBackLeg, Hold(-18))
      .Rotation(kFrontLeg, Hold(20))
      .Rotation(kFrontShin, Hold(-10))
      .Rotation(kBackArm, Swing(78, 84, kSway))
      .Rotation(kBackForearm, Hold(48))
      .Rotation(kFrontArm, Hold(22))
      .Rotation(kFrontForearm, Swing(62, 55, kSway / 2));
}

/// A strum, with a lean of `lean` degrees and a hop of `hop` units.
Clip BodyPlay(std::string name, float seconds, float lean, float hop) {
  using namespace Rig;
  const float down = seconds * 0.25f, up = seconds * 0.6f;
  return FigureClips::WithFace(std::move(name), seconds, Face::Joy)
      .Then("RytmBodyStill")
      .Y(kBody, {{0, 0}, {down, hop, Ease::OutQuad}, {seconds, 0, Ease::InQuad}})
      .ScaleY(kBody, {{0, 1}, {down, 1.04f}, {up, 0.94f}, {seconds, 1}})
      .Rotation(kHips, {{0, 0}, {down, lean, Ease::OutQuad}, {seconds, 0}})
      .Rotation(kBackLeg, Hold(-22))
      .Rotation(kFrontLeg, {{0, 20}, {down, 30}, {seconds, 20}})
      .Rotation(kFrontShin, Hold(-14))
      .Rotation(kBackArm, Hold(84))
      .Rotation(kBackForearm, Hold(50))
      .Rotation(kFrontArm, {{0, 22}, {down, 45, Ease::OutQuad}, {up, 5}, {seconds, 22}})
      .Rotation(kFrontForearm, {{0, 60}, {down, 95, Ease::OutQuad}, {up, 20}, {seconds, 60}});
}

Clip HeadNod(std::string name, float seconds, float from, float to) {
  return Clip(std::move(name), seconds).Rotation("", Swing(from, to, seconds));
}

PerSeat<Ref<Object>> AddLanes(Scene& scene) {
  PerSeat<Ref<Object>> lanes;
  for (Seat seat : kSeats) {
    Object& lane = scene.Add("Lane" + NameOf(seat), {LaneX(seat), 0}).SetOrder(Order::kGround + 2);
    lane.AddChild("Strip", {0, kLaneTop}).Sprite("rhythm/lane", StageColor(seat));
    Object& glow = lane.AddChild("Glow", {0, kLaneTop}).SetOrder(Order::kGround + 3);
    glow.Sprite("rhythm/lane_glow", StageColor(seat));
    glow.Add<RhythmLineAlpha>();
    lane.AddChild("SpawnPos", {0, kTargetY + kFall});

    // The three windows, shown with the countdown.
    Object& zone = lane.AddChild("ColorLine", {0, kTargetY}).SetOrder(Order::kDecals).SetActive(false);
    zone.AddChild("Band").Sprite("rhythm/zone");
    zone.AddChild("Light").SetOpacity(0).Sprite("rhythm/light");
    zone.AddChild("Ring").SetOrder(Order::kDecals + 2).Sprite("rhythm/ring", StageColor(seat));

    Object& word = lane.AddChild("Word", {0, kTargetY + kWordAbove}).SetOrder(Order::kLabels).SetOpacity(0);
    AddPixelSpace(word, "Text").With<UiRect>(kWordBox).With<Text>("", TextStyle{.size = 64});
    lanes[seat] = lane;
  }
  return lanes;
}

void AddLines(Object& lane, RytmPlayer& player) {
  constexpr float kReach[] = {kNiceReach / 2 + kEarlyReach, kNiceReach / 2, -kNiceReach / 2};
  for (int index = RytmLineScript::kEarly; index <= RytmLineScript::kLate; ++index) {
    Object& line = lane.AddChild("Line" + std::to_string(index), {0, LineY(kReach[index - 1])});
    line.BoxTrigger({kLaneWidth, kLineThickness});
    RytmLineScript& script = line.Add<RytmLineScript>();
    script.MyIndex = index;
    script.Player = player;
  }
  lane.AddChild("Ground", {0, LineY(-kNiceReach / 2) - kGroundBelow})
      .SetTag(std::string(RhythmTags::kGround))
      .BoxTrigger({kLaneWidth, kLineThickness});
}

Builder Note(Seat seat, bool fast) {
  return [seat, fast](Object& note) {
    note.SetTag(std::string(RhythmTags::kFinish)).SetLayer(kNoteLayer).SetOrder(Order::kItems);
    note.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(kNoteRadius);
    note.AddChild("Look").SetUpright().Sprite(fast ? "rhythm/note_fast" : "rhythm/note", StageColor(seat));
    RytmNoteScript& script = note.Add<RytmNoteScript>();
    script.Speed = kFall / (fast ? kFastLead : kNormalLead);
    script.scalingRate = kNoteGrowth;
  };
}

RytmPlayer& BuildGuitarist(Object& object, Seat seat, RytmGameController& controller, Object& lane) {
  RytmPlayer& player = object.Add<RytmPlayer>();
  player.Controller = controller;
  player.GoldColor = kGold;
  player.GuitarSounds = {"rhythm/nice", "rhythm/late", "rhythm/early", "rhythm/mute"};
  player.PositiveSo8und = "rhythm/sparkle";
  player.Source = object.Add<AudioSource>();
  player.Source->Volume = kSourceVolume;
  player.Nicesource = object.AddChild("Nicesource").Add<AudioSource>();
  player.Nicesource->Volume = kSourceVolume;

  Figure& figure = AddSeatFigure(object, seat, Vec2(0), kFigureScale);
  figure.SetColor(StageColor(seat));
  Animator& body = figure.Anim();
  body.Add(BodyStill());
  body.Add(BodyPlay("RytmBodyPlay0", 0.35f, 6, 0));
  body.Add(BodyPlay("RytmBodyPlay1", 0.4f, -14, 0.04f));
  body.Add(BodyPlay("RytmBodyPlay2", 0.5f, -8, 0.22f));
  player.BodyStillAnim = body;
  Animator& head = figure.Joint(Rig::kHead).Add<Animator>();
  head.Add(HeadNod("RytmHeadAnimation", kBeat, -4, 7));
  head.Add(HeadNod("RytmHeadAnimation2", kBeat, -6, 22).Then("RytmHeadAnimation"));
  player.HeadAnim = head;
  // Over the trunk, and under the strumming arm.
  figure.Joint(Rig::kCostume)
      .AddChild("Guitar", kGuitarAt)
      .SetScale(kGuitarScale)
      .SetOrder(Order::kActors + 1)
      .Sprite("rhythm/guitar");
  figure.Joint(Rig::kFrontArm).SetOrder(Order::kActors + 2);

  Object& hearts = object.AddChild("HeartEffect", kHeartsAt).SetUpright().SetActive(false);
  hearts.SetOrder(Order::kEffects);
  hearts.AddChild("Left", {-0.3f, 0}).Sprite("rhythm/heart");
  hearts.AddChild("Right", {0.3f, 0.15f}).SetScale(0.75f).Sprite("rhythm/heart");
  constexpr float kRise = 0.65f;  // seconds: the lock
  hearts.With<Animator>(Clip("HeartRise", kRise)
                            .Y("", {{0, 0}, {kRise, 0.5f, Ease::OutQuad}})
                            .Scale("", {{0, 0.4f}, {0.15f, 1.1f, Ease::OutBack}, {kRise, 0.9f}})
                            .Opacity("", {{0, 1}, {kRise * 0.6f, 1}, {kRise, 0}}));
  player.HeartEffect = hearts;

  Object& zone = lane.At("ColorLine");
  player.CircSprites = {zone.At("Light").Require<SpriteRenderer>()};
  constexpr float kFlash = 0.3f;  // seconds
  player.CircleAnim = zone.With<Animator>(Clip("PlayerLightCircleAnimation", kFlash)
                                              .Opacity("Light", {{0, 1}, {kFlash, 0}})
                                              .Scale("Light", {{0, 0.8f}, {kFlash, 1.5f, Ease::OutQuad}})
                                              .Scale("Ring", {{0, 1.25f}, {kFlash, 1, Ease::OutBack}}))
                          .Require<Animator>();
  Object& word = lane.At("Word");
  player.MyText = word.At("Text").Require<Text>();
  constexpr float kShow = 0.8f;  // seconds
  player.TextAnim = word.With<Animator>(Clip("MytextRytmAnimation", kShow)
                                            .Scale("", {{0, 0.5f}, {0.12f, 1.2f, Ease::OutBack}, {0.25f, 1}})
                                            .Y("", {{0, 0}, {kShow, kWordRise}})
                                            .Opacity("", {{0, 1}, {kShow * 0.65f, 1}, {kShow, 0}}))
                        .Require<Animator>();
  constexpr float kGlow = 0.45f;  // seconds
  player.ColorLineAnim =
      lane.At("Glow")
          .With<Animator>(Clip("RhythmColorLine", kGlow).Opacity("", {{0, 0.9f}, {kGlow, 0, Ease::OutQuad}}))
          .Require<Animator>();
  AddLines(lane, player);
  return player;
}

void AddPools(Scene& scene) {
  ObjectPoller& pool = scene.Add("ObjectPooler").Add<ObjectPoller>();
  for (Seat seat : kSeats) {
    pool.pools.push_back({std::string(RhythmTags::kNormalNote[seat]), Note(seat, false), kNotesInRing});
    pool.pools.push_back({std::string(RhythmTags::kFastNote[seat]), Note(seat, true), kNotesInRing});
  }
  Physics::SetLayersCollide(kNoteLayer, kNoteLayer, false);
}

/// A speaker stack that thumps on every beat of the tune.
void AddSpeaker(Scene& scene, Vec2 at, bool mirrored) {
  Object& speaker = scene.Add("Speaker", at).SetOrder(Order::kGround + 1);
  speaker.AddChild("Cabinet").Sprite("rhythm/speaker").SetScale({mirrored ? -1.f : 1.f, 1});
  speaker.AddChild("Cone", {0, 1.45f}).Sprite("rhythm/cone");
  speaker.AddChild("Woofer", {0, 0.55f}).SetScale(1.35f).Sprite("rhythm/cone");
  speaker.With<Animator>(Clip("Thump", kBeat)
                             .Looping()
                             .Scale("Cone", {{0, 1.12f}, {0.12f, 1, Ease::OutQuad}, {kBeat, 1}})
                             .Scale("Woofer", {{0, 1.1f}, {0.15f, 1, Ease::OutQuad}, {kBeat, 1}}));
}

/// The crowd in front of the stage, bobbing on the beat.
void AddCrowd(Scene& scene) {
  Object& crowd = scene.Add("Crowd").SetOrder(Order::kCanopy);
  constexpr std::string_view kFans[] = {"rhythm/fan1", "rhythm/fan2", "rhythm/fan3"};
  constexpr float kFanApart = 1.05f;
  int n = 0;
  for (float row : {-5.9f, -6.6f}) {
    const float shift = row < -6.2f ? kFanApart / 2 : 0;
    for (float x = -12.6f + shift; x <= 12.6f; x += kFanApart, ++n) {
      Object& fan =
          crowd.AddChild("Fan", {x + RandomLook().Float(-0.15f, 0.15f), row + RandomLook().Float(-0.1f, 0.1f)});
      fan.AddChild("Look").Sprite(kFans[n % 3]).SetScale({n % 2 == 0 ? 1.f : -1.f, 1});
      const float hop = RandomLook().Float(0.08f, 0.2f);
      const float lag = RandomLook().Float(0, 0.1f);
      fan.With<Animator>(
          Clip("Bob", kBeat).Looping().Y("Look", {{0, 0}, {lag, hop, Ease::OutQuad}, {kBeat, 0, Ease::InQuad}}));
    }
  }
}

void BuildStage(Scene& scene) {
  RoundKit kit(scene, {.game = "rhythm",
                       .controls = Controls::Button,
                       .buttonIcon = "rhythm/pick",
                       .goal = "rhythm.goal",
                       .music = "rhythm1",
                       .ambience = "ambient/stadium"});
  RytmGameController& controller = kit.AddController<RytmGameController>();
  controller.Clock.time = kRoundTime;
  controller.GameMusic = {"rhythm1", "rhythm2"};
  controller.MusicSource = controller.BGMusic->Require<AudioSource>();
  // The notes keep time with the tune, so a pause holds both.
  controller.MusicSource->FollowsGameTime = true;
  controller.FansSound = "rhythm/fans";
  for (Seat seat : kSeats) PaintDrawable(controller.Board->PlateOf(seat).Require<Image>(), StageColor(seat));

  AddPools(scene);
  const PerSeat<Ref<Object>> lanes = AddLanes(scene);
  for (Seat seat : kSeats) controller.ColorLines.push_back(lanes[seat]->At("ColorLine"));

  PerSeat<Vec2> places;
  PerSeat<float> headings;
  for (Seat seat : kSeats) {
    places[seat] = {LaneX(seat), kFeetY};
    headings[seat] = LaneX(seat) < 0 ? 0.f : 180.f;
  }
  kit.AddPlayers({places, headings, kMarkerHeight}, [&controller, &lanes](Object& object, Seat seat) -> SeatPlayer& {
    return BuildGuitarist(object, seat, controller, *lanes[seat]);
  });
  kit.SwitchWithSeats(lanes);

  Object& spawner = scene.Add("Spawner").SetRotation(180).SetActive(false);
  RytmSpawner& spawn = spawner.Add<RytmSpawner>();
  for (Seat seat : kSeats) spawn.SpawnPos[seat] = lanes[seat]->At("SpawnPos");
  controller.Spawner = spawner;

  scene.Add("Wall").SetOrder(Order::kBackdrop).With<TiledSprite>("rhythm/wall");
  scene.Add("Stage", {0, kFeetY + 0.1f}).Sprite("rhythm/stage", Order::kGround);
  scene.Add("Truss", {0, 4.75f}).Sprite("rhythm/truss", Order::kGround + 1);
  AddScenery(scene, kHall, Order::kGround + 1);
  for (float side : {-1.f, 1.f}) AddSpeaker(scene, {side * 6.5f, kFeetY + 0.2f}, side > 0);
  for (float x : {-8.2f, -5.6f, 5.6f, 8.2f}) {
    Object& lamp = scene.Add("Spotlight", {x, 4.55f}).SetOrder(Order::kCanopy - 1);
    lamp.AddChild("Beam").SetOrder(Order::kGround + 4).Sprite("rhythm/beam", kWhite.WithAlpha(0.18f));
    lamp.AddChild("Lamp").Sprite("rhythm/spotlight");
    const float lean = x < 0 ? 1.f : -1.f;
    constexpr float kSweep = 4;  // seconds: two bars
    lamp.With<Animator>(Clip("Sweep", kSweep).Looping().Rotation("", Swing(lean * 10, lean * 38, kSweep)));
  }
  AddCrowd(scene);
}

}  // namespace

std::vector<SceneEntry> RhythmScenes() { return {{"RythmGame", BuildStage}}; }

}  // namespace tumbrelin
