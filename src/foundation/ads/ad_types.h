#pragma once

#include <array>
#include <string_view>

#include "engine/objects/event.h"

namespace tumbrelin {

enum class ConsentType { Unknown, Personalized, NonPersonalized };
enum class UserLocation { Unknown, InEEA, NotInEEA };
enum class AdState { None, Loading, Loaded, Showing, Shown, Wait };
enum class BannerPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

enum class AdFormat { Banner, Interstitial, Reward };
inline constexpr std::array kAdFormats{AdFormat::Banner, AdFormat::Interstitial, AdFormat::Reward};

/// What can happen to an advert.
enum class AdSignal { Loading, Loaded, FailedToLoad, Showing, Shown, FailedToShown, Closed, Hidden, Granted };
inline constexpr std::array kAdSignals{AdSignal::Loading, AdSignal::Loaded, AdSignal::FailedToLoad,
                                       AdSignal::Showing, AdSignal::Shown,  AdSignal::FailedToShown,
                                       AdSignal::Closed,  AdSignal::Hidden, AdSignal::Granted};

std::string_view Name(ConsentType consent);
std::string_view Name(UserLocation location);
std::string_view Name(AdState state);
/// "Banner", "Interstitial" or "Reward", and the same for the middle of a sentence.
std::string_view Name(AdFormat format);
std::string_view LowerName(AdFormat format);

constexpr bool IsOnScreen(AdState state) { return state == AdState::Showing || state == AdState::Shown; }
constexpr bool IsFailure(AdSignal signal) {
  return signal == AdSignal::FailedToLoad || signal == AdSignal::FailedToShown;
}

/// One value for each advert format.
template <class T>
struct PerFormat {
  std::array<T, kAdFormats.size()> values{};

  T& operator[](AdFormat format) { return values[static_cast<int>(format)]; }
  const T& operator[](AdFormat format) const { return values[static_cast<int>(format)]; }
};

/// The events of the three formats, as a network raises them and the manager passes them on.
struct AdEvents {
  Event<> OnBannerAdLoading, OnBannerAdLoaded, OnBannerAdFailedToLoad, OnBannerAdShown, OnBannerAdHidden;
  Event<> OnInterstitialAdLoading, OnInterstitialAdLoaded, OnInterstitialAdFailedToLoad, OnInterstitialAdShowing,
      OnInterstitialAdShown, OnInterstitialAdFailedToShown, OnInterstitialAdClosed;
  Event<> OnRewardAdLoading, OnRewardAdLoaded, OnRewardAdFailedToLoad, OnRewardAdShowing, OnRewardAdShown,
      OnRewardAdFailedToShown, OnRewardAdClosed, OnRewardAdGranted;

  /// Null where the format has no such event.
  Event<>* FindEvent(AdFormat format, AdSignal signal);
};

}  // namespace tumbrelin
