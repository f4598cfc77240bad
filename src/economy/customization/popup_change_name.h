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

/// Typed text without what no font can draw, which would show as boxes wherever a name stands.
std::string DrawableText(std::string_view typed);
/// The same without spaces round it: a name as it is kept.
std::string DrawableName(std::string_view typed);

}  // namespace tumbrelin
