/*
 * Builds the concert scene from the constants at the top. BuildStage() makes the controller first,
 * then the microphone, whose spotlight component the singers and lamps hold on to, and after it
 * the players and the scenery. Singers and microphone share the tags and layers of MusicTags, by
 * which contacts and bots recognise the prize. Drawing orders count up from the floor through
 * glow, edge and crowd to the props of the hall, with beams, lamps and haze at the canopy.
 */
#include "minigames/aiming/music/music_scene.h"

#include "core/session/palette.h"
#include "minigames/aiming/music/light_block_script.h"
#include "minigames/aiming/music/music_game_controller.h"
#include "minigames/aiming/music/music_player.h"
#include "minigames/aiming/music/music_tags.h"
#include "minigames/aiming/music/spot_light_target_move.h"
#include "minigames/kit/arena.h"
#include "minigames/kit/knock_down.h"
#include "minigames/kit/round_kit.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

constexpr float kRoundTime = 60;  // seconds

// Each seat sings one of these, no two the same.
const std::vector<std::string> kSongs = {"disco", "rocknroll", "crooner", "anthem"};
constexpr std::string_view kWarmUp = "stadium";  // the crowd waiting for the show
constexpr float kWarmUpFade = 1.2f;              // seconds

// Units a second.
constexpr float kWalkSpeed = 4.3f;
// The middle of this range is 4.2, so on average a bot gains about 0.3 units a second on a bot
// that flees at 3.9, and loses about 0.1 to a player at full walk.
constexpr float kChaseLeast = 3.8f, kChaseMost = 4.6f;
constexpr float kFleeSpeed = 3.9f;
constexpr float kPush = 2.2f;           // units a second, given to each of two players that bump
constexpr float kBotWallMargin = 1.6f;  // units
// A bot's turn for one hold lies between -35 and 35 degrees, so that bots don't all flee along the
// same line.
constexpr float kBotDodge = 35;         // degrees

// The spotlight's glide after the holder.
constexpr float kDampTime = 0.2f;  // seconds
// Keep this small: the light jumps the last stretch of this length in one frame.
constexpr float kMargin = 0.02f;   // units
constexpr float kMicRadius = 0.35f;

// Where the microphone may lie at the start, about as far from each corner.
const std::vector<Vec2> kMicPlaces = {{0, -0.4f}, {-1.6f, 0.6f}, {1.6f, 0.6f}, {-1.6f, -1.4f}, {1.6f, -1.4f}, {0, 1}};

// The floor: blocks filling the walking field.
constexpr Vec2 kBlockSize{1.1f, 1};
// 14 columns of 1.1 and 7 rows of 1 cover 15.4 by 7 units. The counts are not worked out from
// kWalkingField, so a field of another size needs new ones.
constexpr int kColumns = 14, kRows = 7;
constexpr Color kBlockColor = Color::Hex(0x4a3f7a);
constexpr Color kBlockOff = Color::Hex(0xffffff, 0);
constexpr Color kBlockLights[] = {Color::Hex(0xff5fa2), Color::Hex(0x52d6ff), Color::Hex(0xffd84a),
                                  Color::Hex(0x7cf08a), Color::Hex(0xb98cff)};

// Lamps on the truss over the stage, each aimed at the spotlight.
constexpr Vec2 kLamps[] = {{-5.8f, 4.25f}, {5.8f, 4.25f}};
// Has to match the picture's own length, since a lamp scales its beam by distance / length: a
// target 12 units away gives 1.5.
constexpr float kBeamLength = 8;  // units, as drawn

using enum Motion;

// Paired pieces stand at the same height and equally far to either side of the middle; move both
// to keep the hall symmetrical.
constexpr Prop kHall[] = {
    {"music/curtain", {0, 5.2f}},
    {"music/drape", {-9.3f, 4.6f}},
    {"music/drape", {9.3f, 4.6f}, Still, true},
    {"music/speaker", {-9.25f, 1.1f}},
    {"music/speaker", {9.25f, 1.1f}, Still, true},
    {"music/speaker", {-9.35f, -2.2f}, Still, false, 0.85f},
    {"music/speaker", {9.35f, -2.2f}, Still, true, 0.85f},
    {"music/truss", {0, 4.45f}},
    {"music/disco", {-3.4f, 4.75f}, Spin, false, 0.8f},
    {"music/disco", {3.4f, 4.75f}, Spin, true, 0.8f},
};

struct Fan {
  Vec2 at;
  Color color;
  float scale;
};

