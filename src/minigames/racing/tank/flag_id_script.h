#pragma once

#include "core/session/seat.h"
#include "engine/objects/component.h"

namespace tumbrelin {

/// Marks a flag (tag "Money") or a base (tag "car") as a team's.
class FlagIdScript : public Component {
 public:
  int MyID;

  explicit FlagIdScript(Team team) : MyID(TeamIdOf(team)) {}
};

}  // namespace tumbrelin
