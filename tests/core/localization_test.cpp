/*
 * Checks the translation table against itself, the fonts and the source code, and then how labels
 * and the stored language behave. The table tests go through all terms, so a new term is covered
 * without a change here. The label test depends on its order, as each language change starts from
 * the one before.
 */
#include <fstream>
#include <regex>
#include <set>

#include "core/widgets/widgets.h"
#include "drive/driver.h"
#include "engine/base/assets.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

/// What a text has in braces, and any brace that stands alone.
std::set<std::string> Placeholders(const std::string& text) {
  // The numbered form is tried first, so "{0} of {" gives "{0}" and a lone "{".
  static const std::regex braces(R"(\{\d+\}|[{}])");
  if (text.find_first_of("{}") == text.npos) return {};
  return {std::sregex_token_iterator(text.begin(), text.end(), braces), {}};
}

TEST(Translations, EveryTermIsWholeAndDrawableInEveryLanguage) {
  Driver drive;
  // No font should have this private-use character. If it counted as drawable, the glyph check
  // below would prove nothing.
  ASSERT_FALSE(CanDrawText("\U0010FFFD"));
  const auto& terms = InTextLanguageData::Instance().LanguageTerms();
  ASSERT_FALSE(terms.empty());
  for (const auto& [id, texts] : terms) {
    // English is the reference. Being sets, the placeholders may come in another order or repeat
    // in a translation, but none may be missing or added.
    const std::set<std::string> placeholders = Placeholders(texts[kEnglish]);
    EXPECT_FALSE(placeholders.contains("{") || placeholders.contains("}")) << id << " has a stray brace";
    for (int language = 0; const std::string& text : texts) {
      const std::string where = fmt::format("{} in {}", id, LanguagesArray[language++]);
      // Catches texts made only of spaces as well as empty ones.
      EXPECT_NE(text.find_first_not_of(' '), text.npos) << where << " is missing";
      EXPECT_EQ(Placeholders(text), placeholders) << where;
      EXPECT_TRUE(CanDrawText(text)) << where << " has a glyph that no font has: " << text;
    }
  }
}

/// Every literal in the code, comments aside, that is shaped like a term: "policy.title". Ids put together at run
/// time ("rank." plus a number) end in a dot or a dash and are left to the tests of their screens.
std::set<std::string> TermsInTheSources() {
  const std::regex literal(R"re("([a-z][a-z0-9-]*(?:\.[a-z0-9-]*[a-z0-9])+)")re");
  // File names have the shape of terms too: "icon.png" or "libx.so.2" is dropped here, while
  // "policy.title" stays.
  const std::regex fileName(R"re(\.(json|so(\.\d+)*|png|svg|ogg|wav|txt|bad)$)re");
  std::set<std::string> terms;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Path("../../src"))) {
    std::ifstream file(entry.path());
    for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
      // Without a comment find gives npos, and substr then keeps the whole line.
      line = line.substr(0, line.find("//"));
      for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
        if (!std::regex_search((*match)[1].str(), fileName)) terms.insert((*match)[1]);
      }
    }
  }
  return terms;
}

TEST(Translations, EveryTermThatTheCodeNamesIsInTheTable) {
  Driver drive;
  const std::set<std::string> named = TermsInTheSources();
  // A term known to be in the code shows that the scan has found the sources; an empty set would
  // pass the loop below unchecked.
  ASSERT_TRUE(named.contains("policy.title"));
  const auto& terms = InTextLanguageData::Instance().LanguageTerms();
  for (const std::string& term : named) EXPECT_TRUE(terms.contains(term)) << term << " is not in assets/text";
}

TEST(Localization, TheFirstLaunchTakesTheDevicesLanguage) {
  for (const auto& [device, stored] :
       {std::pair{"Ukrainian", "Russian"}, {"Indonesian", "Indonesia"}, {"Italian", "English"}}) {
    // A new driver for each case makes each one a first launch. Italian stands for a language
    // without a translation and ends in English.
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
    // The argument is a Cyrillic letter, so the upper-case label also shows that case changes
    // reach beyond ASCII and into arguments.
    label.SetTermId("start.loading", {"я"});
    return label;
  };
  InTextLanguageBase &loud = addLabel(), &hidden = addLabel(), &literal = addLabel();
  drive.Wait(0.1f);
  loud.SetModification(Modification::Upper);
  hidden.Self().SetActive(false);
  literal.SetText("{0}");

  InTextLanguageBase::ChangeToNext();
  // An unknown name must leave the language chosen by the line above in place.
  InTextLanguageBase::ChangeGlobal("Klingon");
  EXPECT_EQ(loud.GetText().Value(), "ЗАГРУЗКАЯ");
  // Text set directly is no term: it is neither formatted nor replaced when the language changes.
  EXPECT_EQ(literal.GetText().Value(), "{0}");
  hidden.Self().SetActive(true);
  // The label was inactive during the change and has to catch up once it is shown.
  EXPECT_EQ(hidden.GetText().Value(), "Загрузкая");
  InTextLanguageBase::ChangeToPrevious();
  EXPECT_EQ(hidden.GetText().Value(), "Memuatя");

  hidden.SetTermId("no.such.term");
  EXPECT_TRUE(TakeError("no.such.term"));
  // After an unknown term the label keeps its last good text.
  EXPECT_EQ(hidden.GetText().Value(), "Memuatя");
  // There is no argument for {1}, so the pattern comes back whole, without even {0} filled in.
  EXPECT_EQ(FormatText("{0} of {1}", {"1"}), "{0} of {1}");
  EXPECT_TRUE(TakeError("Cannot format"));
}

}  // namespace
}  // namespace tumbrelin
