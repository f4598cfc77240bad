#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "foundation/ads/mobile_ads_settings.h"

namespace tumbrelin {

/// What `AdMobNetworkHandler` needs of its network. The callbacks may come on any thread.
class AdMobSdk {
 public:
  struct RequestConfiguration {
    std::vector<std::string> testDevices;
    bool childDirected = false;
    MaxAdContentRating maxContentRating = MaxAdContentRating::Unspecified;
    std::optional<bool> underAgeOfConsent;
  };
  using RequestExtras = std::map<std::string, std::string>;

  struct Listener {
    /// With `Loaded`, `Shown` or `Closed`, or with `FailedToLoad` or `FailedToShown` and what went wrong.
    std::function<void(AdSignal signal, std::string error)> onSignal;
    std::function<void(std::string type, double amount)> onReward;
  };

  /// One advert, which goes with this object.
  class Advert {
   public:
    virtual ~Advert() = default;
    virtual void Load(const RequestExtras& extras) = 0;
    virtual void Show() = 0;
    // For banners.
    virtual void Hide() {}
    virtual float HeightInPixels() const { return 0; }
  };

  virtual ~AdMobSdk() = default;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void Configure(const RequestConfiguration& configuration) = 0;
  virtual std::unique_ptr<Advert> CreateBanner(const std::string& unitId, AdMobConfig::BannerSize size,
                                               BannerPosition position, Listener listener) = 0;
  virtual std::unique_ptr<Advert> CreateFullScreen(AdFormat format, const std::string& unitId, Listener listener) = 0;
};

}  // namespace tumbrelin
