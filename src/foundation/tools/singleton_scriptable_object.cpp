/*
 * Looks up a settings asset by name and answers a missing one with "{}", which still parses.
 */
#include "foundation/tools/singleton_scriptable_object.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace tumbrelin {

std::string ReadSettingsAsset(std::string_view name) {
  const std::string asset = fmt::format("data/services/{}.json", name);
  // With the error_code overload a failed check counts as missing instead of throwing.
  if (std::error_code error; std::filesystem::exists(Assets::Path(asset), error)) return Assets::Read(asset);
  Log::Info("Creating ScriptableObject: Resources/{}.asset", name);
  return "{}";
}

}  // namespace tumbrelin
