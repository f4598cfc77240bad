#pragma once

#include <filesystem>
#include <string>

namespace tumbrelin {

/// The English name of the locale's language ("German", "ChineseSimplified"); "English" for one we have no name for.
std::string SystemLanguage();

/// $XDG_DATA_HOME/tumbrelin, which is usually ~/.local/share/tumbrelin. Empty for a user without a home.
std::filesystem::path DefaultDataFolder();

}  // namespace tumbrelin
