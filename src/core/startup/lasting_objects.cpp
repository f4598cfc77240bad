#include "core/startup/lasting_objects.h"

#include "core/save/cannot_save_notice.h"
#include "core/save/game_data.h"
#include "core/settings/volumes.h"
#include "core/widgets/focus_ring.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/service_objects.h"

namespace tumbrelin {

void AddLastingObjects(Scene& scene) {
  AddServiceObjects(scene);
  if (!GameData::Instance()) scene.Add("GameData").With<GameData>();
  if (!FocusRing::Instance()) scene.Add("FocusRing").With<FocusRing>();
  AddCannotSaveNotice(scene);
}

void StartWithoutIntro(Scene& scene) {
  scene.Build([&] { AddLastingObjects(scene); });
  Volumes::ApplyStored();
  // Nobody was asked, so this is the cautious answer and is not stored: the start scene will still ask.
  MobileAdsManager::Instance()->AssumeConsent(ConsentType::NonPersonalized);
  GameData::Instance()->LoadAtOnce();
}

}  // namespace tumbrelin
