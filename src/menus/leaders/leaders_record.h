#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "foundation/time/local_time.h"

namespace tumbrelin {

/// A made-up rival of the leaderboard.
struct Leader {
  std::string name;
  int score = 0;
  int increase = 0;   ///< The steps of its last day.
  std::string color;  ///< An id of the shop's colours, "Color5".
  std::string hat;    ///< A hat's model, "Hat5"; "Hat0" is none.

  bool operator==(const Leader&) const = default;
};
/// As the file holds it; counts beyond an int's range, or below 0, are read into it.
void from_json(const Json& json, Leader& leader);

/// The rivals, as "leaders.json" keeps them between launches.
struct Leaders {
  static constexpr std::string_view kFile = "leaders.json";
  /// Its rivals take a few kilobytes: a file far larger is none of ours, and reading it would stall the menu.
  static constexpr std::size_t kLargestFile = 64 << 10;

  /// The midnight that began the day of the last refresh.
  LocalTime lastRefreshedDateTime{};
  std::vector<Leader> allLeaders;
  std::vector<Leader> weekLeaders;
  /// The week of the year of the last weekly trophy; -1 before any.
  int trophiesWeekNumber = -1;

  bool Loaded() const { return !allLeaders.empty() && !weekLeaders.empty(); }
};

/// How the rivals are made and how they gain.
struct LeaderRules {
  int leadersCount = 14;
  int maxScoreDefault = 10000;  ///< A new all-time rival scores less.
  int maxStepsPerDay = 14;      ///< A day's steps are fewer.
  int stepScore = 25;           ///< Points a step.
  std::vector<std::string> leaderNames;

  /// With the names of data/leader_names.json.
  static LeaderRules Standard();
};

/// The record in the file. A file that is missing, or that cannot be read as a record, gives a new empty one.
Leaders LoadLeaders();
void SaveLeaders(const Leaders& leaders);

/// Brings the rivals up to `today`, a midnight: each gains for every whole day since the last refresh, and a new week
/// brings new weekly rivals. `dayOfWeek` counts from Sunday, 0. Nothing changes on the day of the last refresh, or
/// when that lies ahead.
void RefreshLeaders(Leaders& leaders, LocalTime today, int dayOfWeek, const LeaderRules& rules, RandomStream& random);

}  // namespace tumbrelin
