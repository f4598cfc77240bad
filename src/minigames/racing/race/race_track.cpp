/*
 * Loads the circuits and their themes from two JSON files, then works out each circuit's route and
 * finish. A track refers to its theme by name, so several can share one. Keys read with `at` must
 * be present or loading throws; the others have a default.
 */
#include "minigames/racing/race/race_track.h"

#include "engine/base/json.h"

namespace tumbrelin {
namespace {

RaceTheme ReadTheme(const std::string& name, const Json& json) {
  RaceTheme theme;
  // Set before `ReadMapTheme`, so that a gap written there wins over this one.
  theme.sceneryGap = 1.4f;
  ReadMapTheme(theme, name, json);
  theme.road = json.at("road");
  theme.kerb = json.at("kerb");
  theme.line = json.at("line");
  theme.scenery = json.at("scenery").get<std::vector<std::string>>();
  theme.details = json.at("details").get<std::vector<std::string>>();
  theme.landmark = json.value("landmark", "");
  if (json.contains("pond")) theme.pond = json.at("pond").get<Color>();
  theme.pondSwimmer = json.value("pondSwimmer", theme.pondSwimmer);
  theme.pondFloater = json.value("pondFloater", theme.pondFloater);
  return theme;
}

}  // namespace

bool RaceTrack::IsOnBridge(float along) const {
  if (!bridge) return false;
  // The bridge is given in shares of a lap from the finish, `along` as a distance on the route, so
  // the ends are converted first. A bridge may span the route's wrap: with a length of 100, the
  // finish at 90 and a bridge from 0.05 to 0.2, `from` is 95 and `to` is 10, so 97 and 4 are on it
  // and 50 is not.
  const float from = Along(bridge->first), to = Along(bridge->second);
  return from <= to ? along >= from && along <= to : along >= from || along <= to;
}

std::vector<std::string> RaceTracks::SceneNames() { return MapScenes("data/racetrack/tracks.json"); }

RaceTracks::RaceTracks() {
  const Json themes = ReadJsonAsset("data/racetrack/themes.json");
  const Json tracks = ReadJsonAsset("data/racetrack/tracks.json");
  for (const auto& [scene, json] : tracks.items()) {
    RaceTrack track{.theme = ReadTheme(json.at("theme"), themes.at(json.at("theme").get<std::string>())),
                    .width = json.value("width", 1.9f),
                    .line = json.at("line").get<std::vector<Vec2>>(),
                    .boosts = json.value("boosts", std::vector<float>{})};
    if (json.contains("bridge")) track.bridge = json.at("bridge").get<std::pair<float, float>>();
    if (json.contains("teleport")) track.teleport = json.at("teleport").get<int>();
    if (json.contains("checkpoints")) track.checkpoints = json.at("checkpoints").get<std::vector<float>>();
    track.route = TrackRoute(track.line, track.teleport);
    // Needs the finished route, and `Along` needs both, so no share can be turned into a distance
    // before this.
    track.finish = track.route.Nearest(track.line.front());
    tracks_.emplace(scene, std::move(track));
  }
}

}  // namespace tumbrelin
