#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/fonts.h"

namespace tumbrelin {

/// Marks where a long word may break; it shows as a hyphen where it does, and as nothing elsewhere.
constexpr char32_t kSoftHyphen = 0xad;

/// Whatever is not valid UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

/// A text set in lines. Lengths are in ems.
struct TextLayout {
  static constexpr float kLineSpacing = 1.22f;

  struct Letter {
    char32_t character;
    float x;
  };
  struct Line {
    std::vector<Letter> letters;
    float width = 0;
  };

  std::vector<Line> lines;
  Script script = Script::Default;

  /// Breaks at newlines, and between words or ideographs where a line would pass `wrapWidth`, into as few lines as
  /// that allows, of widths as even as they can be. A longer word sticks out.
  static TextLayout Set(std::u32string_view text, Script script, float wrapWidth = INFINITY);
  /// A single paragraph on the two lines whose longer one is shortest, the first where two are as short; one line
  /// where it cannot break.
  static TextLayout SetInTwo(std::u32string_view text, Script script);

  Vec2 Size() const;
};

}  // namespace tumbrelin
