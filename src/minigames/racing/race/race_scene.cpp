/*
 * Lists one scene for each circuit and builds the race when a scene's function is called.
 * `BuildRace` works in a fixed order: the kit, the controller, the circuit, the cars that need the
 * circuit's starts and nodes, and last the lap board, which needs the controller.
 */
#include "minigames/racing/race/race_scene.h"

#include "core/session/keys.h"
#include "minigames/kit/round_kit.h"
#include "minigames/racing/race/canvas_laps_script.h"
#include "minigames/racing/race/race_rig.h"

namespace tumbrelin {
namespace {

void BuildRace(Scene& scene, const RaceTrack& track) {
  // Read here only to choose the goal's text; the controller keeps the mode in its own `GameMod`.
  const bool isKnockOut = Prefs::Get(Keys::kGameMode) == RaceGameController::kKnockOut;
  RoundKit kit(scene, {.game = "race",
                       .goal = isKnockOut ? "race.goal-knock-out" : "race.goal",
                       .music = track.theme.music,
                       .ambience = track.theme.ambience,
                       .halfHeight = RaceTrack::kViewHalfHeight,
                       .wintry = track.theme.isWintry});
  RaceGameController& controller = kit.AddController<RaceGameController>();
  kit.CameraObject().Require<Camera>().Background = track.theme.ground;

  const Circuit circuit = AddCircuit(scene, track);
  kit.AddPlayers({.positions = circuit.starts, .headings = circuit.headings, .markerHeight = 0.75f},
                 [&](Object& car, Seat seat) -> SeatPlayer& { return BuildRaceCar(car, seat, circuit); });

  CanvasLapsScript& laps = kit.Hud().Add<CanvasLapsScript>();
  laps.Board = kit.AddScores(false);
  laps.RGC = controller;
}

}  // namespace

std::vector<SceneEntry> RaceScenes() {
  std::vector<SceneEntry> scenes;
  for (const std::string& name : RaceTracks::SceneNames()) {
    // The name is captured by value, since the loop's variable is gone when the function runs.
    // Looking the track up inside it also puts off `Instance()` until a race is really built.
    scenes.push_back({name, [name](Scene& scene) { BuildRace(scene, RaceTracks::Instance().Of(name)); }});
  }
  return scenes;
}

}  // namespace tumbrelin
