#include "platform/services/cloud_folder.h"

#include "engine/base/log.h"
#include "engine/prefs/storage.h"

namespace tumbrelin {
namespace {

namespace fs = std::filesystem;

fs::path DescriptionOf(fs::path slot) { return slot += ".description"; }

/// A folder that has gone, as an unmounted one does, is not an empty one.
bool IsReachable(const fs::path& slot) {
  std::error_code error;
  return fs::is_directory(slot.parent_path(), error);
}

std::optional<std::string> Read(const fs::path& slot) {
  FileRead read = ReadFileSafely(slot, Storage::kLargestFile);
  if (read.outcome == FileRead::Outcome::Missing && IsReachable(slot)) return "";
  if (read.outcome != FileRead::Outcome::Read) return std::nullopt;
  return std::move(read.contents);
}

}  // namespace

Pending<SignInResult> CloudFolder::SignIn() {
  return jobs_.Request([folder = folder_](const auto&) -> SignInResult {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return {.user = UserProfile{folder.string(), "Player"}};
    Log::Warning("Cannot use {} as the cloud folder: {}", folder.string(), error.message());
    return {.message = error.message()};
  });
}

Pending<std::optional<std::string>> CloudFolder::ReadSlot(const std::string& slot) {
  return jobs_.Request([file = folder_ / slot](const auto&) {
    // Each launch reads the slot first. The folder may hold the player's other files: only the slot's are ours.
    RemoveLeftoverTemporaries(file.parent_path(), file.filename().string() + ".");
    std::optional<std::string> bytes = Read(file);
    if (!bytes) Log::Warning("Cannot read the cloud save {}", file.string());
    return bytes;
  });
}

Pending<bool> CloudFolder::CommitSlot(const std::string& slot, std::string bytes, std::string description) {
  return jobs_.Request([file = folder_ / slot, bytes = std::move(bytes), description](const auto&) {
    if (!IsReachable(file) || !WriteFileSafely(file, bytes)) {
      Log::Warning("Cannot write the cloud save {}", file.string());
      return false;
    }
    WriteFileSafely(DescriptionOf(file), description + "\n");
    return true;
  });
}

Pending<bool> CloudFolder::DeleteSlot(const std::string& slot) {
  return jobs_.Request([file = folder_ / slot](const auto&) {
    std::error_code error;
    fs::remove(DescriptionOf(file), error);
    fs::remove(file, error);
    return !error && IsReachable(file);
  });
}

}  // namespace tumbrelin
