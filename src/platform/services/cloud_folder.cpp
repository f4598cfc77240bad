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

/// The slot's text; empty when there is none. Whatever stands there that is no readable file of a save's size, be it a
/// folder, a pipe, a link to a device or to nowhere, a huge or an unreadable file, would keep the slot stale for ever:
/// it is set aside once, as the data folder's files are, and the slot reads as empty, so that the next save writes a
/// fresh copy.
std::optional<std::string> Read(const fs::path& slot) {
  FileRead read = ReadFileSafely(slot, Storage::kLargestFile);
  if (read.outcome == FileRead::Outcome::Read) return std::move(read.contents);
  if (!IsReachable(slot)) return std::nullopt;
  if (read.outcome == FileRead::Outcome::Missing) return "";
  fs::path aside = slot;
  aside += ".bad";
  std::error_code error;
  fs::remove_all(aside, error);
  fs::rename(slot, aside, error);
  if (error) {
    Log::Warning("{} {}, and cannot be set aside: {}", slot.string(), read.Reason(), error.message());
    return std::nullopt;
  }
  Log::Warning("{0} {1}, and was set aside as {0}.bad", slot.string(), read.Reason());
  return "";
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
