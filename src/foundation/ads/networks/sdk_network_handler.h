#pragma once

#include "foundation/ads/ad_network_handler.h"
#include "foundation/tools/mobile_event_executor.h"

namespace tumbrelin {

/// What the networks that talk to an SDK have in common: the life of the banner, and loading ahead.
class SdkNetworkHandler : public AdNetworkHandler {
 protected:
  // The plain calls of the SDK.
  virtual void RequestAd(AdFormat format) = 0;
  virtual void PresentAd(AdFormat format) = 0;
  virtual void ConcealBanner() = 0;
  /// The line that logs that a format is served.
  virtual std::string DescribeServed(AdFormat format) const = 0;

  /// Makes a callback for the SDK, which may call it on any thread.
  template <class Action>
  auto OnMainThread(Action action) {
    return MobileEventExecutor::Posting(*this, std::move(action));
  }

  /// For when the SDK is initialised.
  void BeginServing(bool showBannerOnStart);
  /// Takes in what the SDK says of an advert.
  void Report(AdFormat format, AdSignal signal, std::string_view error = {});
  /// Where the game's banner belongs, which under mediation is not this network's choice.
  BannerPosition SelectedBannerPosition() const;

 private:
  void DoLoadAd(AdFormat format) final;
  void DoShowAd(AdFormat format) final;
  void DoHideBannerAd() final;
  void LogBannerIgnores(std::string_view operation) const;

  bool show_banner_ad_ = false;
};

}  // namespace tumbrelin
