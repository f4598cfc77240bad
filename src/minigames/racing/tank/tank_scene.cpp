#include "minigames/racing/tank/tank_scene.h"

#include "minigames/kit/round_kit.h"
#include "minigames/racing/tank/flag_game_controller.h"
#include "minigames/racing/tank/plane_script.h"
#include "minigames/racing/tank/shell_panel.h"
#include "minigames/racing/tank/tank_deathmatch_controller.h"
#include "minigames/racing/tank/tank_game_controller.h"
#include "minigames/racing/tank/tank_landscape.h"
#include "minigames/racing/tank/tank_layers.h"
#include "minigames/racing/tank/tank_props.h"
#include "minigames/racing/tank/tank_respawners.h"
#include "minigames/racing/tank/tank_rig.h"
#include "minigames/racing/tank/tank_tags.h"

namespace tumbrelin {
namespace {

using Kind = TankPiece::Kind;

// A tank takes a flag and scores at a base anywhere within these, in units. Bots only find them by roaming, and wide
// ones bring a round to its end in a minute or so.
constexpr float kFlagRadius = 1.2f;
constexpr float kBaseRadius = 1.9f;
/// Of the ring round a flag's stand and of a base's markings, as drawn at their own size.
constexpr float kStandRing = 0.47f, kBaseRing = 1.2f;

constexpr float kDeathmatchTime = 99;  // seconds
constexpr float kFirstPlaneWait = 1;   // seconds

/// What the three games share: the field, the tanks with their buttons and shell panels, and the pads they start on.
template <class Controller>
struct Battle {
  static constexpr bool kIsFlagGame = std::same_as<Controller, FlagGameController>;

  RoundKit kit;
  Controller& controller;
  PerSeat<Ref<TankPlayer>> tanks;
  PerSeat<Ref<Object>> pads;

