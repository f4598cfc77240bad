#pragma once

#include <string>
#include <vector>

#include "foundation/ads/ad_types.h"
#include "foundation/tools/singleton_scriptable_object.h"

namespace tumbrelin {

enum class ConsentSetting { NotRequired, RequireOnlyInEEA, RequireAll };
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };

struct AdMobConfig {
  enum class BannerSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };

  PerFormat<std::string> unitIds;  ///< Trimmed.
  bool showBannerOnStart = false;
  std::vector<std::string> deviceTestIds;
  BannerSize bannerSize = BannerSize::Banner;
  BannerPosition bannerPosition = BannerPosition::Top;
};

struct EngineAdsConfig {
  std::string gameId;
  PerFormat<std::string> placements;
  bool showBannerOnAppStart = false;
  BannerPosition bannerPosition = BannerPosition::Top;
  float bannerHeight = 50;  // pixels at 160 dots per inch
  bool enableTestAds = false;
};

struct YandexAdsConfig {
  enum class AdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
  };

  PerFormat<std::string> unitIds;  ///< Trimmed.
  AdPosition adPosition = AdPosition::TopLeft;
};

struct MediationConfig {
  PerFormat<std::vector<std::string>> selectedNetworks;  ///< In the order in which they are tried.
};

/// Whether adverts run, when consent is asked, and which network serves each format. The asset holds this platform's
/// values only. It gives the consent setting by name and the other enumerations by number.
struct MobileAdsSettings : SingletonScriptableObject<MobileAdsSettings> {
  static constexpr std::string_view Name = "MobileAdsSettings";
  static MobileAdsSettings Parse(std::string_view json);

  static constexpr const char* DisabledNetworkId = "None";
  static constexpr const char* AdMobNetworkId = "AdMob";
  static constexpr const char* EngineAdsNetworkId = "EngineAds";
  static constexpr const char* YandexAdsNetworkId = "YandexAds";
  static constexpr const char* CustomMediationId = "Mediation";

  bool adsEnabled = false;
  ConsentSetting consentSetting = ConsentSetting::NotRequired;
  bool useAgeLimit = false;
  int ageLimit = 13;  // years
  bool tagForChild = false;
  MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;

  bool retryLoadIfFailed = true;
  float retryWaitTime = 3;  // seconds
  bool interstitialDelay = true;
  float interstitialDelayTime = 60;  // seconds

  std::string connectionCheckUrl;
  std::string locationUrl;
  int internetCheckTimeOut = 5;  // seconds

  PerFormat<std::string> networkIds;
  AdMobConfig adMobConfig;
  EngineAdsConfig engineAdsConfig;
  YandexAdsConfig yandexAdsConfig;
  MediationConfig customMediationConfig;
};

}  // namespace tumbrelin
