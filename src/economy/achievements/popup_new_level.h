#pragma once

#include "core/localization/in_text_language.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// "menu-new-level", shown with [the new level, its coins]: the rank that the player rises to and what it pays, which a
/// rewarded advert doubles. The level is stored only when the player collects.
class PopupNewLevel : public Popup {
 public:
  static constexpr int kTopLevelAchievement = 10;

  std::string NewLevelTerm = "level.new";
  std::string CupTerm = "level.top";

  void OnCollect();
  void OnRewardAds();

 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnHiding() override;
  void RefreshBonusButtons();

  Ref<InTextLanguageBase> header_in_text_, rank_in_text_;
  Ref<Image> medal_;
  Ref<Text> level_text_, coins_text_;
  Ref<Object> crown_go_;
  Ref<Button> x2_button_;
  Ref<Particles> confetti_particles_;
  int level_ = 0;
  int coins_count_ = 0;
  bool ads_watched_ = false;
};

}  // namespace tumbrelin
