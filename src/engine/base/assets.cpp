/*
 * Turns asset names into paths below the run's asset folder, and reads or lists what is there
 * through `Path`.
 */
#include "engine/base/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/runtime.h"

namespace tumbrelin::Assets {

std::filesystem::path Path(std::string_view name) { return Runtime::AssetFolder() / name; }

std::string Read(std::string_view name) {
  // Binary, so that no platform translates line ends.
  std::ifstream file(Path(name), std::ios::binary);
  if (!file) {
    Log::Error("Missing asset {}", name);
    return {};
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> names;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Path(folder), error)) {
    if (entry.is_regular_file()) names.push_back(fmt::format("{}/{}", folder, entry.path().filename().string()));
  }
  // Directory order differs between systems.
  std::ranges::sort(names);
  return names;
}

}  // namespace tumbrelin::Assets
