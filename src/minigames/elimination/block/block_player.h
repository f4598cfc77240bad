#pragma once

#include <vector>

#include "engine/nav/path_agent.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A seat on the crumbling floor. A human walks by the stick; a bot walks from one walking point to another, round the
/// holes. Whoever walks into a hole falls through it and is out.
class BlockPlayer : public Walker {
 public:
  static constexpr float kReach = 0.5f;    ///< Units from a walking point at which a bot picks the next.
  static constexpr float kLetGo = 0.15f;   ///< Seconds from the fall to the seat's last move.
  static constexpr float kGone = 0.5f;     ///< Seconds more until it is gone in a puff.
  static constexpr float kShrinkRate = 5;  ///< Of the way to nothing, each second.

  std::vector<Ref<Object>> WayPoints;
  Ref<PathAgent> PathScript;

  bool IsDown() const { return IsDown_; }

 private:
  void OnStart() override;
  void OnPlayStarted() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  void Think() override;
  bool IsBusy() const override { return IsDown_; }
  void Fall();
  void StopAgent();
  void Vanish();

  std::vector<Ref<Object>> PlayerPoints;
  Ref<Object> Target;
  bool IsDown_ = false;
};

}  // namespace tumbrelin
