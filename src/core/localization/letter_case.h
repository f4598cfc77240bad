#pragma once

#include <string>
#include <string_view>

namespace tumbrelin {

enum class Modification { None = 0, Lower = 1, Upper = 2, UpperFirst = 3, Title = 4 };

/// A UTF-8 text with its case changed. `UpperFirst` and `Title` lower every letter that they do not raise.
std::string Modified(std::string_view text, Modification modification);

inline std::string UppercaseFirst(std::string_view text) { return Modified(text, Modification::UpperFirst); }
inline std::string TitleCase(std::string_view text) { return Modified(text, Modification::Title); }

}  // namespace tumbrelin
