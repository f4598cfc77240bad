#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/script_object_singleton.h"

namespace tumbrelin {

/// The names under which the languages are stored. A language's id is its place here.
inline constexpr std::array<std::string_view, 12> LanguagesArray{"Russian", "English", "Spanish", "Portuguese",
                                                                 "Turkish", "Japan",   "Korean",  "Deutsch",
                                                                 "French",  "ChinaS",  "ChinaT",  "Indonesia"};
inline constexpr int kEnglish = 1;

/// -1 for a name that is not in the list.
int LanguageId(std::string_view language);

/// A text in every language, by language id.
using LanguageTerm = std::array<std::string, LanguagesArray.size()>;

/// The translation table: every term of every file in the text folder.
class InTextLanguageData : public ScriptObjectSingleton<InTextLanguageData> {
 public:
  InTextLanguageData();

  /// An empty language is the current one, and an unknown one is English. An unknown term is a logged error, and empty.
  std::string GetTranslation(std::string_view id, std::string_view language = {}) const;

  const std::map<std::string, LanguageTerm, std::less<>>& LanguageTerms() const { return terms_; }

 private:
  std::map<std::string, LanguageTerm, std::less<>> terms_;
};

/// Replaces {0}, {1} and so on by the arguments, which are taken literally. A placeholder with no argument, or a stray
/// brace, is a logged error and leaves the text as it was.
std::string FormatText(std::string_view text, const std::vector<std::string>& arguments);

/// A term in the current language. For a text that stays on screen use `InTextLanguageBase`, which follows changes.
std::string Translate(std::string_view id, const std::vector<std::string>& arguments = {});

}  // namespace tumbrelin
