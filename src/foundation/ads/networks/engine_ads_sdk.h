#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/ads/ad_types.h"

namespace tumbrelin {

/// What `EngineAdsNetworkHandler` needs of its network. The callbacks may come on any thread.
class EngineAdsSdk {
 public:
  struct Error {
    std::string kind;
    std::string message;
  };
  /// Gets nothing after a success.
  using Done = std::function<void(std::optional<Error>)>;

  enum class Completion { Skipped, Completed, Unknown };
  struct ShowListener {
    /// It opened, or it will not.
    Done onStart;
    std::function<void(Completion)> onComplete;
  };

  virtual ~EngineAdsSdk() = default;
  virtual void Initialize(const std::string& gameId, bool testMode, Done done) = 0;
  virtual void SetMetaData(const std::string& category, const std::string& key, const std::string& value) = 0;

  virtual void Load(const std::string& placement, Done done) = 0;
  virtual void Show(const std::string& placement, ShowListener listener) = 0;

  virtual void SetBannerPosition(BannerPosition position) = 0;
  /// `done` is called again if the banner fails later.
  virtual void LoadBanner(const std::string& placement, Done done) = 0;
  virtual void ShowBanner(const std::string& placement) = 0;
  virtual void HideBanner() = 0;
  virtual float ScreenDotsPerInch() const = 0;
};

}  // namespace tumbrelin
