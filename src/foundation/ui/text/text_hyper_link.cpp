/*
 * Strips link tags from a text, underlines the words they held and answers taps on them.
 * TakeMarkup runs at the start and on late frames, and keeps the plain text with the character
 * range of each link. Drawing and taps both use those ranges as indices into the text's character
 * boxes, so ranges and boxes have to count characters alike, without newlines.
 */
#include "foundation/ui/text/text_hyper_link.h"

#include <regex>

#include "engine/base/log.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "foundation/tools/links.h"

namespace tumbrelin {
namespace {

class Underlines : public Drawable {
  void Draw(Painter& painter) const override {
    const Text& text = Self().Require<Text>();
    const TextHyperLink& links = Self().Require<TextHyperLink>();
    const std::vector<Bounds> boxes = text.CharacterBoxes();
    for (const TextHyperLink::Anchor& anchor : links.Anchors()) {
      // Capped by the boxes, as the text may have become shorter since the ranges were taken.
      for (std::size_t i = anchor.first; i < std::min(anchor.last, boxes.size()); ++i) {
        const Bounds line{boxes[i].min - Vec2(0, boxes[i].Size().y / 12), {boxes[i].max.x, boxes[i].min.y}};
        painter.DrawBox(painter.Placement(), line, text.Style.color);
      }
    }
  }
};

std::size_t CountCharacters(std::string_view text) { return DecodeUtf8(text).size() - std::ranges::count(text, '\n'); }

/// The word of `text` that holds its character `index`, newlines not counted.
std::string WordAt(std::string_view text, std::size_t index) {
  std::size_t at = 0;
  for (std::size_t counted = 0; at < text.size(); ++at) {
    // UTF-8 continuation bytes begin with the bits 10 and are passed over, so a two-byte letter
    // counts once.
    const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (!starts || text[at] == '\n') continue;
    if (counted++ == index) break;
  }
  const auto blank = [](char c) { return c == ' ' || c == '\n'; };
  // On a blank, `first` still walks back, which gives the word before it.
  std::size_t first = at, last = at;
  while (first > 0 && !blank(text[first - 1])) --first;
  while (last < text.size() && !blank(text[last])) ++last;
  return std::string(text.substr(first, last - first));
}

}  // namespace

void TextHyperLink::OnAttached() { Self().Add<Underlines>(); }

void TextHyperLink::TakeMarkup() {
  static const std::regex kLink(R"(<a[^>]*?href\s*=\s*["']?([^"'>\s]*)[^>]*>([^<]*)</a>)", std::regex::icase);
  Text& text = Self().Require<Text>();
  // Nothing new was set since the last pass, so the search is skipped.
  if (text.Value() == plain_) return;
  plain_.clear();
  anchors_.clear();
  std::string rest = text.Value();
  for (std::smatch match; std::regex_search(rest, match, kLink); rest = match.suffix()) {
    plain_ += match.prefix();
    const std::size_t first = CountCharacters(plain_);
    plain_ += match[2];
    // With "Read " before a link on "our policy", the range is 5 up to 15.
    anchors_.push_back({first, CountCharacters(plain_), match[1]});
  }
  // Leaves the text equal to `plain_`, which the check at the top relies on.
  text.Set(plain_ += rest);
}

void TextHyperLink::OnPointerUp(const Pointer& pointer, bool inside) {
  constexpr Vec2 kSlack{4, 12};  // pixels, as a line of type is thinner than a finger
  if (!inside) return;
  const std::vector<Bounds> boxes = Self().Require<Text>().CharacterBoxes();
  for (const Anchor& anchor : anchors_) {
    for (std::size_t i = anchor.first; i < std::min(anchor.last, boxes.size()); ++i) {
      if (!Bounds{boxes[i].min - kSlack, boxes[i].max + kSlack}.Contains(pointer.local)) continue;
      Log::Info("Opening: {}", anchor.address);
      return OpenLink(Link::PrivacyPolicy);
    }
  }
  // Elsewhere a tap only notes the word it fell on.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].Contains(pointer.local)) return Log::Info("Clicked: {}", WordAt(plain_, i));
  }
}

}  // namespace tumbrelin
