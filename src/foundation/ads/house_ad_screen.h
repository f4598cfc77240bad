#pragma once

#include <functional>

namespace tumbrelin {

/// Shows an advert for one of our own games. The game provides it as a service, for a platform without networks.
class HouseAdScreen {
 public:
  virtual ~HouseAdScreen() = default;
  /// False if there is nothing to show, or one is on screen. Otherwise `onClosed` is called, once.
  virtual bool Show(bool rewarded, std::function<void()> onClosed) = 0;
};

}  // namespace tumbrelin
