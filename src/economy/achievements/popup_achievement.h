#pragma once

#include "core/localization/in_text_language.h"
#include "engine/ui/image.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// The toast of an unlocked achievement, shown with [its name]. It leaves by itself, also while the game is paused.
class PopupAchievement : public Popup {
 public:
  float HideDelay = 2.5f;  // seconds

 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void TakeFreeRow();

  Ref<InTextLanguageBase> label_;
  Ref<Image> icon_;
  int row_ = -1;
};

}  // namespace tumbrelin
