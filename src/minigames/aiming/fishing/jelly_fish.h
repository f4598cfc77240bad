#pragma once

#include <vector>

#include "core/minigame/object_poller.h"
#include "engine/engine.h"
#include "engine/nav/path_agent.h"

namespace tumbrelin {

class FishSpawner;

/// A pooled jellyfish that pulses across the pond to its destination: a still moment, a push that dies away, a slow
/// drift, and again. A hook that it meets while being reeled in is stung.
class JellyFishScript : public Component, public IPolledObject {
 public:
  Ref<FishSpawner> Spawner;
  Vec2 TargetTransform{0};
  float waitTimer = 2;      // seconds of drift
  bool ResetSpeed = false;  ///< The push is dying away.
  Ref<Particles> Bubles;
  std::vector<std::string> MoveSound;
  Ref<Animator> Anim;  ///< With "JellyFishAnimation".
  Ref<PathAgent> PathScript;

  void OnObjectSpawn() override;

 private:
  static constexpr float kSetOff = 1;                  // seconds before it heads anywhere
  static constexpr float kGather = 1.15f;              // seconds of a pulse's gathering
  static constexpr float kPush = 5, kPushTime = 1.5f;  // units a second, seconds
  static constexpr float kDrift = 0.8f;                // units a second
  static constexpr float kDecay = 0.1f;                // units a second, every fourth frame
  static constexpr int kDecayFrames = 4;

  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  Routine SetOff();
  Routine Pulse();
};

/// A pooled burst of bubbles with a pop, gone after a second.
class BubblePopScript : public Component, public IPolledObject {
 public:
  std::vector<std::string> Popsound;

  void OnObjectSpawn() override;

 private:
  static constexpr float kLife = 1;  // seconds

  Routine Fade();
};

}  // namespace tumbrelin
