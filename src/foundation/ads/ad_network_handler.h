#pragma once

#include <string>

#include "foundation/ads/ad_types.h"

namespace tumbrelin {

/// The base of an advert network: a load-and-show state for each format, the rules that refuse a request, and the
/// events. Main thread only.
class AdNetworkHandler : public Referable, public AdEvents {
 public:
  /// The formats that it serves.
  PerFormat<bool> adsEnabled;
  /// Whether it loads a format by itself, once initialised and after each close.
  PerFormat<bool> preLoadAds{{true, true, true}};

  /// `IsInitialized` follows when the network has answered.
  void Initialize();
  bool IsInitialized() const { return is_initialized_; }
  AdState State(AdFormat format) const { return states_[format]; }

  // True if the network was asked. Showing what is not loaded is refused, and starts a load.
  bool LoadAd(AdFormat format);
  bool ShowAd(AdFormat format);
  void HideBannerAd();

  void SetConsentStatus(ConsentType consent);
  void SetAge(int age);

  bool ShowsBannerOnStart() const { return show_banner_on_start_; }
  float GetBannerHeightInPixels() { return is_initialized_ ? DoGetBannerHeightInPixels() : 0; }
  virtual BannerPosition GetBannerPosition() const = 0;

 protected:
  virtual std::string_view LogTag() const = 0;
  virtual void DoInitialize() = 0;
  virtual void DoLoadAd(AdFormat format) = 0;
  virtual void DoShowAd(AdFormat format) = 0;
  virtual void DoHideBannerAd() = 0;
  virtual void ConsentStatusUpdated() {}
  virtual void AgeUpdated() {}
  virtual float DoGetBannerHeightInPixels() = 0;

  /// Logs, moves the format to the state that follows, and then raises the event.
  void Notify(AdFormat format, AdSignal signal, std::string_view error = {});
  /// Takes the banner's next state, as one network keeps a hidden banner and another drops it.
  void NotifyBannerAdHidden(AdState state);
  void NotifyRewardAdGranted(std::string_view rewardId, double rewardAmount);
  void PreLoadAd(AdFormat format);

  void Log(std::string_view message) const;
  void LogError(std::string_view message) const;

  bool is_initialized_ = false;
  bool show_banner_on_start_ = false;
  ConsentType consent_status_ = ConsentType::Unknown;
  int age_ = 0;

 private:
  /// Whether it is initialised and serves the format. If not, logs that it cannot do `action`.
  bool Can(std::string_view action, AdFormat format) const;
  bool ShowFullScreenAd(AdFormat format);

  PerFormat<AdState> states_;
};

}  // namespace tumbrelin
