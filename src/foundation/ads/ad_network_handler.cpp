#include "foundation/ads/ad_network_handler.h"

#include <fmt/core.h>

#include "foundation/tools/tools_manager.h"

namespace tumbrelin {
namespace {

/// How a signal is logged, and the state that it leads to.
struct Outcome {
  std::string_view words;
  AdState state;
};

Outcome OutcomeOf(AdFormat format, AdSignal signal, AdState before) {
  const bool reward = format == AdFormat::Reward;
  switch (signal) {
    case AdSignal::Loading:
      return {"loading", AdState::Loading};
    case AdSignal::Loaded:
      return {"loaded", AdState::Loaded};
    case AdSignal::FailedToLoad:
      return {"failed to load", AdState::None};
    case AdSignal::Showing:
      return {"showing", AdState::Showing};
    case AdSignal::Shown:
      return {"shown", AdState::Shown};
    case AdSignal::FailedToShown:
      return {reward ? "failed to shoown" : "failed to shown", AdState::None};
    default:
      // The next rewarded advert may have loaded before the close of the last is reported.
      return {"closed", reward && !IsOnScreen(before) ? before : AdState::None};
  }
}

}  // namespace

void AdNetworkHandler::Initialize() {
  if (!is_initialized_) DoInitialize();
}

bool AdNetworkHandler::LoadAd(AdFormat format) {
  const bool banner = format == AdFormat::Banner;
  if (!Can(banner ? "show banner" : fmt::format("pre-load {} ad", LowerName(format)), format)) return false;
  if (!banner && State(format) != AdState::None) {
    Log(fmt::format("{} ad will not be pre-loaded because the AdState is not None, AdState: {}", Name(format),
                    Name(State(format))));
    return false;
  }
  DoLoadAd(format);
  return true;
}

bool AdNetworkHandler::ShowAd(AdFormat format) {
  Log(fmt::format("Showing {} ad", LowerName(format)));
  if (format != AdFormat::Banner) return ShowFullScreenAd(format);
  if (!Can("show banner", format)) return false;
  DoShowAd(format);
  return true;
}

bool AdNetworkHandler::ShowFullScreenAd(AdFormat format) {
  if (!Can(fmt::format("show {} ad", LowerName(format)), format)) return false;
  const auto refuse = [&](std::string_view why) {
    Log(fmt::format("{} ad {}", Name(format), why));
    return false;
  };
  const AdFormat other = format == AdFormat::Reward ? AdFormat::Interstitial : AdFormat::Reward;
  if (IsOnScreen(State(other)))
    return refuse(fmt::format("will not show because the {} ad is showing", LowerName(other)));

  const std::string notLoaded =
      fmt::format("will not show because there is no loaded {} ad to show", LowerName(format));
  switch (State(format)) {
    case AdState::Loaded:
      DoShowAd(format);
      return true;
    case AdState::None:
      refuse(notLoaded + ", loading one now");
      DoLoadAd(format);
      return false;
    case AdState::Loading:
      return refuse(fmt::format("{}, the {} ad is currently being loaded", notLoaded, LowerName(format)));
    case AdState::Showing:
      return refuse("is about to show");
    case AdState::Shown:
      return refuse("is already showing");
    default:
      return refuse("will not show because the AdState is set to Wait");
  }
}

void AdNetworkHandler::HideBannerAd() {
  Log("Hiding banner ad");
  if (Can("show/hide banner", AdFormat::Banner)) DoHideBannerAd();
}

void AdNetworkHandler::SetConsentStatus(ConsentType consent) {
  if (std::exchange(consent_status_, consent) != consent && is_initialized_) ConsentStatusUpdated();
}

void AdNetworkHandler::SetAge(int age) {
  if (std::exchange(age_, age) != age && is_initialized_) AgeUpdated();
}

void AdNetworkHandler::Notify(AdFormat format, AdSignal signal, std::string_view error) {
  const Outcome outcome = OutcomeOf(format, signal, State(format));
  const std::string line =
      fmt::format("{} Ad {}{}{}", Name(format), outcome.words, error.empty() ? "" : ", error: ", error);
  IsFailure(signal) ? LogError(line) : Log(line);
  states_[format] = outcome.state;
  (*FindEvent(format, signal))();
}

void AdNetworkHandler::NotifyBannerAdHidden(AdState state) {
  Log("Banner Ad hidden");
  states_[AdFormat::Banner] = state;
  OnBannerAdHidden();
}

void AdNetworkHandler::NotifyRewardAdGranted(std::string_view rewardId, double rewardAmount) {
  Log(fmt::format("Reward Ad reward granted, rewardId: {}, rewardAmount: {}", rewardId, rewardAmount));
  OnRewardAdGranted();
}

void AdNetworkHandler::PreLoadAd(AdFormat format) {
  if (preLoadAds[format]) LoadAd(format);
}

void AdNetworkHandler::Log(std::string_view message) const { ToolsManager::Log(LogTag(), message); }

void AdNetworkHandler::LogError(std::string_view message) const { ToolsManager::LogError(LogTag(), message); }

bool AdNetworkHandler::Can(std::string_view action, AdFormat format) const {
  if (!is_initialized_) {
    LogError(fmt::format("Cannot {}, network handler has not been initialized", action));
  } else if (!adsEnabled[format]) {
    LogError(fmt::format("Cannot {}, {} ads have not been selected for this ad network", action, LowerName(format)));
  }
  return is_initialized_ && adsEnabled[format];
}

}  // namespace tumbrelin
