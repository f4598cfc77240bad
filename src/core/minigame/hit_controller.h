#pragma once

#include <string>

#include "engine/objects/event.h"
#include "engine/objects/object.h"

namespace tumbrelin {

/// Knocks one player down: a limp figure takes its place for a while. It must not be on the player's own object, which
/// is inactive meanwhile.
class HitController : public Component {
 public:
  Ref<Object> Player;
  Ref<Object> StickmanPrefab;  ///< The limp figure, inactive until it is needed.
  float waitTime = 1.5f;       ///< Seconds that a `StickmanHit` lasts.
  bool IsBoardGame = false;    ///< A `StickmanHitMoney` lasts longer.
  std::string HitSound = "fx/hit1";
  std::string CarHitSound = "fx/hit2";

  // For `PrisonHit`.
  Ref<Object> HomeTransform;
  Ref<Object> SpawnAnimation;

  // For `MoveToCemetery`.
  Ref<Object> CemeteryTransform;
  Callback<> RestoreHealth;

  /// After these two the player gets up where it fell.
  void StickmanHit();
  void StickmanHitMoney();
  /// The player comes back at its home.
  void PrisonHit();
  /// The player vanishes, and comes back at the cemetery with its health restored.
  void MoveToCemetery();

 private:
  void KnockDown();
  void PlayerActive();
  void PrisonPlayerActive();
  void MoveCamera();
  void RespawnPlayer();
};

}  // namespace tumbrelin
