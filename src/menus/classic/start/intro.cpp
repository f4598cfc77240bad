/*
 * Leads the start scene from its panels to the menu. OnStart chooses by the two stored flags
 * between the policy panel, the advert question and the intro. CheckConnection runs beside an open
 * panel and may set is_need_check_, which sends Confirm to the advert question first. Confirm and
 * Answer store the choices, tell the advert manager and end in PlayIntro, whose routine CountTo
 * loads the menu.
 */
#include "menus/classic/start/intro.h"

#include <fmt/core.h>

#include "core/save/game_data.h"
#include "core/session/keys.h"
#include "core/session/match.h"
#include "core/startup/intro_manager.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/objects/object.h"
#include "engine/objects/scenes.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "foundation/ads/ad_provider.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/ads/mobile_ads_settings.h"
#include "menus/classic/start/advert_consent.h"

namespace tumbrelin {
namespace {

constexpr float kIntroVolume = 0.8f;

}  // namespace

void Intro::OnCreated() {
  policy_count_ = Prefs::Get(Keys::kPolicyPlayer);
  ccpa_id_ = Prefs::Get(Keys::kCCPAid);
  // The advert manager asks when it knows of no consent. A player who has answered here is not asked twice: the stored
  // answer stands. Until then the answer is given by the buttons.
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) {
    const auto answerIfKnown = [this] {
      if (Prefs::IsSet(Keys::kPolicyPlayer)) TellAdvertManager();
    };
    ads->OnRequestConsent.Subscribe(*this, answerIfKnown);
    ads->OnRequestPrivacy.Subscribe(*this, answerIfKnown);
  }
}

void Intro::OnStart() {
  IntroPanel->SetActive(false);
  PolicyPanel->SetActive(false);
  AdsRequestPanel->SetActive(false);
  LoadingText->SetActive(false);
  if (policy_count_ != 0) {
    // The policy was accepted earlier but no advert answer is stored, so in an asking time zone
    // the question comes up alone. Otherwise the intro starts at once and the connection check is
    // skipped.
    if (ccpa_id_ == 0 && AsksAboutAdverts()) {
      ShowAdvertQuestion();
    } else {
      PlayIntro();
      return;
    }
  } else {
    PolicyPanel->SetActive(true);
  }
  StartRoutine(CheckConnection());
}

void Intro::OnFrame() {
  if (policy_count_ != 0 || !PolicyPanel->IsActive()) return;
  const float age = AgeSlider->Value();
  ConfirmButton->Interactable = age > 0;
  if (age <= 0) {
    AgeText->Set("-");
  } else {
    player_age_ = static_cast<int>(age);
    AgeText->Set(fmt::format("{:g}", age));
  }
}

Routine Intro::CheckConnection() {
  const std::string& page = MobileAdsSettings::Instance().connectionCheckUrl;
  AdProvider* provider = Services::Find<AdProvider>();
  // Without a provider, a ready-made failed reply takes the same path as a failed request, so the
  // code below needs no case of its own.
  const Pending<WebReply> check =
      provider ? provider->Web().Get(page, std::chrono::seconds(MobileAdsSettings::Instance().internetCheckTimeOut))
               : Answered(WebReply{.error = "No provider"});
  while (!check->IsGiven()) co_await NextFrame();
  if (!check->Value().Ok()) {
    Log::Info("No internet connection");
    co_return;
  }
  // Until a good reply has come the flag is false, and Confirm goes straight to the intro.
  if (ccpa_id_ == 0 && AsksAboutAdverts()) is_need_check_ = true;
}

void Intro::Confirm() {
  // Remembered because AcceptPolicy may run later, from Answer, and stores the age only if it was
  // asked for in this run.
  age_asked_ = true;
  if (is_need_check_) {
    PolicyPanel->SetActive(false);
    ShowAdvertQuestion();
    return;
  }
  IntroManager::PlaySound("button-next");
  // Stores the age that TellAdvertManager reads back on the next line.
  AcceptPolicy();
  TellAdvertManager();
  PlayIntro();
}

void Intro::ShowAdvertQuestion() {
  LoadingText->SetActive(false);
  AdsRequestPanel->SetActive(true);
}

void Intro::Answer(bool refused) {
  // Once the intro has begun, a further press must not overwrite the stored answer.
  if (counting_) return;
  Prefs::Set(Keys::kCCPAid, 1);
  Prefs::Set(Keys::kAdsRequest, refused ? 1 : 0);
  PolicyPanel->SetActive(false);
  AdsRequestPanel->SetActive(false);
  IntroManager::PlaySound(refused ? "button-prev" : "button-next");
  AcceptPolicy();
  // Without this the answer would only be kept for the settings panel, and adverts would stay personalised.
  TellAdvertManager();
  PlayIntro();
}

void Intro::AcceptPolicy() {
  // A later launch asks only about adverts: the age given the first time stands.
  if (age_asked_) Prefs::Set(Keys::kPlayerAge, player_age_);
  Prefs::Set(Keys::kPolicyPlayer, 1);
  policy_count_ = 1;
  PolicyPanel->SetActive(false);
}

void Intro::PlayIntro() {
  // The exchange returns the old value: the first call gets false and goes on, later ones get true
  // and stop, so one CountTo runs and the menu loads once.
  if (std::exchange(counting_, true)) return;
  IntroPanel->SetActive(true);
  IntroAnim->Play();
  FlagAnim->Play();
  LoadingText->SetActive(true);
  IntroManager::PlaySound("intro", kIntroVolume);
  StartRoutine(CountTo());
}

Routine Intro::CountTo() {
  // The delay is a minimum. With 4 s, a save ready after 1 s opens the menu at 4 s, and one ready
  // after 6 s opens it at about 6 s.
  co_await Wait(IntroDelay);
  while (!GameData::Instance() || !GameData::Instance()->Initialized()) co_await NextFrame();
  Scenes::Load(kMenuScene);
}

}  // namespace tumbrelin
