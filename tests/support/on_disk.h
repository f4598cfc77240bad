#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/save_system.h"
#include "engine/prefs/storage.h"

namespace tumbrelin {

/// What the save file on disk holds for `key`, as a kill now would leave it for the next launch; nothing when absent.
inline std::optional<int> OnDisk(std::string_view key) {
  Storage::Flush();
  const std::optional<SaveObject> record = SaveSystem::Load();
  if (!record) return std::nullopt;
  const auto found = std::ranges::find(record->JsonKeysList, key);
  if (found == record->JsonKeysList.end()) return std::nullopt;
  return record->JsonAmountList[found - record->JsonKeysList.begin()];
}

/// The same for a text key.
inline std::optional<std::string> TextOnDisk(std::string_view key) {
  Storage::Flush();
  const std::optional<SaveObject> record = SaveSystem::Load();
  if (!record) return std::nullopt;
  const auto found = std::ranges::find(record->JsonNamesKeysList, key);
  if (found == record->JsonNamesKeysList.end()) return std::nullopt;
  return record->JsonNamesAmountList[found - record->JsonNamesKeysList.begin()];
}

}  // namespace tumbrelin
