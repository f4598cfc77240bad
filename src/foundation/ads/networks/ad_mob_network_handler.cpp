/*
 * Serves adverts through the AdMob SDK, with one SDK object per format that is replaced at each
 * request. The SDK may call back on any thread, so its callbacks pass through `OnMainThread`
 * before they touch the handler or reach `Report`. Consent travels with each request, while age
 * limits and rating are set for the SDK as a whole by `Configure`.
 */
#include "foundation/ads/networks/ad_mob_network_handler.h"

#include <fmt/core.h>

namespace tumbrelin {
namespace {

const AdMobConfig& Config() { return MobileAdsSettings::Instance().adMobConfig; }

// The highest bracket reached counts: 15 gives `T`, 7 gives `PG`. Age 0, the default of an age
// never given, falls through to the rating in the settings.
MaxAdContentRating RatingFor(int age) {
  if (age >= 18) return MaxAdContentRating::MA;
  if (age >= 12) return MaxAdContentRating::T;
  if (age >= 7) return MaxAdContentRating::PG;
  if (age >= 1) return MaxAdContentRating::G;
  return MobileAdsSettings::Instance().maxAdContentRating;
}

}  // namespace

BannerPosition AdMobNetworkHandler::GetBannerPosition() const { return Config().bannerPosition; }

void AdMobNetworkHandler::DoInitialize() {
  Log("Initializing AdMob");
  MobileEventExecutor::Initialize();
  sdk_.Initialize(OnMainThread([this] {
    Log("AdMob initialization complete.");
    is_initialized_ = true;
    // Before serving begins, so that the first requests already follow the age and rating.
    Configure();
    BeginServing(Config().showBannerOnStart);
  }));
}

float AdMobNetworkHandler::DoGetBannerHeightInPixels() {
  // Zero means not measured yet. Without a loaded banner one is created just to be measured, and
  // is gone again after this line.
  if (banner_height_ == 0) {
    const auto& banner = adverts_[AdFormat::Banner];
    banner_height_ = banner ? banner->HeightInPixels() : CreateBanner(BannerPosition::Bottom)->HeightInPixels();
  }
  return banner_height_;
}

void AdMobNetworkHandler::RequestAd(AdFormat format) {
  auto& advert = adverts_[format];
  // Moved out before the slot is refilled; this releases the reward advert before it.
  if (format == AdFormat::Reward) previous_reward_ = std::move(advert);
  advert.reset();
  advert = format == AdFormat::Banner ? CreateBanner(SelectedBannerPosition())
                                      : sdk_.CreateFullScreen(format, Config().unitIds[format], ListenerFor(format));
  AdMobSdk::RequestExtras extras;
  // Read at each request, so a changed consent takes effect with the next load.
  if (consent_status_ == ConsentType::NonPersonalized) extras.emplace("npa", "1");
  advert->Load(extras);
  // Loading must not put a banner on screen; that is left to `PresentAd`.
  if (format == AdFormat::Banner) advert->Hide();
}

void AdMobNetworkHandler::PresentAd(AdFormat format) {
  if (adverts_[format]) adverts_[format]->Show();
}

void AdMobNetworkHandler::ConcealBanner() {
  if (adverts_[AdFormat::Banner]) adverts_[AdFormat::Banner]->Hide();
}

std::string AdMobNetworkHandler::DescribeServed(AdFormat format) const {
  return fmt::format("{} ads enabled, Unit Id: {}", Name(format), Config().unitIds[format]);
}

void AdMobNetworkHandler::Configure() {
  const MobileAdsSettings& settings = MobileAdsSettings::Instance();
  sdk_.Configure({.testDevices = Config().deviceTestIds,
                  .childDirected = settings.tagForChild,
                  .maxContentRating = RatingFor(age_),
                  .underAgeOfConsent = settings.useAgeLimit ? std::optional(age_ < settings.ageLimit) : std::nullopt});
}

AdMobSdk::Listener AdMobNetworkHandler::ListenerFor(AdFormat format) {
  const auto onSignal = [this, format](AdSignal signal, const std::string& error) {
    // Dropped before the report, so listeners already find the slot empty, and showing or hiding
    // does nothing until the next request.
    if (format == AdFormat::Banner && signal == AdSignal::FailedToLoad) adverts_[format].reset();
    Report(format, signal, error);
  };
  const auto onReward = [this](const std::string& type, double amount) { NotifyRewardAdGranted(type, amount); };
  return {OnMainThread(onSignal), OnMainThread(onReward)};
}

std::unique_ptr<AdMobSdk::Advert> AdMobNetworkHandler::CreateBanner(BannerPosition position) {
  return sdk_.CreateBanner(Config().unitIds[AdFormat::Banner], Config().bannerSize, position,
                           ListenerFor(AdFormat::Banner));
}

}  // namespace tumbrelin
