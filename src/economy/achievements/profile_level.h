#pragma once

#include <string>

#include "core/session/keys.h"

namespace tumbrelin {

/// The player's level, and the points gathered towards the next.
struct ProfileLevel {
  static constexpr int kLast = Keys::kLastLevel;

  int level = 0;
  float points = 0;

  /// As stored; a level that does not exist reads as the nearest that does, and points as many as there can be.
  static ProfileLevel Current();
  /// Stores a new level. Points beyond what it took are lost.
  static void RiseTo(int level);

  float PointsNeeded() const { return 50.f * (level + 1); }
  /// From 0 to 1.
  float Progress() const;
  bool CanLevelUp() const { return level < kLast && points >= PointsNeeded(); }
  /// What the next level-up pays.
  int CoinsReward() const { return 200 * (level + 1); }
};

/// The name of a level's rank.
std::string RankTerm(int level);
/// A medal with room for the level's number in its middle. It grows grander every ten levels.
std::string RankPicture(int level);

}  // namespace tumbrelin
