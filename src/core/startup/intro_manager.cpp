#include "core/startup/intro_manager.h"

#include "core/save/game_data.h"
#include "core/session/match.h"
#include "core/settings/volumes.h"
#include "engine/objects/scenes.h"
#include "engine/time/time.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/social/mobile_social_platform.h"
#include "foundation/ui/screens/popup_manager.h"

namespace tumbrelin {
namespace {

constexpr float kIntroVolume = 0.8f;
constexpr float kCloudPatience = 2;  // seconds

}  // namespace

void IntroManager::PlaySound(std::string_view clip, float volume) {
  if (clip == "intro" || clip == "button-next" || clip == "button-prev") {
    tumbrelin::PlaySound("ui/" + std::string(clip), volume);
  }
}

void IntroManager::OnCreated() {
  Singleton::OnCreated();
  LoadingText->SetActive(false);
  MobileAdsManager& ads = *MobileAdsManager::Instance();
  ads.OnRequestConsent.Subscribe(*this, [this] { Ask(true); });
  ads.OnRequestPrivacy.Subscribe(*this, [this] { Ask(false); });
  ads.OnRequestEscape.Subscribe(*this, [this] { SetWaitPolicy(false); });
  // Back here a second time, the manager has long had its say.
  wait_policy_ = !ads.IsInitialized();
}

void IntroManager::OnStart() {
  Volumes::ApplyStored();
  StartRoutine(Loader());
}

Routine IntroManager::Loader() {
  while (wait_policy_) co_await NextFrame();
  Animation->Play();
  LoadingText->SetActive(true);
  PlaySound("intro", kIntroVolume);
  co_await Wait(StartDelay);

  // A restore overwrites whatever the player has done in the menu by then. So the file is always waited for, and the
  // cloud unless it is slow.
  while (!GameData::Instance()->IsFileRead()) co_await NextFrame();
  const double giveUp = Time::Now() + kCloudPatience;
  while (MobileSocialPlatform::CloudSaveAvailable() && !GameData::Instance()->Initialized() && Time::Now() < giveUp) {
    co_await NextFrame();
  }
  // A question that came meanwhile would go with this scene, and leave the menu paused.
  while (wait_policy_) co_await NextFrame();
  Scenes::Load(kMenuScene);
}

void IntroManager::Ask(bool consent) {
  SetWaitPolicy(true);
  PopupManager::Instance()->Show("policy", {consent}, {*this, &IntroManager::OnPolicyClosed});
}

void IntroManager::OnPolicyClosed(bool /*cancelled*/, const ScreenData& answer) {
  const std::optional<int> age = answer.Get<int>(0);
  const std::optional<bool> personalized = answer.Get<bool>(1);
  if (!age || !personalized) return;
  MobileAdsManager::Instance()->SetAgeWithConsent(
      *age, *personalized ? ConsentType::Personalized : ConsentType::NonPersonalized);
  SetWaitPolicy(false);
}

void IntroManager::SetWaitPolicy(bool wait) {
  wait_policy_ = wait;
  Time::SetScale(wait ? 0 : 1);
}

}  // namespace tumbrelin
