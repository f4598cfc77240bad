#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/minigame/bots/game_object_sens.h"
#include "core/minigame/object_poller.h"
#include "engine/engine.h"
#include "engine/nav/path_agent.h"

namespace tumbrelin {

class FishSpawner;
class FishingGameController;
class FishingPlayer;

/// A pooled fish. It wanders from waypoint to waypoint, a fast leg and then a few slow ones, and after a while heads
/// for a way out; whenever its sensor finds a hook that is being reeled in it swims after it instead. A fish that
/// meets a boat scores for that boat's seat, and leaps out of the water onto its deck.
class moveFishScript : public Component, public IPolledObject {
 public:
  static constexpr std::array<std::string_view, 6> id{"f1", "f2", "f3", "f4", "f5", "f6"};  ///< Its looks.

  Ref<FishSpawner> Spawner;
  Ref<FishingGameController> Controler;
  std::vector<Vec2> EndPosition;
  std::vector<Vec2> WayPoints;  ///< The object tagged "Ball" and all below it.

  Ref<GameObjectSens> HookObject;
  Ref<Object> Hook;  ///< What the sensor found in this step.
  std::optional<Vec2> Target, EndTarget;
  Ref<Object> BoatTarget;

  float LifeTime = 0;  ///< Seconds of wandering left.
  bool IsDie = false;  ///< A way out is chosen.
  bool IsBoatCol = false;
  int StartCount = 0, ResetCount = 0;
  float MinSpeed = 0, MaxSpeed = 0;  // units a second
  int IDnum = 0;

  Ref<Collider> MyCol;
  Ref<PathAgent> PathScript;
  Ref<Animator> Anim;
  Ref<SpriteRenderer> Look;

  void OnObjectSpawn() override;

 private:
  static constexpr int kLifeTime[] = {10, 29};       // whole seconds
  static constexpr float kFirstSlow[] = {0.75f, 1};  // units a second
  static constexpr float kFirstFast[] = {2.5f, 3.3f};
  static constexpr float kSlow[] = {1, 1.5f};
  static constexpr float kFast = 2;
  static constexpr float kExitSpeed = 3.5f;
  static constexpr int kRunLength[] = {1, 6};  // waypoints
  static constexpr float kReached = 2.5f;      // units from a waypoint
  static constexpr float kHookSpeed = 2.45f;   // units a second
  static constexpr float kHookTurn = 8;        ///< Of the angle a second.
  static constexpr float kBoatSpeed = 4;       // units a second
  static constexpr float kBoatTurn = 10;
  static constexpr float kInBoat = 1;       // seconds
  static constexpr float kLeapTime = 0.4f;  // seconds, of the time in the boat

  void OnCreated() override;
  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;

  void Wander();
  void LeaveWater();
  void FollowHook();
  void NewWaypoint();
  void SwimSpeed(float speed, float animation);
  void EnterBoat(Object& boat);
  Routine GoIntoBoat();
  Routine LeapAboard(Vec2 deck);

  Ref<FishingPlayer> catcher_;  ///< The boat's seat, while the fish leaps into it.
  int catch_seat_ = 0;
};

}  // namespace tumbrelin
