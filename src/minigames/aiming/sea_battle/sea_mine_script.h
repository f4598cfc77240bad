#pragma once

#include "core/minigame/bots/game_object_sens.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A sea mine that creeps towards the nearest ship it senses, sinks the first that it meets, and blows up by itself
/// after a while.
class seaMineScript : public Component {
 public:
  static constexpr float kCreepBelow = 0.5f;  // units a second, under which it is nudged on
  float LifeTime = 7;                         // seconds
  float Speed = 0.25f;                        ///< The force of each nudge.
  float MoveSpeed = 0;
  Ref<GameObjectSens> CheckTarget;
  Ref<Object> Puck;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void DestroyMine();
};

}  // namespace tumbrelin
