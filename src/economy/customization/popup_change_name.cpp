/*
 * Lets a player edit one name in a popup that is opened with the present name as its data. Each
 * change of the field runs through a filter that drops undrawable characters, and the button and
 * the field's own submit share one way out. That closes the popup with the cleaned name, or with
 * empty data if it equals the name at opening.
 */
#include "economy/customization/popup_change_name.h"

#include "core/session/menu_manager.h"
#include "core/widgets/controls.h"
#include "core/widgets/frames.h"
#include "engine/render/text.h"

namespace tumbrelin {
namespace {

/// The bytes of the UTF-8 character that `text` starts with; the text of a field is always valid.
std::size_t LeadLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead byte alone tells the length: 0xC3 gives 2, 0xE2 gives 3. The cap at the text's size
  // keeps the caller's step within the text.
  return std::min<std::size_t>(text.size(), lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1);
}

}  // namespace

std::string DrawableText(std::string_view typed) {
  std::string kept;
  for (std::string_view rest = typed; !rest.empty();) {
    const std::string_view character = rest.substr(0, LeadLength(rest));
    rest.remove_prefix(character.size());
    if (CanDrawText(character)) kept += character;
  }
  return kept;
}

namespace {

std::string Trimmed(const std::string& name) {
  const std::size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
  // A name of spaces alone has no first letter, so it ends as an empty string; " ab " has first 1
  // and last 2, which keeps two characters.
  return first == std::string::npos ? "" : name.substr(first, last - first + 1);
}

}  // namespace

std::string DrawableName(std::string_view typed) { return Trimmed(DrawableText(typed)); }

void PopupChangeName::Initialize() {
  constexpr int kLongestName = 14;  // characters; the smallest name plates stay readable
  Object& panel = AddPopupFrame(*this, {.size = {960, 500}, .title = "shop.rename", .ribbon = Theme::kBlue}).panel;
  name_input_field_ = AddTextField(panel, "NameField", {{0, 55}, {780, 130}}, "shop.type-name");
  name_input_field_->CharacterLimit = kLongestName;
  name_input_field_->Submitted.Subscribe(*this, [this](const std::string&) { OnConfirm(); });
  name_input_field_->Changed.Subscribe(*this, [this](const std::string& typed) {
    // Writes back on a difference alone. A value set here is already filtered, so a further change
    // event finds nothing to replace and the exchange ends.
    if (const std::string kept = DrawableText(typed); kept != typed) name_input_field_->SetValue(kept);
  });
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
  const std::string name = DrawableName(name_input_field_->Value());
  // A blank entry arrives here as an empty name and is still handed over;
  // ViewCustomization::OnChangeName is what ignores it.
  Hide(false, name == player_name_ ? ScreenData{} : ScreenData{name});
}

}  // namespace tumbrelin
