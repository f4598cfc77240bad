#pragma once

#include "core/session/seat.h"
#include "engine/objects/component.h"

namespace tumbrelin {

/// A team's number. 0 is nobody's.
constexpr int TeamIdOf(Team team) { return team == Team::Red ? 1 : 2; }

/// Marks a flag (tag "Money") or a base (tag "car") as a team's.
class FlagIdScript : public Component {
 public:
  int MyID;

  explicit FlagIdScript(Team team) : MyID(TeamIdOf(team)) {}
};

}  // namespace tumbrelin
