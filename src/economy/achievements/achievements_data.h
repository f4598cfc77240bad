#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/script_object_singleton.h"

namespace tumbrelin {

/// As its key stores it. It only ever rises.
enum class AchievementState { Locked, Unlocked, Collected };

/// One achievement of the catalogue.
struct AchievementInfo {
  std::string name;         ///< The key of its state, "Achive1" to "Achive45".
  std::string label;        ///< A term.
  std::string description;  ///< A term.
  std::string key;          ///< The key of its counter; empty if it has none.
  std::string icon;
  int money = 0;  ///< The coins it pays when it is collected.
  int cup = 1;    ///< The counter's target.

  AchievementState State() const;
  /// From 0 to 1, or more while a locked one's counter is past the target.
  float Progress() const;
};

/// The catalogue of achievements.
class AchievementsData : public ScriptObjectSingleton<AchievementsData> {
 public:
  AchievementsData();

  const std::vector<AchievementInfo>& AchievementInfos() const { return achievement_infos_; }
  /// Null if none has that name.
  const AchievementInfo* Find(std::string_view name) const;
  int Count(AchievementState state) const;

 private:
  std::vector<AchievementInfo> achievement_infos_;
};

}  // namespace tumbrelin
