/*
 * Reads all terms into one table at construction and serves every lookup from it. Translate
 * fetches a term in the current language and sends it through FormatText only if there are
 * arguments.
 */
#include "core/localization/language_data.h"

#include <charconv>

#include "core/localization/in_text_language.h"
#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace tumbrelin {

int LanguageId(std::string_view language) {
  const auto found = std::ranges::find(LanguagesArray, language);
  return found == LanguagesArray.end() ? -1 : static_cast<int>(found - LanguagesArray.begin());
}

InTextLanguageData::InTextLanguageData() {
  for (const std::string& file : Assets::List("text")) {
    const Json terms = ReadJsonAsset(file);
    for (const auto& [id, texts] : terms.items()) {
      LanguageTerm term;
      // A language that the file leaves out gets an empty text, so the array can be indexed by any
      // valid id.
      for (std::size_t i = 0; i < term.size(); ++i) term[i] = texts.value(LanguagesArray[i], "");
      // The first text of a repeated term stays, because emplace does not overwrite.
      if (!terms_.emplace(id, std::move(term)).second) Log::Error("{} repeats the term \"{}\"", file, id);
    }
  }
}

std::string InTextLanguageData::GetTranslation(std::string_view id, std::string_view language) const {
  if (id.empty()) return {};
  const auto term = terms_.find(id);
  if (term == terms_.end()) {
    Log::Error("There is no term \"{}\"", id);
    return {};
  }
  const int index = language.empty() ? InTextLanguageBase::LanguageGlobalId() : LanguageId(language);
  return term->second[index < 0 ? kEnglish : index];
}

std::string FormatText(std::string_view text, const std::vector<std::string>& arguments) {
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    const bool isBrace = letter == '{' || letter == '}';
    if (!isBrace || (at + 1 < text.size() && text[at + 1] == letter)) {
      result += letter;
      // For a doubled brace this skips the second one, so "{{" gives "{".
      at += isBrace;
      continue;
    }
    // Starts out of range: from_chars leaves it alone when it reads no number, as in "{}", and the
    // check below then refuses it. For "{1}" with two arguments, index becomes 1 and at lands on
    // the closing brace.
    std::size_t index = arguments.size();
    at = std::from_chars(text.data() + at + 1, text.data() + text.size(), index).ptr - text.data();
    if (letter != '{' || index >= arguments.size() || at == text.size() || text[at] != '}') {
      Log::Error("Cannot format \"{}\" with {} argument(s)", text, arguments.size());
      return std::string(text);
    }
    result += arguments[index];
  }
  return result;
}

std::string Translate(std::string_view id, const std::vector<std::string>& arguments) {
  const std::string text = InTextLanguageData::Instance().GetTranslation(id);
  return arguments.empty() ? text : FormatText(text, arguments);
}

}  // namespace tumbrelin
