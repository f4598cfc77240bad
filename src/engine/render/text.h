#pragma once

#include <string>

#include "engine/render/drawable.h"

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
/// vertically in that, and shrinks until it fits; without one it stands at the object's origin.
class Text : public Drawable {
 public:
  /// The style's colour; `Tint` multiplies fill and outline alike.
  TextStyle Style;

  explicit Text(std::string value = {}, TextStyle style = {});

  const std::string& Value() const;
  void Set(std::string value);
  void Set(int number) { Set(std::to_string(number)); }

  /// The size it would like, before any shrinking.
  Vec2 PreferredSize() const;

  void Draw(Painter& painter) const override;
};

/// Whether some font has a glyph for every character of a UTF-8 text.
bool CanDrawText(std::string_view text);

}  // namespace tumbrelin
