#include "engine/prefs/storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/runtime.h"

namespace tumbrelin {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return true;
}

/// "save.txt.1234-9f3a0c21.tmp": a temporary file of process 1234, with a part that no other program can foresee.
std::string TemporaryName(const fs::path& file, pid_t process) {
  thread_local std::mt19937 draw{std::random_device{}()};
  return fmt::format("{}.{}-{:08x}.tmp", file.string(), process, static_cast<std::uint32_t>(draw()));
}

/// The process whose write left `file`, if it is one of our temporary files: "save.txt.1234-9f3a0c21.tmp", or
/// "save.txt.1234.tmp" as earlier versions named them; `drawn` tells which.
std::optional<pid_t> WriterOf(const fs::path& file, bool* drawn = nullptr) {
  if (file.extension() != ".tmp") return std::nullopt;
  const std::string part = file.stem().extension().string();
  if (part.size() < 2) return std::nullopt;
  const std::string_view mark = std::string_view(part).substr(1);
  const std::string_view number = mark.substr(0, mark.find('-'));
  const bool hasDrawn = number.size() < mark.size();
  if (hasDrawn) {
    const std::string_view tail = mark.substr(number.size() + 1);
    if (tail.size() != 8 || !std::ranges::all_of(tail, [](unsigned char c) { return std::isxdigit(c) != 0; })) {
      return std::nullopt;
    }
  }
  pid_t process = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), process);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  if (drawn) *drawn = hasDrawn;
  return process;
}

bool IsLeftOver(const fs::directory_entry& entry, bool onlyDrawn = false) {
  bool drawn = false;
  const std::optional<pid_t> writer = WriterOf(entry.path(), &drawn);
  if (!writer || !entry.is_regular_file() || (onlyDrawn && !drawn)) return false;
  // Another game that shares the folder may be writing; but a write takes a moment, not an hour.
  constexpr auto kOldest = std::chrono::hours(1);
  std::error_code error;
  const bool old = fs::file_time_type::clock::now() - entry.last_write_time(error) > kOldest;
  const bool gone = *writer == getpid() || (kill(*writer, 0) != 0 && errno == ESRCH);
  return gone || (old && !error);
}

/// The rest of a file, unless it has more than `limit` bytes; one that grows while it is read may.
FileRead ReadToEnd(int file, std::size_t limit) {
  constexpr std::size_t kChunk = 64 << 10;
  FileRead read{FileRead::Outcome::Read};
  std::size_t filled = 0;
  for (;;) {
    read.contents.resize(std::min(filled + kChunk, limit + 1));
    const ssize_t got = ::read(file, read.contents.data() + filled, read.contents.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {FileRead::Outcome::Failed};
    if (got == 0) break;
    filled += got;
    if (filled > limit) return {FileRead::Outcome::TooLarge};
  }
  read.contents.resize(filled);
  return read;
}

/// The data folder, with the thread that writes into it.
class DataFolder {
 public:
  /// Only what no other program names so is removed at once: a temporary name of the earlier form goes before the
  /// first write of its file.
  DataFolder() {
    if (folder_.empty()) return;
    RemoveOurs(folder_);
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
      if (entry->is_directory(error) && !entry->is_symlink(error)) RemoveOurs(entry->path());
    }
  }
  ~DataFolder() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
  }

  std::optional<fs::path> PathOf(std::string_view name) const {
    return folder_.empty() ? std::nullopt : std::optional(folder_ / name);
  }

  /// What has been handed over and is not on disk, be it still queued or refused.
  std::optional<std::string> Unwritten(std::string_view name) {
    const std::lock_guard lock(mutex_);
    const auto found = unwritten_.find(name);
    return found == unwritten_.end() ? std::nullopt : std::optional(found->second);
  }

  void Write(std::string name, std::string contents) {
    const std::lock_guard lock(mutex_);
    unwritten_[name] = std::move(contents);
    if (folder_.empty()) return;
    queue_.push_back(std::move(name));
    if (!writer_.joinable()) writer_ = std::thread(&DataFolder::WriteQueued, this);
    changed_.notify_all();
  }

  void Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty(); });
  }

  bool HasFailed() const { return failed_; }

  void Forget(std::string_view name) {
    Flush();
    const std::lock_guard lock(mutex_);
    unwritten_.erase(std::string(name));
  }

 private:
  static void RemoveOurs(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
      if (IsLeftOver(*entry, true)) leftovers.push_back(entry->path());
    }
    for (const fs::path& file : leftovers) fs::remove(file, error);
  }

  void WriteQueued() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
      if (queue_.empty()) return;
      const std::string name = queue_.front();
      // An earlier turn may have written this one's contents already.
      if (unwritten_.contains(name)) {
        const std::string contents = unwritten_[name];
        lock.unlock();
        // Only the temporary files of our own files go: the folder may hold other programs' files too.
        if (cleaned_.insert(name).second) {
          const fs::path file = folder_ / name;
          RemoveLeftoverTemporaries(file.parent_path(), file.filename().string() + ".");
        }
        const bool written = WriteFileSafely(folder_ / name, contents);
        lock.lock();
        if (written && unwritten_[name] == contents) unwritten_.erase(name);
        if (!written && !failed_.exchange(true)) {
          Log::Warning("Cannot write to {}: progress will not be kept", folder_.string());
        }
      }
      queue_.pop_front();
      changed_.notify_all();
    }
  }

  const fs::path folder_ = Runtime::Current().Options().dataFolder;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::string, std::less<>> unwritten_;
  std::deque<std::string> queue_;
  bool closing_ = false;
  std::atomic<bool> failed_ = false;  // and reported
  /// The files whose leftover temporaries are gone; the writer thread's own.
  std::set<std::string> cleaned_;
  std::thread writer_;
};

