/*
 * Reads the advert settings from JSON. `Parse` converts the whole tree through the conversions
 * defined above it, each struct relying on those of its members, and then trims the unit ids.
 * Members missing from the asset keep the defaults of the header.
 */
#include "foundation/ads/mobile_ads_settings.h"

#include "engine/base/json.h"

namespace tumbrelin {

/// As an object with the members "banner", "interstitial" and "reward".
template <class T>
void from_json(const Json& json, PerFormat<T>& values) {
  // A missing format gets an empty value, whatever the field held before.
  for (AdFormat format : kAdFormats) values[format] = json.value(std::string(LowerName(format)), T());
}

template <class T>
void to_json(Json& json, const PerFormat<T>& values) {
  for (AdFormat format : kAdFormats) json[std::string(LowerName(format))] = values[format];
}

// A name not listed here is read as the first pair, so a misspelt setting asks everybody for
// consent. Keep `RequireAll` first, although the enumeration begins with `NotRequired`.
NLOHMANN_JSON_SERIALIZE_ENUM(ConsentSetting, {{ConsentSetting::RequireAll, "RequireAll"},
                                              {ConsentSetting::RequireOnlyInEEA, "RequireOnlyInEEA"},
                                              {ConsentSetting::NotRequired, "NotRequired"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdMobConfig, unitIds, showBannerOnStart, deviceTestIds, bannerSize,
                                                bannerPosition)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EngineAdsConfig, gameId, placements, showBannerOnAppStart,
                                                bannerPosition, bannerHeight, enableTestAds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(YandexAdsConfig, unitIds, adPosition)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MediationConfig, selectedNetworks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MobileAdsSettings, adsEnabled, consentSetting, useAgeLimit, ageLimit,
                                                tagForChild, maxAdContentRating, retryLoadIfFailed, retryWaitTime,
                                                interstitialDelay, interstitialDelayTime, connectionCheckUrl,
                                                locationUrl, internetCheckTimeOut, networkIds, adMobConfig,
                                                engineAdsConfig, yandexAdsConfig, customMediationConfig)

namespace {

void Trim(PerFormat<std::string>& ids) {
  constexpr const char* kWhiteSpace = " \t\r\n";
  for (std::string& id : ids.values) {
    // For " a1\n" the last character to keep is at 2, so all from 3 goes, then the one blank in
    // front. With nothing but blanks, `npos + 1` wraps to 0 and the text is emptied.
    id.erase(id.find_last_not_of(kWhiteSpace) + 1);
    id.erase(0, id.find_first_not_of(kWhiteSpace));
  }
}

}  // namespace

MobileAdsSettings MobileAdsSettings::Parse(std::string_view json) {
  // Malformed JSON or a member of the wrong type throws, and the caller has to deal with it.
  auto settings = Json::parse(json).get<MobileAdsSettings>();
  Trim(settings.adMobConfig.unitIds);
  Trim(settings.yandexAdsConfig.unitIds);
  return settings;
}

}  // namespace tumbrelin
