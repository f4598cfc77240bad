#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/script_object_singleton.h"
#include "minigames/kit/map_order.h"
#include "minigames/kit/map_theme.h"
#include "minigames/racing/track_route.h"

namespace tumbrelin {

/// The place that a circuit lies in. Its ground shows beyond the field too.
struct RaceTheme : MapTheme {
  Color road, kerb, line;
  /// Pictures of the scenery round the circuit, and of the small things on its grass.
  std::vector<std::string> scenery, details;
  /// What stands in the middle of the circuit; or, with a colour, a pond lies there.
  std::string landmark;
  std::optional<Color> pond;
  /// What lives on the pond: one thing that swims about and one that floats.
  std::string pondSwimmer = "sumo/koi", pondFloater = "sumo/lily1";
};

/// One circuit, as data; see assets/data/racetrack/README.md. Distances along it are shares of a lap from the finish.
struct RaceTrack {
  static constexpr float kViewHalfHeight = 5;  ///< Of what a window of 16:9 shows, in units.
  static constexpr ViewReach kReach = ViewReachOf(kViewHalfHeight);

  RaceTheme theme;
  float width = 1.9f;  // units
  std::vector<Vec2> line;
  std::vector<float> boosts;
  /// Where the way runs over a bridge, from and to.
  std::optional<std::pair<float, float>> bridge;
  std::optional<int> teleport;
  std::vector<float> checkpoints{0.25f, 0.5f, 0.75f};
  TrackRoute route;
  float finish = 0;  ///< Along the route.

  /// The distance along the route of a share of the lap.
  float Along(float share) const { return route.Wrapped(finish + share * route.Length()); }
  bool IsOnBridge(float along) const;
};

/// The circuits of the race, by scene name.
class RaceTracks : public ScriptObjectSingleton<RaceTracks> {
 public:
  RaceTracks();
  /// The scenes of the circuits, in order, from the data alone, which needs no running engine.
  static std::vector<std::string> SceneNames();

  const RaceTrack& Of(const std::string& scene) const { return tracks_.at(scene); }
  const std::map<std::string, RaceTrack, ByMapNumber>& All() const { return tracks_; }

 private:
  std::map<std::string, RaceTrack, ByMapNumber> tracks_;
};

}  // namespace tumbrelin
