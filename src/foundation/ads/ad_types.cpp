/*
 * Turns the advert enumerations into texts and finds the event that belongs to a format and a
 * signal. Both work by position: an enumerator's number is the index into a list written out here,
 * so these lists must follow the declaration order in the header.
 */
#include "foundation/ads/ad_types.h"

namespace tumbrelin {
namespace {

// There is no range check, so a new enumerator needs its name in the list too. `AdState::Showing`
// is 3 and picks the fourth name.
std::string_view Pick(auto value, std::initializer_list<std::string_view> names) {
  return names.begin()[static_cast<int>(value)];
}

}  // namespace

std::string_view Name(ConsentType consent) { return Pick(consent, {"Unknown", "Personalized", "NonPersonalized"}); }
std::string_view Name(UserLocation location) { return Pick(location, {"Unknown", "InEEA", "NotInEEA"}); }
std::string_view Name(AdState state) { return Pick(state, {"None", "Loading", "Loaded", "Showing", "Shown", "Wait"}); }
std::string_view Name(AdFormat format) { return Pick(format, {"Banner", "Interstitial", "Reward"}); }
// Also the member names in the settings asset, so a change here changes what is read there.
std::string_view LowerName(AdFormat format) { return Pick(format, {"banner", "interstitial", "reward"}); }

Event<>* AdEvents::FindEvent(AdFormat format, AdSignal signal) {
  // Rows follow `AdSignal`, columns `AdFormat`: `Closed` is 6, so with `Reward` it gives
  // `OnRewardAdClosed`. A row left out at the end would silently be null.
  const PerFormat<Event<>*> bySignal[kAdSignals.size()] = {
      {{&OnBannerAdLoading, &OnInterstitialAdLoading, &OnRewardAdLoading}},
      {{&OnBannerAdLoaded, &OnInterstitialAdLoaded, &OnRewardAdLoaded}},
      {{&OnBannerAdFailedToLoad, &OnInterstitialAdFailedToLoad, &OnRewardAdFailedToLoad}},
      {{nullptr, &OnInterstitialAdShowing, &OnRewardAdShowing}},
      {{&OnBannerAdShown, &OnInterstitialAdShown, &OnRewardAdShown}},
      {{nullptr, &OnInterstitialAdFailedToShown, &OnRewardAdFailedToShown}},
      {{nullptr, &OnInterstitialAdClosed, &OnRewardAdClosed}},
      {{&OnBannerAdHidden, nullptr, nullptr}},
      {{nullptr, nullptr, &OnRewardAdGranted}},
  };
  return bySignal[static_cast<int>(signal)][format];
}

}  // namespace tumbrelin
