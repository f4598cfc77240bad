#pragma once

#include "core/minigame/hit_controller.h"
#include "engine/nav/path_agent.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

class KeySpawnerScript;
class PrisonDoorScript;

/// A prisoner. A human walks by the stick; a bot picks the nearest key, fetches it along a way round the lava, and
/// takes it home, which leads past its door's key drop and, once the door is open, out through it. Lava or a robot's
/// beam knocks a prisoner down, drops its key and sends it back to its cell.
class PrisonPlayer : public Walker {
 public:
  static constexpr float kLookTime = 0.45f;  ///< Seconds of play before a bot first sets off for a key.

  int MyScore = 0;
  bool IsHaveKey = false;
  Ref<Object> MyKey;           ///< The key it carries, named after the one it stands for.
  Ref<PrisonDoorScript> Door;  ///< Its own cell's door.
  std::string DoorTag;         ///< The tag of the way out behind that door.
  Ref<Collider> MyCollider;    ///< Switched off on escape.
  bool IsOut = false;          ///< Escaped.
  Ref<Object> HomeTransform;   ///< Outside its door: where a bot takes a key and where it goes once free.
  Ref<KeySpawnerScript> KeySpawner;
  Ref<HitController> Knocks;  ///< Its knock-down, which brings it back in its cell.
  Builder Burn;               ///< What lava leaves where it caught the prisoner.
  std::string PickUpSound;
  Ref<PathAgent> PathScript;  ///< A bot's legs.
  Ref<Object> Puck;           ///< The key that a bot has chosen.
  float lookTimer = 0;        ///< Seconds that a bot has had a key in mind, over the whole round.

 private:
  void OnPlayStarted() override;
  void OnRoundOver(bool won) override;
  void OnTriggerEnter(const Contact& contact) override;

  void Think() override;

  void TakeKey(Object& key);
  /// Lets go of the key it carries, and a new one of that side is laid.
  void DropKey();
  void KnockedDown();
  void Deliver();
  void Escape();
  void Award(int points);
  void StopAgent();
};

}  // namespace tumbrelin
