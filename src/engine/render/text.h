#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/fonts.h"
#include "engine/render/text_layout.h"

namespace tumbrelin {

enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 48;  ///< Pixels.
  Color color = kWhite;
  Color outline = kInk;  ///< Transparent for none. Its thickness follows the size.
  Align align = Align::Centre;
  bool wrap = false;
};

/// Heavy type, always shown literally, in the pixel space of a canvas. With a `UiRect` on its object it is centred
/// vertically in that, and shrinks until it fits, first breaking a line of words in two where that keeps the type
/// larger; without one it stands at the object's origin.
class Text : public Drawable {
 public:
  /// The style's colour; `Tint` multiplies fill and outline alike.
  TextStyle Style;

  explicit Text(std::string value = {}, TextStyle style = {});
  ~Text() override;

  const std::string& Value() const { return value_; }
  void Set(std::string value);
  void Set(int number) { Set(std::to_string(number)); }

  /// The size it would like, before any shrinking.
  Vec2 PreferredSize() const;
  /// The size of its type after shrinking.
  float ShownSize() const;
  /// How it is set, after breaking and shrinking.
  const TextLayout& Layout() const;
  /// Where each character but a newline stands, in its object's space: as high as the type, and as wide as its step.
  std::vector<Bounds> CharacterBoxes() const;

  void Draw(Painter& painter) const override;

 private:
  struct Fitted;

  const Fitted& Fit() const;
  void BreakInTwo(const std::u32string& characters, Vec2 room) const;

  std::string value_;
  mutable std::unique_ptr<Fitted> fitted_;
};

/// Whether some font has a glyph for every character of a UTF-8 text.
bool CanDrawText(std::string_view text);

/// The script of every text, which follows the language.
Script TextScript();
void SetTextScript(Script script);

}  // namespace tumbrelin
