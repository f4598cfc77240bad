#pragma once

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// "policy": the age question and the privacy notice. Shown with true, it goes on to ask about personalised adverts. It
/// closes with the age and that answer, and cannot be cancelled.
class PopupPolicy : public Popup {
 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnAgeSlider(float age);
  void OnConfirm();

  Ref<Button> confirm_button_;
  Ref<Text> age_text_;
  /// Grows up as the slider moves.
  Ref<Object> figure_;
  int current_age_ = 0;
  bool consent_ = false;
};

/// The privacy notice under an age question, in which the words "privacy policy" are a link that opens it.
Object& AddPolicyNotice(Object& panel, Vec2 at);

}  // namespace tumbrelin
