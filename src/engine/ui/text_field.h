#pragma once

#include <string>
#include <string_view>

#include "engine/input/keyboard.h"
#include "engine/render/text.h"
#include "engine/ui/widget.h"

namespace tumbrelin {

/// One line of typed text. A touch gives it the focus; Enter, Esc, a touch elsewhere and hiding it take that away.
class TextField : public Widget {
 public:
  /// Shows the text, and gets the caret as a child. Left empty, it is the first `Text` on or below this object.
  Ref<Text> Label;
  /// Shown while the text is empty.
  Ref<Object> Placeholder;
  /// In characters, not bytes.
  int CharacterLimit = 64;
  /// The player changed the text.
  Event<std::string> Changed;
  /// The player pressed Enter.
  Event<std::string> Submitted;

  /// Always valid UTF-8, without control characters.
  std::string Value() const;
  void SetValue(std::string_view text);

  bool HasFocus() const;
  /// Takes the focus, with the caret at the end.
  void Focus();
  void Blur();

  void OnPointerDown(const Pointer&) override { Focus(); }
  void OnText(std::string_view text);
  void OnKey(KeyCode key);

 private:
  void OnCreated() override;
  void OnLateFrame() override;
  void Insert(std::string_view text);
  std::string Prefix(std::size_t characters) const;
  void ShowValue();

  std::vector<std::string> characters_;
  std::size_t caret_ = 0;
  Ref<Object> caret_mark_;
  float blink_time_ = 0;
};

}  // namespace tumbrelin
