#include "engine/render/text.h"

#include "engine/base/services.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/ui/rect.h"

namespace tumbrelin {
namespace {

constexpr float kMiddleAboveBaseline = 0.36f;  // ems: half a capital's height
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 4;  // pixels
// How much larger the type must come out on two lines than on one for the break to be worth it.
constexpr float kWorthBreaking = 1.08f;

struct ScriptChoice {
  Script script = Script::Default;
};

/// In hundredths of an em. Headlines get a thinner one for their size, or they would drown in ink.
int OutlineWidth(float size) { return size < 100 ? 11 : size < 180 ? 9 : size < 280 ? 7 : 5; }

/// The room in an object's rectangle. A side of no length sets no limit.
Vec2 RoomIn(const UiRect* rect) {
  const Vec2 size = rect ? rect->Size() : Vec2(0);
  return {size.x > 0 ? size.x : INFINITY, size.y > 0 ? size.y : INFINITY};
}

float SideOf(Align align) { return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1; }

/// From ems around the point that a text is aligned on to its object's space.
Affine EmSpace(const Text& text) {
  const UiRect* rect = text.Self().Get<UiRect>();
  const Bounds box = rect ? rect->Local() : Bounds{};
  return Affine::From({Lerp(box.min.x, box.max.x, SideOf(text.Style.align)), box.Centre().y}, 0,
                      Vec2(text.ShownSize()));
}

}  // namespace

/// The text as it was last set, with what that depended on.
struct Text::Fitted {
  Vec2 room;
  float wantedSize;
  bool wrap;
  TextLayout layout;
  float size;
};

Text::Text(std::string value, TextStyle style) : Style(style), value_(std::move(value)) {}

Text::~Text() = default;

void Text::Set(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  fitted_.reset();
}

Vec2 Text::PreferredSize() const {
  const float wrapWidth = Style.wrap ? RoomIn(Self().Get<UiRect>()).x / Style.size : INFINITY;
  return TextLayout::Set(DecodeUtf8(value_), TextScript(), wrapWidth).Size() * Style.size;
}

float Text::ShownSize() const { return Fit().size; }

const TextLayout& Text::Layout() const { return Fit().layout; }

std::vector<Bounds> Text::CharacterBoxes() const {
  const Affine ems = EmSpace(*this);
  const TextLayout& layout = Fit().layout;
  std::vector<Bounds> boxes;
  float top = layout.Size().y / 2;
  for (const TextLayout::Line& line : layout.lines) {
    const float start = -line.width * SideOf(Style.align);
    for (std::size_t i = 0; i < line.letters.size(); ++i) {
      const float left = line.letters[i].x;
      const float right = i + 1 < line.letters.size() ? line.letters[i + 1].x : std::max(line.width, left);
      boxes.push_back({ems.Point({start + left, top - 1}), ems.Point({start + right, top})});
    }
    top -= TextLayout::kLineSpacing;
  }
  return boxes;
}

const Text::Fitted& Text::Fit() const {
  const Vec2 room = RoomIn(Self().Get<UiRect>());
  const Script script = TextScript();
  if (fitted_ && fitted_->room == room && fitted_->wantedSize == Style.size && fitted_->wrap == Style.wrap &&
      fitted_->layout.script == script) {
    return *fitted_;
  }
  fitted_ = std::make_unique<Fitted>(Fitted{room, Style.size, Style.wrap, {.script = script}, 0});
  const std::u32string characters = DecodeUtf8(value_);
  // Smaller type wraps differently, so each size is tried in turn until none that is left could do better.
  for (float size = Style.size; size > fitted_->size; size *= kShrinkStep) {
    TextLayout layout = TextLayout::Set(characters, script, Style.wrap ? room.x / size : INFINITY);
    const Vec2 most = room / layout.Size();
    if (const float fitting = std::min({size, most.x, most.y}); fitting > fitted_->size) {
      fitted_->size = fitting;
      fitted_->layout = std::move(layout);
    }
    if (!Style.wrap || size < kSmallestSize) break;
  }
  if (!Style.wrap && fitted_->size < Style.size) BreakInTwo(characters, room);
  return *fitted_;
}

// A name too long for its box reads better on two lines than in tiny type, where the box has the height for them.
void Text::BreakInTwo(const std::u32string& characters, Vec2 room) const {
  TextLayout layout = TextLayout::SetInTwo(characters, fitted_->layout.script);
  if (layout.lines.size() != 2) return;
  const Vec2 most = room / layout.Size();
  if (const float fitting = std::min({Style.size, most.x, most.y}); fitting >= fitted_->size * kWorthBreaking) {
    fitted_->size = fitting;
    fitted_->layout = std::move(layout);
  }
}

void Text::Draw(Painter& painter) const {
  if (value_.empty()) return;
  const Fitted& fitted = Fit();
  const float side = SideOf(Style.align);
  const Affine ems = painter.Placement() * EmSpace(*this);
  const Vec2 size = fitted.layout.Size();
  if (!painter.Shows(ems, Bounds::Around({size.x * (0.5f - side), 0}, size + 1.f))) return;

  const int outlineWidth = OutlineWidth(Style.size);
  const auto drawLetters = [&](TextureRegion LoadedGlyph::*part, Color color) {
    float baseline = (size.y - 1) / 2 - kMiddleAboveBaseline;
    for (const TextLayout::Line& line : fitted.layout.lines) {
      for (const TextLayout::Letter& letter : line.letters) {
        if (letter.character == kSoftHyphen) continue;
        const Affine pen{ems.x, ems.y, ems.Point({letter.x - line.width * side, baseline})};
        painter.DrawGlyph({letter.character, fitted.layout.script, outlineWidth}, part, pen, color);
      }
      baseline -= TextLayout::kLineSpacing;
    }
  };
  // All outlines first, or each would bite into the letter before it.
  if (Style.outline.a > 0) drawLetters(&LoadedGlyph::outline, Style.outline * kWhite.WithAlpha(Style.color.a));
  drawLetters(&LoadedGlyph::fill, Style.color);
}

bool CanDrawText(std::string_view text) {
  Fonts* fonts = Services::Find<Fonts>();
  return fonts && std::ranges::all_of(DecodeUtf8(text),
                                      [&](char32_t c) { return c == '\n' || c == kSoftHyphen || fonts->Has(c); });
}

Script TextScript() { return Services::Get<ScriptChoice>().script; }

void SetTextScript(Script script) { Services::Get<ScriptChoice>().script = script; }

}  // namespace tumbrelin
