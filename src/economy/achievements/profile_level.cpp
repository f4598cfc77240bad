/*
 * Reads and writes the stored level and points, and derives from a level its progress, rank name
 * and medal.
 */
#include "economy/achievements/profile_level.h"

#include <array>

#include <fmt/core.h>

#include "core/session/keys.h"
#include "engine/base/math.h"

namespace tumbrelin {
namespace {

int ExistingLevel(int level) { return std::clamp(level, 0, ProfileLevel::kLast); }

}  // namespace

ProfileLevel ProfileLevel::Current() {
  return {ExistingLevel(Prefs::Get(Keys::kCurLevel)), std::clamp(Prefs::Get(Keys::kCurPoints), 0.f, Keys::kMostPoints)};
}

void ProfileLevel::RiseTo(int level) {
  Prefs::Set(Keys::kCurLevel, level);
  Prefs::Set(Keys::kCurPoints, 0);
}

// At level 2 the need is 150, so 75 points give 0.5; a surplus stays at 1.
float ProfileLevel::Progress() const { return Clamp01(points / PointsNeeded()); }

std::string RankTerm(int level) { return fmt::format("rank.{}", ExistingLevel(level)); }

std::string RankPicture(int level) {
  constexpr std::array kMedals{"bronze", "silver", "gold", "emerald", "amethyst", "ruby"};
  // Integer division picks the medal: 9 gives bronze, 10 silver, 23 gold. at() throws past index
  // 5, so levels over 59 would need another medal.
  return fmt::format("ranks/{}", kMedals.at(ExistingLevel(level) / 10));
}

}  // namespace tumbrelin
