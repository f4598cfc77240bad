#pragma once

#include "core/save/save_object.h"
#include "engine/prefs/storage.h"

/// The save file.
namespace tumbrelin::SaveSystem {

inline constexpr std::string_view kFile = "Saves/save.txt";

/// Replaces the file whole, without holding up the frame. Writes reach the disk in the order they were asked for.
inline void Save(const SaveObject& record) { Storage::Write(kFile, record.ToText()); }

/// Nothing if there is no file, or a damaged one, which is then set aside.
inline std::optional<SaveObject> Load() {
  const std::optional<std::string> text = Storage::Read(kFile);
  if (!text) return std::nullopt;
  std::optional<SaveObject> record = SaveObject::Parse(*text);
  if (!record) Storage::SetAside(kFile);
  return record;
}

}  // namespace tumbrelin::SaveSystem
