#include "economy/customization/popup_change_name.h"

#include "core/session/menu_manager.h"
#include "core/widgets/controls.h"
#include "core/widgets/frames.h"

namespace tumbrelin {

void PopupChangeName::Initialize() {
  constexpr int kLongestName = 14;  // characters; the smallest name plates stay readable
  Object& panel = AddPopupFrame(*this, {.size = {960, 500}, .title = "shop.rename", .ribbon = Theme::kBlue}).panel;
  name_input_field_ = AddTextField(panel, "NameField", {{0, 55}, {780, 130}}, "shop.type-name");
  name_input_field_->CharacterLimit = kLongestName;
  name_input_field_->Submitted.Subscribe(*this, [this](const std::string&) { OnConfirm(); });
  AddButton(panel, "OnConfirm", {{0, -120}, {420, 130}}, {Theme::kGreen, "ui/icon_check", "shop.done"})
      .Clicked.Subscribe(*this, &PopupChangeName::OnConfirm);
}

void PopupChangeName::OnShowing(const ScreenData& inData) {
  const std::optional<std::string> name = inData.Get<std::string>();
  if (!name) return Hide(true);
  name_input_field_->SetValue(player_name_ = *name);
  name_input_field_->Focus();
}

void PopupChangeName::OnConfirm() {
  MenuManager::PlaySound("button-next");
  const std::string name = name_input_field_->Value();
  Hide(false, name == player_name_ ? ScreenData{} : ScreenData{name});
}

}  // namespace tumbrelin