// The crowd below the front of the stage, and at its sides in wider windows.
std::vector<Fan> Crowd() {
  constexpr Color kShirts[] = {Color::Hex(0xff8a3d), Color::Hex(0x52d6ff), Color::Hex(0xff5fa2),
                               Color::Hex(0x7cf08a), Color::Hex(0xb98cff), Color::Hex(0xffd84a)};
  std::vector<Fan> fans;
  // Runs on from row to row and into the side columns, so the shirts cycle through all 69 fans.
  // Nothing is drawn at random: the crowd is the same in each build.
  int shirt = 0;
  for (int row = 0; row < 3; ++row) {
    // The rows stand at -5.25, -6 and -6.75, and grow towards the viewer with scales of 0.95, 1
    // and 1.05.
    const float y = -5.25f - 0.75f * static_cast<float>(row);
    // Half the spacing of 1.4, which puts the middle row in the gaps of the other two.
    const float shift = row % 2 ? 0.7f : 0;
    for (float x = -12 + shift; x <= 12; x += 1.4f) {
      fans.push_back({{x, y}, kShirts[shirt++ % 6], 0.95f + 0.05f * static_cast<float>(row)});
    }
  }
  // Beside the stage, seen only in wide windows: a column each side, from the back to the front.
  for (float side : {-1.f, 1.f}) {
    for (int i = 0; i < 8; ++i) {
      const float y = 3.4f - 1.05f * static_cast<float>(i);
      // Odd fans stand 0.55 units further out, at 11.3 rather than 10.75, which staggers the
      // column.
      fans.push_back({{side * (10.75f + 0.55f * static_cast<float>(i % 2)), y}, kShirts[shirt++ % 6], 0.9f});
    }
  }
  return fans;
}

void AddCrowd(Scene& scene) {
  Object& crowd = scene.Add("Crowd").SetOrder(Order::kGround + 3);
  for (const Fan& fan : Crowd()) {
    Object& one = crowd.AddChild("Fan", fan.at).SetScale(fan.scale);
    one.Add<SpriteRenderer>("music/fan").Paint = fan.color;
    Animate(one, Float);
  }
}

// Same joint, turn and picture as the microphone in BuildSinger(); change both together or the two
// will look different. The seat is unused, as the microphone is the same for each.
void HoldMic(Figure& figure, Seat) {
  figure.Joint(Rig::kHand).AddChild("Mic").SetLocalRotation(-90).Sprite("music/mic");
}

MusicPlayer& BuildSinger(Object& object, Seat seat, SpotLightTargetMove& spotlight) {
  MusicPlayer& player = AddWalker<MusicPlayer>(object, seat);
  player.MoveSpeed = kWalkSpeed;
  player.ChaseLeast = kChaseLeast;
  player.ChaseMost = kChaseMost;
  player.DodgeMost = kBotDodge;
  player.FleeSpeed = kFleeSpeed;
  player.WallMargin = kBotWallMargin;
  player.Stage = kWalkingField;
  player.force = kPush;
  // The free microphone is on this layer until its pickup, and after that a singer is on it from
  // SetNotes() to RemoveNotes(). A bot therefore needs no other rule to switch from one to the
  // other.
  player.SightLayers = MaskOf(MusicTags::kMicLayer);
  player.Spotlight = spotlight;
  // Bare-handed: the microphone has gone to whoever bumped it away.
  player.Knocks = AddKnockDown(object, seat);
  Object& mic = player.Look->Joint(Rig::kHand).AddChild("Mic").SetLocalRotation(-90).Sprite("music/mic");
  // Hidden until SetNotes() shows it.
  player.MyMic = mic.SetActive(false);
  // clang-format off
  player.MusicNotes = object.AddChild("Notes", {0, 1.1f}).SetOrder(Order::kEffects).SetUpright().Add<Particles>(
      ParticleStyle{.picture = "music/note", .colors = {ColorOf(seat), kWhite, Color::Hex(0xfff3a6)}, .rate = 5,
                    .life = {1.1f, 1.5f}, .speed = {0.8f, 1.3f}, .direction = 90, .spread = 70, .size = {0.6f, 0.9f},
                    .rotation = {-20, 20}, .spin = {-40, 40}, .drag = 0.6f, .fadeIn = 0.15f, .fadeOut = 0.4f});
  // clang-format on
  player.MusicNotes->Emitting = false;
  // No song is chosen here, because the seats' songs are drawn only when the round begins. Looping
  // keeps the music going through a hold longer than the song.
  AudioSource& song = object.Add<AudioSource>();
  song.Group = MixerGroup::Music;
  song.Loop = true;
  player.SingSource = song;
  return player;
}

SpotLightTargetMove& AddMicrophone(Scene& scene) {
  // The tag is what a singer's contact checks for a pickup. The object stays in the scene
  // afterwards as the moving light, so references to it remain good for the lamps and the
  // controller.
  Object& mic = scene.Add("SpotLight").SetTag(MusicTags::kWheels).SetLayer(MusicTags::kMicLayer);
  mic.Circle(kMicRadius);
  SpotLightTargetMove& spotlight = mic.Add<SpotLightTargetMove>();
  spotlight.m_DampTime = kDampTime;
  spotlight.margin = kMargin;
  // Comes after Circle(), which makes the collider that is fetched here.
  spotlight.Col = mic.Require<Collider>();
  Object& pool = mic.AddChild("Pool", {0, -0.15f}).SetUpright().Sprite("music/pool", Order::kDecals);
  // Opacity moves between 0.75 and 1, apart from the scale that ActivateLight() animates, so the
  // two tweens don't disturb each other. The capture refers to the scene's object, not to a local
  // of this function.
  Tween::Value(pool, 0, 1, 0.9f, [&pool](float t) { pool.SetOpacity(0.75f + 0.25f * t); }).Loop(-1, true);
  spotlight.Pool = pool;
  spotlight.FreeMic = mic.AddChild("Stand").SetUpright().Sprite("music/mic_stand", Order::kActors);
  return spotlight;
}

