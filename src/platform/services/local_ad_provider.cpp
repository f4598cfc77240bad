/*
 * Offers house adverts through the interfaces of two advert networks, so that the code above them
 * runs as it would with the real ones. `LocalAdMob` and `LocalEngineAds` turn what `HouseAdScreen`
 * does into each network's callbacks, and both consult the provider's `HasAdverts`; banners are
 * never filled. The provider also answers the connection check and the location request from its
 * own `Online` and `InEEA`, and passes other addresses on to the web client.
 */
#include "platform/services/local_ad_provider.h"

#include <fmt/core.h>

#include "engine/base/services.h"
#include "foundation/ads/house_ad_screen.h"

namespace tumbrelin {
namespace {

constexpr const char* kNoFill = "There is no advert to offer";
constexpr const char* kNotShown = "The advert cannot be shown now";

/// A house advert earns us nothing by being watched to its end, so its reward is given however it is closed.
bool ShowHouseAd(bool rewarded, std::function<void()> onClosed) {
  HouseAdScreen* screen = Services::Find<HouseAdScreen>();
  // Without a screen the result is false and `onClosed` is never called.
  return screen && screen->Show(rewarded, std::move(onClosed));
}

/// One house advert, as the first network's object.
class LocalAdvert : public AdMobSdk::Advert {
 public:
  LocalAdvert(AdFormat format, bool available, AdMobSdk::Listener listener)
      : rewarded_(format == AdFormat::Reward), available_(available), listener_(std::move(listener)) {}

  void Load(const AdMobSdk::RequestExtras&) override {
    // The listener is called before `Load` returns. Availability was fixed when the advert was
    // made, so a later change of `HasAdverts` does not affect it.
    available_ ? listener_.onSignal(AdSignal::Loaded, "") : listener_.onSignal(AdSignal::FailedToLoad, kNoFill);
  }
  void Show() override {
    // The closure holds copies because the advert may be destroyed before the player closes the
    // screen.
    const bool shown = ShowHouseAd(rewarded_, [rewarded = rewarded_, listener = listener_] {
      // The reward comes before the closing signal, so a listener that finishes up on `Closed`
      // already has it.
      if (rewarded) listener.onReward("house", 1);
      listener.onSignal(AdSignal::Closed, "");
    });
    shown ? listener_.onSignal(AdSignal::Shown, "") : listener_.onSignal(AdSignal::FailedToShown, kNotShown);
  }

 private:
  bool rewarded_;
  bool available_;
  AdMobSdk::Listener listener_;
};

/// House adverts behind the first network's interface.
class LocalAdMob : public AdMobSdk {
 public:
  explicit LocalAdMob(const LocalAdProvider& provider) : provider_(provider) {}

  void Initialize(std::function<void()> onComplete) override { onComplete(); }
  void Configure(const RequestConfiguration&) override {}
  std::unique_ptr<Advert> CreateBanner(const std::string&, AdMobConfig::BannerSize, BannerPosition,
                                       Listener listener) override {
    // Made as unavailable, so that loading a banner reports no fill whatever `HasAdverts` says.
    return std::make_unique<LocalAdvert>(AdFormat::Banner, false, std::move(listener));
  }
  std::unique_ptr<Advert> CreateFullScreen(AdFormat format, const std::string&, Listener listener) override {
    return std::make_unique<LocalAdvert>(format, provider_.HasAdverts, std::move(listener));
  }

 private:
  const LocalAdProvider& provider_;
};

/// House adverts behind the second network's interface.
class LocalEngineAds : public EngineAdsSdk {
 public:
  explicit LocalEngineAds(const LocalAdProvider& provider) : provider_(provider) {}

  void Initialize(const std::string&, bool, Done done) override { done(std::nullopt); }
  void SetMetaData(const std::string&, const std::string&, const std::string&) override {}

  void Load(const std::string&, Done done) override { done(ErrorUnless(provider_.HasAdverts, kNoFill)); }
  void Show(const std::string& placement, ShowListener listener) override {
    // This interface passes no format, so a rewarded advert is recognized by its placement's name.
    const bool rewarded = placement == MobileAdsSettings::Instance().engineAdsConfig.placements[AdFormat::Reward];
    // Completion is reported however the advert is closed, since this network has no separate
    // reward callback here.
    const bool shown = ShowHouseAd(rewarded, [listener] { listener.onComplete(Completion::Completed); });
    listener.onStart(ErrorUnless(shown, kNotShown));
  }

  void SetBannerPosition(BannerPosition) override {}
  void LoadBanner(const std::string&, Done done) override { done(ErrorUnless(false, kNoFill)); }
  void ShowBanner(const std::string&) override {}
  void HideBanner() override {}
  float ScreenDotsPerInch() const override { return 96; }

 private:
  // In this interface an empty error means success, so `ErrorUnless(true, ...)` gives nothing and
  // `ErrorUnless(false, kNoFill)` the error.
  static std::optional<Error> ErrorUnless(bool ok, const char* message) {
    return ok ? std::nullopt : std::optional(Error{"Unavailable", message});
  }

  const LocalAdProvider& provider_;
};

}  // namespace

// The provider in use must be a `LocalAdProvider`; for one of another class the cast throws
// `std::bad_cast`.
LocalAdProvider& LocalAdProvider::Current() { return dynamic_cast<LocalAdProvider&>(*Services::Find<AdProvider>()); }

// The provider is still being built here, so the two constructors may only keep the reference and
// not read from it.
LocalAdProvider::LocalAdProvider()
    : ad_mob_(std::make_unique<LocalAdMob>(*this)), engine_ads_(std::make_unique<LocalEngineAds>(*this)) {}

Pending<WebReply> LocalAdProvider::Get(const std::string& url, std::chrono::milliseconds timeout) {
  if (url != kConnectionCheckUrl && url != kLocationUrl) return WebClient::Current().Get(url, timeout);
  if (!Online) return Answered(WebReply{.error = "No connection"});
  // Doubled braces are fmt's way to write single ones: with `InEEA` true the body is
  // {"is_request_in_eea_or_unknown": true}.
  return Answered(WebReply{.body = fmt::format(R"({{"is_request_in_eea_or_unknown": {}}})", InEEA)});
}

}  // namespace tumbrelin
