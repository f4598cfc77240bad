#include "engine/render/text_layout.h"

#include <bit>

#include "engine/base/services.h"

namespace tumbrelin {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr float kAdvanceWithoutFonts = 0.6f;  // ems

/// Chinese and Japanese have no spaces, and break almost anywhere. Korean breaks at its spaces.
bool IsIdeographic(char32_t c) { return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xff9f); }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U" !?:;,.)%»…、。，．！？：；）」』】》〉・ー〜～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
  constexpr std::u32string_view kNeverLast = U"(«（「『【《〈";
  if (before != ' ' && before != '-' && !IsIdeographic(before) && !IsIdeographic(after)) return false;
  if (before == '-' && after <= '9') return false;
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

/// Sets as much of a paragraph as fits on one line, and takes that off the paragraph.
TextLayout::Line TakeLine(std::u32string_view& rest, Script script, float wrapWidth) {
  Fonts* fonts = Services::Find<Fonts>();
  TextLayout::Line line;
  std::size_t lastBreak = 0;
  float inkedWidth = 0, widthAtBreak = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (i > 0 && MayBreakBetween(rest[i - 1], rest[i])) {
      lastBreak = i;
      widthAtBreak = inkedWidth;
    }
    if (i > 0 && fonts) line.width += fonts->Kerning(rest[i - 1], rest[i]);
    line.letters.push_back({rest[i], line.width});
    line.width += fonts ? fonts->Advance(rest[i], script) : kAdvanceWithoutFonts;
    if (rest[i] != ' ') inkedWidth = line.width;
    if (inkedWidth > wrapWidth && lastBreak > 0) {
      line.letters.resize(lastBreak);
      line.width = widthAtBreak;
      break;
    }
  }
  rest.remove_prefix(line.letters.size());
  return line;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7f >> length);
    int read = 1;
    for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
      character = character << 6 | (text[at++] & 0x3f);
    }
    const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length && character <= 0x10ffff);
    characters += valid ? character : kReplacement;
  }
  return characters;
}

TextLayout TextLayout::Set(std::u32string_view text, Script script, float wrapWidth) {
  TextLayout layout{.script = script};
  for (std::size_t start = 0; start <= text.size();) {
    std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
    start += paragraph.size() + 1;
    do {
      layout.lines.push_back(TakeLine(paragraph, script, wrapWidth));
    } while (!paragraph.empty());
  }
  return layout;
}

Vec2 TextLayout::Size() const {
  Vec2 size(0, 1 + (std::ssize(lines) - 1) * kLineSpacing);
  for (const Line& line : lines) size.x = std::max(size.x, line.width);
  return size;
}

}  // namespace tumbrelin
