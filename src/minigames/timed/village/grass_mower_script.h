#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class VillagePlayer;
class VillageGameController;

/// A mower's blade: a trigger under it that cuts each tile of grass it enters while it turns.
class GrassMowerScript : public Component {
 public:
  bool IsCanMove = false;  ///< Turning: on only while the mower drives.
  Ref<VillagePlayer> VP;
  Ref<Object> PlayerTransform;  ///< The mower, to which the suns fly.
  int MyID = 0;                 ///< The seat.

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override { Cut(contact); }
  // A blade that starts to turn over a tile it already lies on cuts it too: else a mower that stops on a tile's heart
  // and sets off again leaves that tile standing, and a bot that wants it circles it for ever.
  void OnTriggerStay(const Contact& contact) override { Cut(contact); }
  void Cut(const Contact& contact);

  Ref<VillageGameController> Controller;
};

}  // namespace tumbrelin
