/*
 * Counts the priced items a player owns per kind, unlocks an achievement once a kind is complete,
 * and stores the count. The constructor takes the priced keys from the catalogue, and each check
 * then rereads ownership from the preferences into the matching `ClosedKeys` list.
 */
#include "economy/achievements/check_for_achieves.h"

#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "economy/customization/customize_data.h"

namespace tumbrelin {
namespace {

std::vector<IntKey> PricedKeys(CustomizeType type) {
  std::vector<IntKey> keys;
  for (const CustomInfo& info : CustomizeData::Instance().Infos(type)) {
    if (info.cost > 0) keys.push_back({info.id});
  }
  return keys;
}

/// Finds the owned keys, unlocks `achievement` when that is all of them, and stores how many there are plus `free`.
void Check(const std::vector<IntKey>& keys, std::vector<IntKey>& owned, int achievement, const IntKey& count,
           int free) {
  owned.clear();
  for (const IntKey& key : keys) {
    if (Prefs::Get(key) == 1) owned.push_back(key);
  }
  // Without the test for empty, a kind with no priced items would count as complete, as 0 equals
  // 0. A complete kind asks again on every check; the manager refuses repeats.
  if (!keys.empty() && owned.size() == keys.size()) Achievements::Unlock(achievement);
  Prefs::Set(count, static_cast<int>(owned.size()) + free);
}

}  // namespace

CheckForAchieves::CheckForAchieves() {
  ColorKeys = PricedKeys(CustomizeType::Color);
  HatKeys = PricedKeys(CustomizeType::Hat);
  EffectKeys = PricedKeys(CustomizeType::Effect);
}

void CheckForAchieves::CheckColor() {
  // Free colours are added to the stored count but do not matter for the unlock. With 12 colours,
  // 9 of them priced, 4 owned ones store 4 + 3 = 7.
  const int free = static_cast<int>(CustomizeData::Instance().Infos(CustomizeType::Color).size() - ColorKeys.size());
  Check(ColorKeys, ColorClosedKeys, kAllColors, Keys::kColorAchieve, free);
}

void CheckForAchieves::CheckHats() { Check(HatKeys, HatClosedKeys, kAllHats, Keys::kHatsAchieve, 0); }

void CheckForAchieves::CheckEffects() { Check(EffectKeys, EffectClosedKeys, kAllEffects, Keys::kEffectsAchieve, 0); }

}  // namespace tumbrelin
