#pragma once

#include "engine/ui/text_field.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// Edits a seat's name. It is shown with `{name}`, and closes with the new one if that differs.
class PopupChangeName : public Popup {
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnConfirm();

  Ref<TextField> name_input_field_;
  std::string player_name_;
};

}  // namespace tumbrelin
