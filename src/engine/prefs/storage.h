#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tumbrelin {

/// Writes through a new temporary file of a name that cannot be foreseen, which is synced and renamed, making the
/// folders as needed. Blocks; any thread.
bool WriteFileSafely(const std::filesystem::path& file, std::string_view contents);

/// Removes the temporary files that writes cut off by a crash left in `folder`, of the files whose names begin with
/// `stem`: those of processes that have gone, and any an hour old. Call it before this process writes there.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, std::string_view stem = {});

/// What reading a file found.
struct FileRead {
  enum class Outcome {
    Read,
    Missing,
    NotAFile,  ///< A folder, a pipe, a device: opening one could wait for ever, or read without end.
    TooLarge,
    Failed,
  };
  Outcome outcome = Outcome::Missing;
  std::string contents;  ///< When read.
  /// Why it was not, in a few words.
  std::string_view Reason() const;
};

/// Reads a regular file of at most `limit` bytes whole, and never waits on anything else. Any thread.
FileRead ReadFileSafely(const std::filesystem::path& file, std::size_t limit);

/// The files of the data folder, by relative name ("Saves/save.txt"). Main thread only. The temporary files that
/// earlier runs left in it and in its folders are removed at the start, those of the earlier form before the first
/// write of their file, and no others.
namespace Storage {

/// No file of ours comes near this size.
inline constexpr std::size_t kLargestFile = 4 << 20;

bool Exists(std::string_view name);
/// The contents, writes still under way included; nothing when there is no such file. Something there that cannot be
/// read as a file of at most `limit` bytes is set aside, as a damaged one is, and counts as none.
std::optional<std::string> Read(std::string_view name, std::size_t limit = kLargestFile);

/// Hands the contents to the writer thread, which keeps the order of writes. A folder that cannot be written is
/// reported once, and the contents then last for this run.
void Write(std::string_view name, std::string contents);
/// Waits until everything is on disk.
void Flush();
/// A write has failed in this run, so what the player does is not kept.
bool CannotWrite();

void Delete(std::string_view name);
/// Renames a file that does not parse to `*.bad`, with one log line that says what is wrong with it.
void SetAside(std::string_view name, std::string_view reason = "is damaged");

}  // namespace Storage
}  // namespace tumbrelin
