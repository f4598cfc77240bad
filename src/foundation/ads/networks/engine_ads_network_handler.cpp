/*
 * Turns the base class's requests into SDK calls by placement, and the SDK's answers into `Report`
 * signals. Each callback given to the SDK is wrapped in `OnMainThread`, since it may come on
 * another thread. Serving starts in `OnInitializationDone`, after consent, age and child metadata
 * have been sent; after a failed initialisation it does not start.
 */
#include "foundation/ads/networks/engine_ads_network_handler.h"

#include <cmath>

#include <fmt/core.h>

#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/ads/mobile_ads_settings.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kDisplayName = "Engine Ads";
constexpr float kBaseDotsPerInch = 160;

const EngineAdsConfig& Config() { return MobileAdsSettings::Instance().engineAdsConfig; }

std::string FailureText(const EngineAdsSdk::Error& error) {
  return fmt::format("Error: {} | Message: {}", error.kind, error.message);
}

}  // namespace

BannerPosition EngineAdsNetworkHandler::GetBannerPosition() const { return Config().bannerPosition; }

std::string_view EngineAdsNetworkHandler::LogTag() const { return MobileAdsSettings::EngineAdsNetworkId; }

void EngineAdsNetworkHandler::DoInitialize() {
  Log(fmt::format("Initializing {}", kDisplayName));
  Log("Game Id: " + Config().gameId);
  // The executor is set up before the SDK gets its first callback that posts to it.
  MobileEventExecutor::Initialize();
  sdk_.Initialize(Config().gameId, Config().enableTestAds,
                  OnMainThread([this](const Failure& failure) { OnInitializationDone(failure); }));
}

void EngineAdsNetworkHandler::ConsentStatusUpdated() {
  SetMetaData("gdpr", "consent", consent_status_ != ConsentType::NonPersonalized);
}

// An age equal to the limit counts as over it: with a limit of 16, 16 sends "true" and 15 sends
// "false".
void EngineAdsNetworkHandler::AgeUpdated() {
  // The manager's, since it hands the age to its networks at the start only under `useAgeLimit`.
  const MobileAdsManager* manager = MobileAdsManager::Instance();
  SetMetaData("privacy", "useroveragelimit", (manager ? manager->Age : age_) >= MobileAdsSettings::Instance().ageLimit);
}

float EngineAdsNetworkHandler::DoGetBannerHeightInPixels() {
  // The configured height is in units of 1/160 inch: 50 on a 320 dpi screen gives 50 * 320 / 160 =
  // 100 pixels, and on 420 dpi 131.25 is rounded to 131.
  return std::nearbyint(Config().bannerHeight * sdk_.ScreenDotsPerInch() / kBaseDotsPerInch);
}

void EngineAdsNetworkHandler::RequestAd(AdFormat format) {
  const auto done = OnMainThread([this, format](const Failure& failure) { OnLoadDone(format, failure); });
  if (format != AdFormat::Banner) return sdk_.Load(Config().placements[format], done);
  sdk_.SetBannerPosition(SelectedBannerPosition());
  sdk_.LoadBanner(Config().placements[format], done);
}

void EngineAdsNetworkHandler::PresentAd(AdFormat format) {
  if (format == AdFormat::Banner) {
    // Set again because the manager's choice may have changed since the banner was loaded.
    sdk_.SetBannerPosition(SelectedBannerPosition());
    return sdk_.ShowBanner(Config().placements[format]);
  }
  const auto onStart = [this, format](const Failure& failure) {
    failure ? Report(format, AdSignal::FailedToShown, FailureText(*failure)) : Report(format, AdSignal::Shown);
  };
  const auto onComplete = [this, format](EngineAdsSdk::Completion completion) {
    // The reward goes out before Closed, which makes `Report` load the next ad. A skipped or
    // unknown completion closes without a reward.
    if (format == AdFormat::Reward && completion == EngineAdsSdk::Completion::Completed) NotifyRewardAdGranted("", 0);
    Report(format, AdSignal::Closed);
  };
  sdk_.Show(Config().placements[format], {OnMainThread(onStart), OnMainThread(onComplete)});
}

std::string EngineAdsNetworkHandler::DescribeServed(AdFormat format) const {
  return fmt::format("{} ads are enabled, placement: {}", Name(format), Config().placements[format]);
}

void EngineAdsNetworkHandler::OnInitializationDone(const Failure& failure) {
  // Has to be set before `BeginServing`, whose loads would otherwise be refused.
  is_initialized_ = !failure;
  if (failure)
    return Log(fmt::format("{} Initialization Failed: {} - {}", kDisplayName, failure->kind, failure->message));
  Log(fmt::format("{} initialization complete.", kDisplayName));
  ConsentStatusUpdated();
  AgeUpdated();
  SetMetaData("user", "nonbehavioral", MobileAdsSettings::Instance().tagForChild);
  BeginServing(Config().showBannerOnAppStart);
}

void EngineAdsNetworkHandler::OnLoadDone(AdFormat format, const Failure& failure) {
  const bool banner = format == AdFormat::Banner;
  // The text is a temporary that lives until `Report` returns, so the view passed on must not be
  // kept.
  if (failure) return Report(format, AdSignal::FailedToLoad, banner ? failure->message : FailureText(*failure));
  // A repeated success for a format that is already loaded is dropped, so listeners hear Loaded
  // once; banners are passed on each time.
  if (banner || State(format) != AdState::Loaded) Report(format, AdSignal::Loaded);
}

void EngineAdsNetworkHandler::SetMetaData(const std::string& category, const std::string& key, bool value) {
  sdk_.SetMetaData(category, key, value ? "true" : "false");
}

}  // namespace tumbrelin
