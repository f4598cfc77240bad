#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace tumbrelin {

/// A named pipe in place of a file, that nothing writes to. Whoever still waits on it after a while fails the test
/// and is let go, so that a reader that blocks shows as a failure and not as a test that never ends.
class PipeInPlace {
 public:
  static constexpr auto kPatience = std::chrono::seconds(10);

  explicit PipeInPlace(std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::create_directories(path_.parent_path());
    EXPECT_EQ(mkfifo(path_.c_str(), 0644), 0) << path_;
    watchdog_ = std::thread([this] { LetGoOfReaders(); });
  }
  PipeInPlace(const PipeInPlace&) = delete;
  ~PipeInPlace() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    watchdog_.join();
  }

 private:
  void LetGoOfReaders() {
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, kPatience, [this] { return done_; })) return;
    // A writer that opens and closes its end gives a waiting reader the end of the stream.
    for (bool reported = false; !wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });) {
      // This end opens only while a reader has the other one open.
      const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer < 0) continue;
      struct stat facts {};
      const bool isPipe = fstat(writer, &facts) == 0 && S_ISFIFO(facts.st_mode);
      close(writer);
      if (isPipe && !std::exchange(reported, true)) ADD_FAILURE() << "something waited on the pipe " << path_;
    }
  }

  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread watchdog_;
};

}  // namespace tumbrelin
