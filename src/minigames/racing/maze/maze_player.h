#pragma once

#include <vector>

#include "engine/nav/path_agent.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A figure in the maze. A human walks by the stick; a bot walks from waypoint to waypoint in an order of its own.
/// Whoever reaches the treasure, tagged "Rocket", is led to its place beside the chest and stands there.
class MazePlayer : public Walker {
 public:
  static constexpr float kReach = 0.2f;  // units
  float Radius = 0.27f;                  ///< Of its body, in units.

  Ref<Object> ChestTarget;
  Ref<Object> MyPoint;  ///< Its place by the treasure.
  Ref<PathAgent> PathScript;
  /// The other figures in play, some of which are sent to their places when this one arrives.
  std::vector<Ref<MazePlayer>> OtherPlayers;

  /// It has not reached the treasure yet.
  bool IsCanMove = true;
  /// It walks to `MyPoint`.
  bool MoveToPoint = false;

  /// Sends it straight to its place, through the treasure. Only a bot's agent is on before it arrives.
  void SendToPlace();

 private:
  void OnPlayStarted() override;
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  /// Both kinds think: a human's stick is eased round corners.
  bool IsLed() const override { return true; }
  void Think() override;
  Vec2 Steered(Vec2 tilt) const;
  void Sensors();
  void MixList(const std::vector<Ref<Object>>& points);
  void Arrive();
  void DeactivatePlayers();
  void ReachPlace();

  std::vector<Ref<Object>> MyPoints;
  Ref<Object> Target;
  int TargetCount = 0;
};

}  // namespace tumbrelin
