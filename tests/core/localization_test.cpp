#include <regex>
#include <set>

#include "core/widgets/widgets.h"
#include "drive/driver.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

/// What a text has in braces, and any brace that stands alone.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex braces(R"(\{\d+\}|[{}])");
  if (text.find_first_of("{}") == text.npos) return {};
  return {std::sregex_token_iterator(text.begin(), text.end(), braces), {}};
}

TEST(Translations, EveryTermIsWholeAndDrawableInEveryLanguage) {
  Driver drive;
  ASSERT_FALSE(CanDrawText("\U0010FFFD"));
  const auto& terms = InTextLanguageData::Instance().LanguageTerms();
  ASSERT_FALSE(terms.empty());
  for (const auto& [id, texts] : terms) {
    const std::set<std::string> placeholders = Placeholders(texts[kEnglish]);
    EXPECT_FALSE(placeholders.contains("{") || placeholders.contains("}")) << id << " has a stray brace";
    for (int language = 0; const std::string& text : texts) {
      const std::string where = fmt::format("{} in {}", id, LanguagesArray[language++]);
      EXPECT_NE(text.find_first_not_of(' '), text.npos) << where << " is missing";
      EXPECT_EQ(Placeholders(text), placeholders) << where;
      EXPECT_TRUE(CanDrawText(text)) << where << " has a glyph that no font has: " << text;
    }
  }
}

TEST(Localization, TheFirstLaunchTakesTheDevicesLanguage) {
  for (const auto& [device, stored] :
       {std::pair{"Ukrainian", "Russian"}, {"Indonesian", "Indonesia"}, {"Italian", "English"}}) {
    Driver drive({.systemLanguage = device});
    EXPECT_EQ(InTextLanguageBase::LanguageGlobal(), stored);
    EXPECT_EQ(drive.Get<std::string>("Language"), stored);
  }
}

TEST(Localization, LabelsFollowTheLanguage) {
  Driver drive({.systemLanguage = "Indonesian"});
  Object& canvas = AddCanvas(Scene::Current(), "Canvas");
  const auto addLabel = [&]() -> InTextLanguageBase& {
    InTextLanguageBase& label = AddLabel(canvas, "Label", {}, {});
    label.SetTermId("start.loading", {"я"});
    return label;
  };
  InTextLanguageBase &loud = addLabel(), &hidden = addLabel(), &literal = addLabel();
  drive.Wait(0.1f);
  loud.SetModification(Modification::Upper);
  hidden.Self().SetActive(false);
  literal.SetText("{0}");

  InTextLanguageBase::ChangeToNext();
  InTextLanguageBase::ChangeGlobal("Klingon");
  EXPECT_EQ(loud.GetText().Value(), "ЗАГРУЗКАЯ");
  EXPECT_EQ(literal.GetText().Value(), "{0}");
  hidden.Self().SetActive(true);
  EXPECT_EQ(hidden.GetText().Value(), "Загрузкая");
  InTextLanguageBase::ChangeToPrevious();
  EXPECT_EQ(hidden.GetText().Value(), "Memuatя");

  hidden.SetTermId("no.such.term");
  EXPECT_TRUE(TakeError("no.such.term"));
  EXPECT_EQ(hidden.GetText().Value(), "Memuatя");
  EXPECT_EQ(FormatText("{0} of {1}", {"1"}), "{0} of {1}");
  EXPECT_TRUE(TakeError("Cannot format"));
}

}  // namespace
}  // namespace tumbrelin
