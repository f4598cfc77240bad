#include "platform/fonts.h"

#include <map>

#include "engine/base/services.h"
#include "platform/font_face.h"

namespace tumbrelin {
namespace {

constexpr char kMainFile[] = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf";
// In the heaviest weight the strokes of a kanji run together.
constexpr char kJapaneseFile[] = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf";
constexpr char kEuropeanFile[] = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr char kAsianFile[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSimplifiedIndex = 2, kTraditionalIndex = 3;
// Ems by which the bold faces grow, to stand beside the main one.
constexpr float kEuropeanThickening = 0.016f, kAsianThickening = 0.005f;
constexpr char32_t kFirstAsian = 0x2e80;

/// SDL's font system, for as long as this lives.
struct FontSystem {
  FontSystem() { TTF_Init(); }
  ~FontSystem() { TTF_Quit(); }
};

/// Takes each character from the first installed face that has it.
class SystemFonts : public Fonts {
 public:
  bool Has(char32_t character) override { return Choose(character, Script::Default).found; }
  float Advance(char32_t character, Script script) override { return Choose(character, script).advance; }

  float Kerning(char32_t first, char32_t second) override {
    // After an f the shaper may measure a ligature, which is never drawn.
    if (first >= kFirstAsian || second >= kFirstAsian || first == 'f') return 0;
    const auto [pair, isNew] = kerning_.try_emplace({first, second});
    if (isNew) {
      FontFace* face = Choose(first, Script::Default).face;
      if (face == Choose(second, Script::Default).face) pair->second = face->Kerning(first, second);
    }
    return pair->second;
  }

  GlyphShape Rasterize(char32_t character, Script script, int pixelsPerEm) override {
    return Choose(character, script).face->Rasterize(character, pixelsPerEm);
  }

 private:
  struct Choice {
    FontFace* face;
    bool found;
    float advance;
  };

  const Choice& Choose(char32_t character, Script script) {
    if (const auto known = choices_.find({character, script}); known != choices_.end()) return known->second;
    FontFace* asian = script == Script::TraditionalChinese ? &traditional_ : &simplified_;
    std::array faces{character >= kFirstAsian ? &japanese_ : &main_, &european_, asian};
    if (script != Script::Default && character >= kFirstAsian) std::ranges::rotate(faces, faces.end() - 1);
    const auto found = std::ranges::find_if(faces, [&](FontFace* face) { return face->Has(character); });
    FontFace* face = found == faces.end() ? &main_ : *found;
    return choices_[{character, script}] = {face, found != faces.end(), face->Advance(character)};
  }

  FontSystem system_;
  FontFace main_{kMainFile, 0, 0};
  FontFace japanese_{kJapaneseFile, 0, 0};
  FontFace european_{kEuropeanFile, 0, kEuropeanThickening};
  FontFace simplified_{kAsianFile, kSimplifiedIndex, kAsianThickening};
  FontFace traditional_{kAsianFile, kTraditionalIndex, kAsianThickening};
  std::map<std::pair<char32_t, Script>, Choice> choices_;
  std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

}  // namespace

void InstallFonts() { Services::Provide<Fonts>(std::make_shared<SystemFonts>()); }

}  // namespace tumbrelin