  Battle(Scene& scene, const TankMap& map, std::string goal)
      : kit(scene, {.game = "tank",
                    .controls = Controls::Button,
                    .buttonIcon = "tankfield/aim",
                    .goal = std::move(goal),
                    .music = map.theme.music,
                    .ambience = map.theme.ambience,
                    .halfHeight = TankMap::kViewHalfHeight,
                    .wintry = map.theme.isWintry}),
        controller(kit.AddController<Controller>()) {
    TankLayers::SetUp();
    kit.CameraObject().template Require<Camera>().Background = map.theme.outside;
    AddTankLandscape(scene, map);
    AddTankProps(scene, map, kIsFlagGame);

    // With a human who is slow to start, the bot in the corner beside it has the quieter side of the field. A team
    // keeps its own side, where its flag and base are.
    const PerSeat<Vec2> corners = CornerPlaces(glm::abs(map.PlacesOf(Kind::Start).front()));
    const PerSeat<Vec2> starts = kIsFlagGame ? corners : DrawBotPlaces(corners);
    kit.AddPlayers({.positions = starts, .markerHeight = 0.95f}, [this](Object& tank, Seat seat) -> SeatPlayer& {
      return *(tanks[seat] = BuildTank(tank, seat, kIsFlagGame));
    });

    PerSeat<Ref<Object>> panels;
    for (Seat seat : kSeats) {
      TankPlayer& tank = *tanks[seat];
      tank.Destroyed.Subscribe(controller, &Controller::TankDestroyed);
      controller.Buttons[seat]->template Require<Button>().Clicked.Subscribe(tank, &TankPlayer::ButtonClick);
      panels[seat] = AddShellPanel(kit.Hud(), tank).Self();
      pads[seat] = scene.Add("Start" + NameOf(seat), starts[seat])
                       .SetOrder(Order::kDecals)
                       .Sprite("tankfield/pad", ColorOf(seat));
      kit.ShowWithSeat(seat, *panels[seat]);
      kit.ShowWithSeat(seat, *pads[seat]);
    }
    kit.SwitchWithSeats(panels);
    kit.SwitchWithSeats(pads);
  }
};

void BuildClassic(Scene& scene, const TankMap& map) {
  Battle<TankGameController> battle(scene, map, "tank.goal");
  battle.controller.Plane = BuildPlane;
  battle.controller.PlaneStartPos = AddFlightPath(scene, map.PlacesOf(Kind::Drop));
  battle.controller.RandomTimer = kFirstPlaneWait;
}

void BuildDeathmatch(Scene& scene, const TankMap& map) {
  Battle<TankDeathmatchController> battle(scene, map, "tank.goal-death-match");
  battle.controller.Clock.time = kDeathmatchTime;
  battle.controller.EndGame[1] = battle.controller.EndGame[0];
  for (Seat seat : kSeats) battle.pads[seat]->Add<DeathMatchHitController>().MyTank = battle.tanks[seat];
}

/// The seconds until a tank is back, counting down on its pad.
Object& AddSpawnAnim(Object& pad, Seat seat) {
  constexpr int kWait = FlagGameHitController::kWait;
  Object& waiting = pad.AddChild("SpawnAnim").SetOrder(Order::kLabels).SetActive(false);
  Text& seconds = AddPixelSpace(waiting, "Seconds").Add<Text>("", TextStyle{.size = 72, .color = ColorOf(seat)});
  Clip countdown("Countdown", kWait);
  for (int gone = 0; gone < kWait; ++gone) {
    countdown.At(gone, [&seconds, gone](Object& shown) {
      seconds.Set(kWait - gone);
      Tween::Punch(shown, 0.3f);
    });
  }
  return waiting.With<Animator>(std::move(countdown));
}

/// Returns the team's flag.
Object& AddCamp(Scene& scene, const TankMap& map, Team team) {
  const auto add = [&](std::string name, Kind kind) -> Object& {
    const Vec2 place = glm::abs(map.PlacesOf(kind).front()) * SideOf(team);
    return scene.Add(name + (team == Team::Red ? "Red" : "Blue"), place)
        .SetLayer(TankLayers::kItems)
        .SetOrder(Order::kDecals);
  };
  Object& base = add("Base", Kind::Base).SetTag(TankTags::kCar).CircleTrigger(kBaseRadius).With<FlagIdScript>(team);
  Object& markings = base.AddChild("Markings").SetOrder(Order::kDecals).SetScale(kBaseRadius / kBaseRing);
  markings.Add<SpriteRenderer>("tankfield/base").Paint = ColorOf(team);

  add("Stand", Kind::Flag).Sprite("tankfield/stand", ColorOf(team)).SetScale(kFlagRadius / kStandRing);
  Object& flag = add("Flag", Kind::Flag).SetTag(TankTags::kMoney).CircleTrigger(kFlagRadius).With<FlagIdScript>(team);
  AddWavingFlag(flag.SetOrder(Order::kActors), team).SetScale(1.2f);
  return flag;
}

void BuildFlagGame(Scene& scene, const TankMap& map) {
  Battle<FlagGameController> battle(scene, map, "tank.goal-flag");
  battle.controller.Flag = {AddCamp(scene, map, Team::Red), AddCamp(scene, map, Team::Blue)};
  for (Seat seat : kSeats) {
    battle.tanks[seat]->Captured.Subscribe(battle.controller, &FlagGameController::FlagCaptured);
    FlagGameHitController& respawner = battle.pads[seat]->Add<FlagGameHitController>();
    respawner.MyTank = battle.tanks[seat];
    respawner.SpawnAnim = AddSpawnAnim(*battle.pads[seat], seat);
  }
}

}  // namespace

std::vector<SceneEntry> TankScenes() {
  using Build = void (*)(Scene&, const TankMap&);
  constexpr std::pair<std::string_view, Build> kGames[] = {
      {"TankMap", BuildClassic}, {"TankDeathmatch", BuildDeathmatch}, {"TankFlag", BuildFlagGame}};
  std::vector<SceneEntry> scenes;
  for (const auto& [game, build] : kGames) {
    for (const std::string& name : TankMaps::SceneNames()) {
      if (IsMapOf(name, game))
        scenes.push_back({name, [name, build](Scene& scene) { build(scene, TankMaps::Instance().Of(name)); }});
    }
  }
  return scenes;
}

}  // namespace tumbrelin
