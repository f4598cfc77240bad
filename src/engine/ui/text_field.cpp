#include "engine/ui/text_field.h"

#include "engine/input/input_router.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace tumbrelin {
namespace {

constexpr float kBlinkPeriod = 1;  // seconds
constexpr float kCaretWidth = 5;   // pixels

/// The bytes in the printable character that `text` starts with; 0 for a control character or malformed UTF-8.
std::size_t CharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
  const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length > text.size()) return 0;
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;
    code = code << 6 | (text[i] & 0x3F);
  }
  const char32_t least = length == 2 ? 0xA0 : length == 3 ? 0x800 : 0x10000;
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code >= least && code <= 0x10FFFF && !surrogate ? length : 0;
}

}  // namespace

void TextField::OnCreated() {
  if (!Label) Label = Self().GetInChildren<Text>();
  if (Label) {
    const TextStyle& style = Label->Style;
    caret_mark_ = AddRect(Label->Self(), "Caret", Vec2(0), {kCaretWidth, style.size})
                      .With<Image>("", style.outline.a > 0 ? style.outline : style.color)
                      .SetOpacity(0);
  }
  ShowValue();
}

void TextField::OnLateFrame() {
  blink_time_ = std::fmod(blink_time_ + Time::UnscaledDelta(), kBlinkPeriod);
  if (caret_mark_) caret_mark_->SetOpacity(HasFocus() && blink_time_ < kBlinkPeriod * 0.6f ? 1 : 0);
}

std::string TextField::Prefix(std::size_t characters) const {
  std::string text;
  for (std::size_t i = 0; i < characters; ++i) text += characters_[i];
  return text;
}

std::string TextField::Value() const { return Prefix(characters_.size()); }

void TextField::SetValue(std::string_view text) {
  characters_.clear();
  caret_ = 0;
  Insert(text);
  ShowValue();
}

bool TextField::HasFocus() const { return InputRouter::Current().Focused() == this; }

void TextField::Focus() {
  InputRouter::Current().SetFocus(this);
  caret_ = characters_.size();
  ShowValue();
}

void TextField::Blur() {
  if (HasFocus()) InputRouter::Current().SetFocus(nullptr);
}

void TextField::Insert(std::string_view text) {
  while (!text.empty() && std::ssize(characters_) < CharacterLimit) {
    const std::size_t length = CharacterLength(text);
    if (length > 0) characters_.emplace(characters_.begin() + caret_++, text.substr(0, length));
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
}

void TextField::OnText(std::string_view text) {
  const std::size_t before = characters_.size();
  Insert(text);
  ShowValue();
  if (characters_.size() != before) Changed(Value());
}

void TextField::OnKey(KeyCode key) {
  const std::size_t before = characters_.size();
  switch (key) {
    case KeyCode::Backspace:
      if (caret_ > 0) characters_.erase(characters_.begin() + --caret_);
      break;
    case KeyCode::Delete:
      if (caret_ < before) characters_.erase(characters_.begin() + caret_);
      break;
    case KeyCode::Left:
      if (caret_ > 0) --caret_;
      break;
    case KeyCode::Right:
      if (caret_ < before) ++caret_;
      break;
    case KeyCode::Home:
      caret_ = 0;
      break;
    case KeyCode::End:
      caret_ = before;
      break;
    case KeyCode::Enter:
      Blur();
      return Submitted(Value());
    default:
      return;
  }
  ShowValue();
  if (characters_.size() != before) Changed(Value());
}

void TextField::ShowValue() {
  blink_time_ = 0;
  if (Placeholder) Placeholder->SetActive(characters_.empty());
  if (!Label) return;
  const auto show = [this](std::size_t characters) {
    Label->Set(Prefix(characters));
    return characters > 0 ? Label->PreferredSize().x : 0;
  };
  const float toCaret = show(caret_);
  const float whole = show(characters_.size());
  if (!caret_mark_) return;

  const UiRect* rect = Label->Self().Get<UiRect>();
  const float room = rect ? rect->Size().x : 0;
  const float shrink = rect && whole > room ? room / whole : 1;
  const Align align = Label->Style.align;
  const float side = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
  const float start = (room - whole * shrink) * side - room / 2;
  caret_mark_->SetLocalPosition({start + toCaret * shrink + kCaretWidth / 2, 0});
}

}  // namespace tumbrelin
