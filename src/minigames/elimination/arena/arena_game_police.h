#pragma once

#include "engine/nav/path_agent.h"

namespace tumbrelin {

class ArenaGameController;
class WanterFramesScript;

/// A police car. It drives by its way-finder after its `Target`, the wanted seat or a car that comes near, catches any
/// seat it touches, and is spent by that catch or by driving into a stack of oil drums, which blows it up.
class ArenaGamePolice : public Component {
 public:
  Ref<ArenaGameController> Controller;
  Ref<WanterFramesScript> WantedScript;
  /// The car it chases.
  Ref<Object> Target;
  Ref<PathAgent> Agent;
  float ShakeTime{};  // seconds
  /// The police grow keener as a round wears on, so that no round drags on: a car drives at `StartSpeed` on its first
  /// chase, and `SpeedRise` faster for each second that it has spent chasing, up to `TopSpeed`.
  float StartSpeed{}, TopSpeed{};  // units a second
  float SpeedRise{};               // units a second, each second
  /// Within this distance a car nearer than its wanted seat is the one it goes for.
  float GrabReach{};  // units

  /// Sends it after `Target`, with its way-finder on.
  void SetTarget();
  /// Switches its way-finder off.
  void DeactivatePolice();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;

  void Catch(Object& car);
  void BlowUp();
  void Bang(Vec2 at);
  Ref<Object> NearestCar() const;

  float chasing_for_ = 0;  // seconds
  float lost_for_ = 0;     // seconds without a target
};

}  // namespace tumbrelin
