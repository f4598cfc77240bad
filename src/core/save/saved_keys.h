#pragma once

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
};

}  // namespace tumbrelin
