#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/script_object_singleton.h"
#include "engine/prefs/prefs.h"

namespace tumbrelin {

/// The preferences that a save copies, beside the profile points: all that a player would miss, and what guards each
/// reward. A record holds a value for every one of them, so a key whose absence means something cannot be among them;
/// a reward's date may, as an empty date reads as none.
struct SavedKeys : ScriptObjectSingleton<SavedKeys> {
  SavedKeys();

  std::vector<IntKey> Keys;
  std::vector<StringKey> KeysName;

  /// What a payment changes or what guards one: coins, items, levels, trophies, reward steps and timers, achievements
  /// and their counters. Only a payment writes them.
  bool IsPaid(std::string_view name) const { return paid_.contains(name); }
  /// Reads the saved values that a hand may have edited into the range that the game can have made: no coins below
  /// none, no level that does not exist.
  void ReadIntoRange() const;

 private:
  std::set<std::string, std::less<>> paid_;
};

}  // namespace tumbrelin
