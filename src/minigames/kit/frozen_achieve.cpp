#include "minigames/kit/frozen_achieve.h"

#include "core/session/achievement_gate.h"

namespace tumbrelin {

void FrozenAchieve::OnStart() {
  if (!Achievements::IsOpenToSolo(kAchievement)) return;
  MapCount = Prefs::Get(Keys::kFrozenMapCount);
  if (Prefs::IsSet(MapKey)) return;
  if (++MapCount >= NeedCount) {
    Achievements::UnlockSolo(kAchievement);
    return;
  }
  Prefs::Set(MapKey, 1);
  Prefs::Set(Keys::kFrozenMapCount, MapCount);
}

void MarkFrozenMap(Scene& scene, std::string_view sceneName) {
  scene.Add("FrozenAchieve").Add<FrozenAchieve>().MapKey = Keys::FrozenMap(sceneName);
}

}  // namespace tumbrelin