DataFolder& Folder() { return Services::Get<DataFolder>(); }

}  // namespace

bool WriteFileSafely(const fs::path& file, std::string_view contents) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // Named after the process, as two games may share a folder, and made new: whatever already has the name, a link
  // planted there too, is neither followed nor reused.
  constexpr int kTries = 8;
  std::string temporary;
  int handle = -1;
  for (int attempt = 0; attempt < kTries && handle < 0; ++attempt) {
    temporary = TemporaryName(file, getpid());
    handle = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (handle < 0 && errno != EEXIST) return false;
  }
  if (handle < 0) return false;
  const bool synced = WriteAll(handle, contents) && fsync(handle) == 0;
  if (close(handle) != 0 || !synced || rename(temporary.c_str(), file.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  // The rename lasts through a power cut only once the folder is synced too.
  if (const int folder = open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

void RemoveLeftoverTemporaries(const fs::path& folder, std::string_view stem) {
  std::error_code error;
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with(stem) && IsLeftOver(*entry)) leftovers.push_back(entry->path());
  }
  for (const fs::path& file : leftovers) fs::remove(file, error);
}

std::string_view FileRead::Reason() const {
  switch (outcome) {
    case Outcome::Read:
      return "was read";
    case Outcome::Missing:
      return "is missing";
    case Outcome::NotAFile:
      return "is not a file";
    case Outcome::TooLarge:
      return "is too large";
    case Outcome::Failed:
      break;
  }
  return "cannot be read";
}

FileRead ReadFileSafely(const fs::path& file, std::size_t limit) {
  using enum FileRead::Outcome;
  struct stat facts {};
  if (stat(file.c_str(), &facts) != 0) return {errno == ENOENT || errno == ENOTDIR ? Missing : Failed};
  if (!S_ISREG(facts.st_mode)) return {NotAFile};
  if (static_cast<std::uintmax_t>(facts.st_size) > limit) return {TooLarge};
  // Not blocking, in case it has been swapped for a pipe since.
  const int handle = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) return {errno == ENOENT ? Missing : Failed};
  FileRead read;
  if (fstat(handle, &facts) != 0) {
    read.outcome = Failed;
  } else if (!S_ISREG(facts.st_mode)) {
    read.outcome = NotAFile;
  } else {
    read = ReadToEnd(handle, limit);
  }
  close(handle);
  return read;
}

bool Storage::Exists(std::string_view name) {
  std::error_code error;
  const auto path = Folder().PathOf(name);
  return Folder().Unwritten(name) || (path && fs::exists(*path, error));
}

std::optional<std::string> Storage::Read(std::string_view name, std::size_t limit) {
  if (auto contents = Folder().Unwritten(name)) return contents;
  const auto path = Folder().PathOf(name);
  if (!path) return std::nullopt;
  FileRead read = ReadFileSafely(*path, limit);
  if (read.outcome == FileRead::Outcome::Read) return std::move(read.contents);
  // Whatever is in the way would be replaced by the next write: set aside, it is kept.
  if (read.outcome != FileRead::Outcome::Missing) SetAside(name, read.Reason());
  return std::nullopt;
}

void Storage::Write(std::string_view name, std::string contents) {
  Folder().Write(std::string(name), std::move(contents));
}

void Storage::Flush() { Folder().Flush(); }

bool Storage::CannotWrite() { return Folder().HasFailed(); }

void Storage::Delete(std::string_view name) {
  Folder().Forget(name);
  std::error_code error;
  if (const auto path = Folder().PathOf(name)) fs::remove(*path, error);
  if (error) Log::Warning("Cannot delete {}: {}", name, error.message());
}

void Storage::SetAside(std::string_view name, std::string_view reason) {
  Folder().Forget(name);
  std::error_code error;
  if (const auto path = Folder().PathOf(name)) fs::rename(*path, path->string() + ".bad", error);
  if (error) {
    Log::Warning("{} {}, and cannot be set aside: {}", name, reason, error.message());
  } else {
    Log::Warning("{0} {1}, and was set aside as {0}.bad", name, reason);
  }
}

}  // namespace tumbrelin
