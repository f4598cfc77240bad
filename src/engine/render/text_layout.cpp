#include "engine/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <span>

#include "engine/base/services.h"

namespace tumbrelin {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr float kAdvanceWithoutFonts = 0.6f;  // ems

/// Chinese and Japanese have no spaces, and break almost anywhere. Korean breaks at its spaces.
bool IsIdeographic(char32_t c) { return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xff9f); }

bool IsKatakana(char32_t c) { return c >= 0x30a0 && c <= 0x30ff; }

/// Whether a line may end with `before` and the next start with `after`: after a space, a hyphen or a soft hyphen, or
/// beside an ideograph, but never so that a line starts with closing punctuation, a dash or a small kana, nor ends with
/// an opening bracket. So a space before French "!" or a Russian dash holds its neighbours together. A run of katakana
/// is one borrowed word, and stays whole.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U" !?:;,.)]}%»›…‐-"
      U"–—、。，．！？：；）］｝〕」』】》〉・ー〜～々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
  constexpr std::u32string_view kNeverLast = U"([{«‹¿¡（［｛〔「『【《〈";
  if (before == kSoftHyphen) return true;
  if (before != ' ' && before != '-' && !IsIdeographic(before) && !IsIdeographic(after)) return false;
  if (before == '-' && after <= '9') return false;
  if (IsKatakana(before) && IsKatakana(after)) return false;
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

/// Sets a run of characters on one line, without its trailing spaces in the width. A soft hyphen shows as a hyphen
/// at the end of the line, and as nothing elsewhere.
TextLayout::Line SetLine(std::u32string_view run, Script script) {
  Fonts* fonts = Services::Find<Fonts>();
  TextLayout::Line line;
  float inkedWidth = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const char32_t c = run[i] == kSoftHyphen && i + 1 == run.size() ? U'-' : run[i];
    if (i > 0 && fonts) line.width += fonts->Kerning(run[i - 1], c);
    line.letters.push_back({c, line.width});
    if (c == kSoftHyphen) continue;
    line.width += fonts ? fonts->Advance(c, script) : kAdvanceWithoutFonts;
    if (c != ' ') inkedWidth = line.width;
  }
  line.width = inkedWidth;
  return line;
}

/// Where a paragraph may break: the places of the characters that may start a line.
std::vector<std::size_t> Breaks(std::u32string_view paragraph) {
  std::vector<std::size_t> breaks;
  for (std::size_t i = 1; i < paragraph.size(); ++i) {
    if (MayBreakBetween(paragraph[i - 1], paragraph[i])) breaks.push_back(i);
  }
  return breaks;
}

/// Sets a paragraph in lines no wider than `wrapWidth` where it can, each as full as it can be. A run between two
/// breaks that is wider than that sticks out on a line of its own.
std::vector<TextLayout::Line> Fill(std::u32string_view paragraph, std::span<const std::size_t> breaks, Script script,
                                   float wrapWidth) {
  std::vector<TextLayout::Line> lines;
  std::size_t start = 0;
  while (true) {
    // The furthest break whose line still fits, or else the nearest one.
    std::size_t end = paragraph.size();
    TextLayout::Line line = SetLine(paragraph.substr(start), script);
    if (line.width > wrapWidth) {
      for (auto at = std::ranges::upper_bound(breaks, start); at != breaks.end(); ++at) {
        TextLayout::Line shorter = SetLine(paragraph.substr(start, *at - start), script);
        if (shorter.width > wrapWidth && end != paragraph.size()) break;
        end = *at;
        line = std::move(shorter);
      }
    }
    lines.push_back(std::move(line));
    if (end == paragraph.size()) return lines;
    start = end;
  }
}

/// Of the ways to set a paragraph in as few lines as `wrapWidth` allows, the one whose longest line is shortest, so
/// that no line is left with a word or two under a full one.
std::vector<TextLayout::Line> Balance(std::u32string_view paragraph, Script script, float wrapWidth) {
  const std::vector<std::size_t> breaks = Breaks(paragraph);
  std::vector<TextLayout::Line> best = Fill(paragraph, breaks, script, wrapWidth);
  if (best.size() < 2) return best;
  constexpr int kHalvings = 12;
  float narrow = 0, wide = std::ranges::max(best, {}, &TextLayout::Line::width).width;
  for (int i = 0; i < kHalvings; ++i) {
    const float tried = (narrow + wide) / 2;
    std::vector<TextLayout::Line> lines = Fill(paragraph, breaks, script, tried);
    const float widest = std::ranges::max(lines, {}, &TextLayout::Line::width).width;
    if (lines.size() > best.size() || widest > tried) {
      narrow = tried;
    } else {
      wide = widest;
      best = std::move(lines);
    }
  }
  return best;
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
    const std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
    start += paragraph.size() + 1;
    std::ranges::move(Balance(paragraph, script, wrapWidth), std::back_inserter(layout.lines));
  }
  return layout;
}

TextLayout TextLayout::SetInTwo(std::u32string_view text, Script script) {
  TextLayout layout = Set(text, script);
  if (text.find('\n') != text.npos) return layout;
  for (const std::size_t at : Breaks(text)) {
    TextLayout::Line first = SetLine(text.substr(0, at), script), second = SetLine(text.substr(at), script);
    if (layout.lines.size() == 1 || std::max(first.width, second.width) <= layout.Size().x) {
      layout.lines = {std::move(first), std::move(second)};
    }
  }
  return layout;
}

Vec2 TextLayout::Size() const {
  Vec2 size(0, 1 + (std::ssize(lines) - 1) * kLineSpacing);
  for (const Line& line : lines) size.x = std::max(size.x, line.width);
  return size;
}

}  // namespace tumbrelin
