#pragma once

#include <vector>

#include "foundation/ads/ad_network_handler.h"

namespace tumbrelin {

/// The network "Mediation": serves each format through a list of other networks, falling back from one to the next and
/// starting again with the first for every new advert.
class CustomMediationHandler : public AdNetworkHandler {
 public:
  using Networks = PerFormat<std::vector<AdNetworkHandler*>>;

  /// Takes over those formats of the networks, which must outlive it.
  explicit CustomMediationHandler(Networks networks);

  BannerPosition GetBannerPosition() const override;

 private:
  std::string_view LogTag() const override { return "CustomMediation"; }
  void DoInitialize() override;
  void DoLoadAd(AdFormat format) override;
  void DoShowAd(AdFormat format) override;
  void DoHideBannerAd() override;
  float DoGetBannerHeightInPixels() override;

  AdNetworkHandler& Current(AdFormat format) const { return *networks_[format][current_[format]]; }
  /// Moves on to the next network. At the end of the list it goes back to the first, and returns false.
  bool Advance(AdFormat format);
  void LoadFromCurrent(AdFormat format);
  void Hear(AdFormat format, AdSignal signal);
  void FallBack(AdFormat format, AdSignal failure);
  void BannerLoaded();

  Networks networks_;
  PerFormat<std::size_t> current_;
  bool show_banner_ = false;
  bool first_shown_ = false;
};

}  // namespace tumbrelin
