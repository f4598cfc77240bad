#pragma once

#include "engine/anim/tween.h"
#include "foundation/ads/house_ad_screen.h"

namespace tumbrelin {

struct MiniGameInfo;

/// A card about one of our mini-games, above everything else and across scene loads. It goes by itself after a few
/// seconds, or earlier by its button "CloseAd".
class HouseAdCard : public HouseAdScreen {
 public:
  static constexpr float kSeconds = 5;

  bool Show(bool rewarded, std::function<void()> onClosed) override;

 private:
  const MiniGameInfo& NextGame();
  void Close();

  Ref<Object> canvas_;
  Tween countdown_;
  std::function<void()> on_closed_;
  std::size_t turn_ = 0;
};

}  // namespace tumbrelin
