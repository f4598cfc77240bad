#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/clock.h"
#include "foundation/ads/ad_types.h"
#include "foundation/tools/singleton_component.h"

namespace tumbrelin {

class AdNetworkHandler;

/// The game's one entry point to adverts and advert consent. `Instance` is null until the start scene has made it.
class MobileAdsManager : public SingletonComponent<MobileAdsManager>, public AdEvents {
 public:
  static constexpr std::string_view LogTag = "MobileAdsManager";

  // After its start the manager raises one of these three, so subscribe by `OnCreated`. The first two are answered
  // with `SetAgeWithConsent`, upon which the third follows.
  Event<> OnRequestConsent;
  Event<> OnRequestPrivacy;
  /// There is nothing (more) to ask: consent is known, adverts are off, or there is no connection.
  Event<> OnRequestEscape;
  Event<> OnInitialized;
  Event<ConsentType> OnChangedUserConsent;

  // Kept across runs. The two setters below also write them and tell the networks.
  ConsentType ConsentStatus = ConsentType::Unknown;
  int Age = 0;
  bool InEEA = false;

  MobileAdsManager();
  ~MobileAdsManager() override;

  void SetAgeWithConsent(int age, ConsentType consent);
  void SetConsentStatus(ConsentType consent);
  /// For a run in which nobody can be asked: stands in for an unknown consent, and is not stored.
  void AssumeConsent(ConsentType consent);
  bool UserConsentRequired() const;

  bool IsInitialized() const { return is_ads_initialized_; }
  bool AreAdsEnabled() const;
  bool AreAdsEnabled(AdFormat format) const;
  bool UseAgeLimit() const;

  /// From the moment an interstitial or rewarded advert is accepted until it closes or fails. Cheap enough for every
  /// frame, and false without a manager.
  static bool IsAdvertOnScreen();

  /// Offer a bonus only while `RewardAdState` is `Loaded`, and refresh the offer on `OnRewardAdLoaded`.
  AdState RewardAdState() const { return State(AdFormat::Reward); }
  AdState InterstitialAdState() const { return State(AdFormat::Interstitial); }
  AdState BannerAdState() const { return State(AdFormat::Banner); }

  /// False if no advert will show; the callbacks are then never called. An advert that was accepted can still fail to
  /// show, which raises its event and calls nothing back.
  bool ShowInterstitialAd(Callback<> onFinished = {});
  /// The grant may come before or after the close.
  bool ShowRewardAd(Callback<> onClosed = {}, Callback<> onGranted = {});

  void LoadAd(AdFormat format);
  void ShowBannerAd();
  void HideBannerAd();
  float GetBannerHeightInPixels() const;
  BannerPosition GetBannerPosition() const;

  /// The handler of the network selected for a format, or null.
  AdNetworkHandler* Handler(AdFormat format) const { return selected_[format]; }

 private:
  struct Network {
    std::string id;
    std::unique_ptr<AdNetworkHandler> handler;
  };

  void OnInitialize() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroyed() override;

  Routine BeginAdsInitialization();
  Routine CheckIsInEEA();
  void InitializeAds();
  void CreateAdNetworkHandlers();
  AdNetworkHandler& CreateAdNetworkHandler(const std::string& id);
  std::unique_ptr<AdNetworkHandler> CreateCustomMediationHandler();

  AdState State(AdFormat format) const;
  AdNetworkHandler* HandlerForRequest(AdFormat format) const;
  void Forward(AdFormat format, AdSignal signal);
  void ScheduleRetry(AdFormat format);

  void Save() const;
  void LoadSave();

  bool is_ads_initialized_ = false;
  bool consent_assumed_ = false;
  UserLocation user_location_ = UserLocation::Unknown;
  std::optional<UtcTime> interstitial_shown_time_;
  std::vector<Network> network_handlers_;
  PerFormat<AdNetworkHandler*> selected_;
  PerFormat<Timer> retries_;
  Callback<> on_interstitial_ad_closed_;
  Callback<> on_reward_ad_closed_;
  Callback<> on_reward_granted_;
};

}  // namespace tumbrelin
