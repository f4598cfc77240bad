/*
 * Gives advert tests a whole run whose networks and web pages are fakes, and collects in `heard`
 * the names of the events that fire. `Relaunch` stands for quitting and starting again: the data
 * folder stays, while the runtime, provider and settings are made anew. Signals and answers take
 * effect over the following frames, which is why the helpers end in `Settle`.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/runtime.h"
#include "foundation/ads/fake_ad_provider.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/service_objects.h"
#include "support/temp_folder.h"

namespace tumbrelin {

/// A run with the advert manager over fake networks. Change `Settings()` and then call `Start`.
class AdsTest : public testing::Test {
 protected:
  AdsTest() { Relaunch(); }

  void Relaunch() {
    // The old run ends before `heard` is cleared and its provider replaced, as its adverts refer
    // to that provider's `calls`.
    runtime.reset();
    runtime.emplace(RuntimeOptions{.dataFolder = data.Path()});
    heard.clear();
    provider = std::make_shared<FakeAdProvider>();
    // A page that is present, even empty, counts as a connection.
    provider->web.Pages = {{"check", ""}};
    Services::Provide<AdProvider>(provider);
    Settings() = MobileAdsSettings::Parse(R"({
      "adsEnabled": true, "consentSetting": "RequireOnlyInEEA", "connectionCheckUrl": "check", "locationUrl": "where",
      "networkIds": {"banner": "None", "interstitial": "AdMob", "reward": "AdMob"},
      "adMobConfig": {"unitIds": {"banner": "b", "interstitial": " i ", "reward": "r\n"}},
      "engineAdsConfig": {"placements": {"banner": "B", "interstitial": "I", "reward": "R"}}})");
  }

  void Start() {
    AddServiceObjects(Scene::Current());
    Ads().OnRequestConsent.Subscribe(Noting("consent"));
    Ads().OnRequestPrivacy.Subscribe(Noting("privacy"));
    Ads().OnRequestEscape.Subscribe(Noting("escape"));
    Ads().OnInitialized.Subscribe(Noting("initialized"));
    Settle();
  }
  /// Starts and answers the question, and forgets what was heard.
  void StartServing(int age = 30, ConsentType consent = ConsentType::Personalized) {
    Start();
    Ads().SetAgeWithConsent(age, consent);
    Settle();
    heard.clear();
  }
  void Settle() { runtime->RunFor(0.1f); }

  Callback<> Noting(std::string what) {
    return {listener, [this, what] { heard.push_back(what); }};
  }
  void AdMobSays(AdFormat format, AdSignal signal) {
    provider->adMob.Signal(format, signal);
    Settle();
  }
  static Calls Take(Calls& calls) { return std::exchange(calls, {}); }

  static MobileAdsSettings& Settings() { return MobileAdsSettings::Instance(); }
  static MobileAdsManager& Ads() { return *MobileAdsManager::Instance(); }

  // Members go in reverse order, so the runtime ends first, while the provider, `heard`,
  // `listener` and the folder still exist.
  TempFolder data;
  Referable listener;
  Calls heard;
  std::shared_ptr<FakeAdProvider> provider;
  std::optional<Runtime> runtime;
};

}  // namespace tumbrelin
