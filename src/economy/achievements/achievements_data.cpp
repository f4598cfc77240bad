/*
 * Loads the achievement catalogue from JSON once, on construction, and answers questions about it.
 * An entry holds only fixed data; its state and counter are read from the preferences on every
 * call, so results are never stale.
 */
#include "economy/achievements/achievements_data.h"

#include "engine/base/json.h"
#include "engine/prefs/prefs.h"

namespace tumbrelin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AchievementInfo, name, label, description, key, icon, money, cup)

AchievementState AchievementInfo::State() const {
  const int stored = Prefs::Get(IntKey{name});
  // Any stored number other than 0 and 1 counts as collected, so an odd value can never pay a
  // reward.
  return stored == 0 || stored == 1 ? static_cast<AchievementState>(stored) : AchievementState::Collected;
}

float AchievementInfo::Progress() const {
  if (State() != AchievementState::Locked) return 1;
  // A counter of 3 with a target of 10 gives 0.3. A target of 0 is taken as 1, which avoids
  // dividing by zero.
  return key.empty() ? 0 : static_cast<float>(Prefs::Get(IntKey{key})) / std::max(cup, 1);
}

AchievementsData::AchievementsData() {
  for (const Json& entry : ReadJsonAsset("data/achievements.json")) achievement_infos_.push_back(entry);
}

const AchievementInfo* AchievementsData::Find(std::string_view name) const {
  const auto found = std::ranges::find(achievement_infos_, name, &AchievementInfo::name);
  return found == achievement_infos_.end() ? nullptr : &*found;
}

int AchievementsData::Count(AchievementState state) const {
  return static_cast<int>(std::ranges::count(achievement_infos_, state, &AchievementInfo::State));
}

}  // namespace tumbrelin
