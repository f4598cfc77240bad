#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbrelin {

/// The save record, as the file and the cloud slot hold it. Each list of keys goes with a list of values, index for
/// index.
struct SaveObject {
  std::vector<std::string> JsonKeysList;
  std::vector<int> JsonAmountList;
  std::vector<std::string> JsonNamesKeysList;
  std::vector<std::string> JsonNamesAmountList;
  float JsonMyPoints = 0;
  /// Raised by every save: of two records, the one with the higher counter is the newer.
  int JsonSaveNum = 0;

  /// The saved keys as the preference store holds them now.
  static SaveObject FromPrefs(int saveNum);
  /// Writes the keys that it lists, whether or not this version of the game saves them.
  void ToPrefs() const;

  /// Nothing for a text that is not a well-formed record.
  static std::optional<SaveObject> Parse(std::string_view text);
  std::string ToText() const;

  bool operator==(const SaveObject&) const = default;
};

}  // namespace tumbrelin
