/*
 * Works out the player's language and data folder from environment variables alone. A variable
 * that is unset reads as empty, so both cases take the same fallback.
 */
#include "platform/user_environment.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace tumbrelin {
namespace {

/// The first match wins.
constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"be", "Belarusian"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"id", "Indonesian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
};

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// Such as "pt_BR.UTF-8", or a list like "de:en".
std::string_view MessageLocale() {
  // Ordered by precedence: the first variable that is not empty decides, even if its language is
  // not in the table.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!Variable(name).empty()) return Variable(name);
  }
  return {};
}

}  // namespace

std::string SystemLanguage() {
  const std::string_view locale = MessageLocale();
  // "pt_BR.UTF-8" is cut to "pt_BR" and then to "pt"; "de:en" leaves "de", so only the first
  // language of a list is tried.
  const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@:"));
  const std::string_view language = withCountry.substr(0, withCountry.find('_'));
  for (const auto& [code, name] : kLanguages) {
    // "zh_TW" meets its own row before "zh", while "zh_CN" has none and falls to "zh".
    if (code == withCountry || code == language) return name;
  }
  return "English";
}

std::filesystem::path DefaultDataFolder() {
  const std::filesystem::path dataHome = Variable("XDG_DATA_HOME");
  // A relative path is ignored, as it would depend on the working directory.
  if (dataHome.is_absolute()) return dataHome / "tumbrelin";
  const std::filesystem::path home = Variable("HOME");
  // Joining onto an empty home would give a relative path, so the empty one is returned instead.
  return home.empty() ? home : home / ".local/share/tumbrelin";
}

}  // namespace tumbrelin
