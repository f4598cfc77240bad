#include "minigames/elimination/block/block_player.h"

namespace tumbrelin {

void BlockPlayer::Think() {
  const std::vector<Ref<Object>>& points = PlayerPoints();
  // A point that it cannot quite reach, across a hole, counts once it is as near as it gets.
  const bool reached = Target && (Distance(Self().Position(), Target->Position()) < kReach ||
                                  (PathScript->Target == Target && PathScript->HasArrived()));
  if ((!Target || reached) && !points.empty()) {
    Target = Random().Pick(points);
    PathScript->Target = Target;
  }
  if (PathScript->Velocity() != Vec2(0)) Pace();
}

}  // namespace tumbrelin
