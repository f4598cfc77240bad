#pragma once

#include <string>
#include <vector>

#include "engine/nav/path_agent.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A walker on a floor that opens under it. Once its body walks into the mouth of a pit (a trigger tagged `PitTag`)
/// while play runs, it falls: it is out at once, flails, shrinks and slides into the pit, and is gone a moment later.
/// A bot walks on a `PathAgent`, round the pits, to places its game picks, often among `WayPoints`.
class PitWalker : public Walker {
 public:
  static constexpr float kLetGo = 0.15f;  ///< Seconds from the fall to the seat's last move.
  static constexpr float kGone = 0.5f;    ///< Seconds more until it is gone in a puff.

  // Set by the scene.
  std::string PitTag;
  float ShrinkRate = 0;  ///< Of the way to nothing, each second.
  float DriftSpeed = 0;  ///< Units a second towards the middle of the pit.
  std::vector<std::string> FallSounds;
  std::vector<Ref<Object>> WayPoints;
  Ref<PathAgent> PathScript;

  bool IsDown() const { return IsDown_; }

 protected:
  void OnStart() override;
  void OnPlayStarted() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;
  bool IsBusy() const override { return IsDown_; }

  /// The game's part of a fall, after the kit's.
  virtual void OnFall() {}
  /// Stands the bot's legs still and switches them off.
  void StopAgent();
  /// The walking points that are still there.
  const std::vector<Ref<Object>>& PlayerPoints();

 private:
  void Fall(Object& pit);
  void Vanish();

  std::vector<Ref<Object>> points_;
  Ref<Object> pit_;
  bool IsDown_ = false;
};

/// Gives a seat's object a walker of the game's own kind, with a path agent for a bot's legs that waits for play.
template <std::derived_from<PitWalker> T>
T& AddPitWalker(Object& object, Seat seat, float radius, float botSpeed) {
  T& walker = AddWalker<T>(object, seat, radius);
  PathAgent& agent = object.Add<PathAgent>();
  agent.MaxSpeed = botSpeed;
  agent.SetEnabled(false);
  walker.PathScript = agent;
  return walker;
}

}  // namespace tumbrelin