void AddLamps(Scene& scene, Object& target) {
  for (Vec2 at : kLamps) {
    // One order above its beam, so that the can covers the beam's near end.
    Object& lamp = scene.Add("Lamp", at).SetOrder(Order::kCanopy + 1);
    SpotLightRotation& aim = lamp.Add<SpotLightRotation>();
    aim.targetTransform = target;
    aim.BeamLength = kBeamLength;
    aim.Beam = lamp.AddChild("Beam").SetOrder(Order::kCanopy).Sprite("music/beam");
    aim.Beam->SetOpacity(0.45f);
    lamp.AddChild("Can").Sprite("music/lamp");
  }
}

void AddFloor(Scene& scene) {
  Object& floor = scene.Add("Floor").SetOrder(Order::kGround + 1);
  // Centre of the bottom left block. With n blocks there are n - 1 steps between centres, so x is
  // -1.1 * 13 / 2 = -7.15. The second term lifts the grid from the origin to the middle height of
  // the walking field.
  const Vec2 first = Vec2(-kBlockSize.x * (kColumns - 1) / 2, -kBlockSize.y * (kRows - 1) / 2) +
                     Vec2(0, (kWalkingField.min.y + kWalkingField.max.y) / 2);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      Object& block = floor.AddChild("Block", first + Vec2(kBlockSize.x * column, kBlockSize.y * row));
      // At nine tenths of the block, neighbouring triggers leave gaps of 0.11 units between
      // columns and 0.1 between rows.
      block.BoxTrigger(kBlockSize * 0.9f);
      LightBlockScript& light = block.Add<LightBlockScript>();
      light.MySprite = block.Add<SpriteRenderer>("music/block");
      light.LightObject = block.AddChild("Glow").SetOrder(Order::kGround + 2).Add<SpriteRenderer>("music/block_glow");
      light.StartColor = kBlockColor;
      // A step along a row adds 2 and a step up adds 3, neither a multiple of 5, so blocks that
      // share a side never share a colour. Row 0 runs 0, 2, 4, 1, 3, and row 1 starts at 3.
      light.NewColor = kBlockLights[(row * 3 + column * 2) % std::size(kBlockLights)];
      light.LightOffColor = kBlockOff;
    }
  }
}

void BuildStage(Scene& scene) {
  RoundKit kit(scene, {.game = "music",
                       .goal = "music.goal",
                       .music = std::string(kWarmUp),
                       .ambience = "ambient/stadium",
                       .costume = HoldMic});
  MusicGameController& controller = kit.AddController<MusicGameController>();
  controller.Clock.time = kRoundTime;
  controller.Songs = kSongs;
  controller.SpawnPos = kMicPlaces;
  controller.WarmUpFade = kWarmUpFade;

  // Has to come before AddPlayers() and AddLamps(), which both need the spotlight.
  SpotLightTargetMove& spotlight = AddMicrophone(scene);
  controller.MainLight = spotlight.Self();
  kit.AddPlayers({CornerPlaces({5.4f, 2.1f}, {0, -0.4f})}, [&spotlight](Object& object, Seat seat) -> SeatPlayer& {
    return BuildSinger(object, seat, spotlight);
  });

  scene.Add("Boards").SetOrder(Order::kBackdrop).With<TiledSprite>("music/boards");
  AddFloor(scene);
  scene.Add("Edge", {0, -4.45f}).SetOrder(Order::kGround + 2).With<TiledSprite>("music/edge", Vec2(30, 0.6f));
  AddArenaWalls(scene);
  AddCrowd(scene);
  AddScenery(scene, kHall, Order::kGround + 4);
  AddLamps(scene, spotlight.Self());

  // clang-format off
  scene.Add("Haze").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = "fx/dot", .colors = {Color::Hex(0xfff3a6, 0.5f), Color::Hex(0xb98cff, 0.4f)}, .rate = 3,
      .life = {5, 7}, .speed = {0.1f, 0.3f}, .direction = 90, .spread = 120, .area = {24, 12}, .size = {0.3f, 0.6f},
      .fadeIn = 0.3f, .fadeOut = 0.3f, .prewarm = 6});
  // clang-format on
}

}  // namespace

// Hands over the function under the scene's name; nothing is built yet.
std::vector<SceneEntry> MusicScenes() { return {{"MusicGame", BuildStage}}; }

}  // namespace tumbrelin
