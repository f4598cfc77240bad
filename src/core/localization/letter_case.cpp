/*
 * Decodes a UTF-8 text to wide characters, changes them one by one, and encodes the result again.
 */
#include "core/localization/letter_case.h"

#include <locale>

namespace tumbrelin {

std::string Modified(std::string_view text, Modification modification) {
  if (modification == Modification::None) return std::string(text);
  static const std::locale unicode("C.UTF-8");
  const auto& codec = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(unicode);

  std::mbstate_t state{};
  // A character takes at least one byte, so there are never more letters than bytes.
  std::wstring letters(text.size(), L'\0');
  const char* read = nullptr;
  wchar_t* end = nullptr;
  if (codec.in(state, text.data(), text.data() + text.size(), read, letters.data(), letters.data() + letters.size(),
               end) != codec.ok) {
    // Bytes that do not decode, or a character cut off at the end, leave the whole text unchanged.
    return std::string(text);
  }

  for (wchar_t* letter = letters.data(); letter != end; ++letter) {
    const bool first = letter == letters.data();
    // The first letter is settled before letter[-1] is read. "big RED" becomes "Big red" with
    // UpperFirst and "Big Red" with Title.
    const bool raise = modification == Modification::Upper || (modification != Modification::Lower && first) ||
                       (modification == Modification::Title && std::isspace(letter[-1], unicode));
    *letter = raise ? std::toupper(*letter, unicode) : std::tolower(*letter, unicode);
  }

  std::string result(letters.size() * codec.max_length(), '\0');
  const wchar_t* taken = nullptr;
  char* written = nullptr;
  codec.out(state, letters.data(), end, taken, result.data(), result.data() + result.size(), written);
  result.resize(written - result.data());
  return result;
}

}  // namespace tumbrelin
