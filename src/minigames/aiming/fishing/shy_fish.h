#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/minigame/object_poller.h"
#include "engine/engine.h"
#include "engine/nav/path_agent.h"

namespace tumbrelin {

class FishSpawner;

/// A fish that no hook tempts: it wanders the waypoints as the others do, but darts away from any jellyfish that it
/// sees within a short look ahead, behind or to either side, or that it bumps into. After a while it leaves the pond,
/// and an ordinary fish comes in its place.
class FishTestScript : public Component, public IPolledObject {
 public:
  static constexpr std::array<std::string_view, 6> id{"f1", "f2", "f3", "f4", "f5", "f6"};

  Ref<Object> Path;  ///< The object tagged "Ball".
  std::vector<Vec2> WayPoints;
  Ref<FishSpawner> Spawner;
  std::vector<Vec2> EndPosition;
  std::optional<Vec2> Target;
  Ref<Object> Puck;  ///< The jellyfish it flees.
  float LifeTime = 0;
  float Fasttimer = 0;  ///< Seconds of flight left.
  float speed = 0;      // units a second, of its flight
  Vec2 frontSensorPos{0};
  LayerMask layerMask = kAllLayers;
  bool IsMove = false;
  int StartCount = 0, ResetCount = 0;
  float MinSpeed = 0, MaxSpeed = 0;
  int IDnum = 0;

  Ref<PathAgent> PathScript;
  Ref<Animator> Anim;
  Ref<SpriteRenderer> Look;

  void OnObjectSpawn() override;

 private:
  static constexpr int kIgnoredLayer = 11;
  static constexpr float kLook = 2;       // units
  static constexpr float kFlight = 1.5f;  // seconds
  static constexpr float kReached = 2;    // units from a waypoint
  static constexpr float kExitSpeed = 3.5f;

  void OnCreated() override;
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;

  void Flee(Object& jellyfish);
  void Wander();
  void NewWaypoint();
};

}  // namespace tumbrelin
