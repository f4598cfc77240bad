#pragma once

#include "engine/engine.h"
#include "meta/board/board_rules.h"

namespace tumbrelin {

// What flashes up on the board and is gone again.

/// Tags of what hurts a piece. Each such object is named after a seat.
namespace Harm {
inline const std::string kBlast = "Finish";     ///< Hurts every seat but that one.
inline const std::string kMine = "ColorBlock";  ///< Hurts that seat alone.
inline const std::string kMissile = "Rocket";
inline const std::string kPunch = "Button";
}  // namespace Harm

void Explode(Vec2 position, float radius, const std::string& tag, Seat seat);
void ShowHealing(Vec2 position);
/// A key with "+3" in green or "-3" in red.
void ShowKeysWon(Vec2 position, int count);
void ShowKeysLost(Vec2 position, int count);
void ShowBonusWon(Vec2 position, BonusKind kind);

/// How a kind of bonus is shown.
struct BonusLook {
  std::string icon;
  std::string name;    ///< A term.
  std::string advice;  ///< The term that says how it is used.
};
BonusLook LookOf(BonusKind kind);

}  // namespace tumbrelin
