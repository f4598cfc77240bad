#pragma once

#include <thread>

#include "foundation/tools/watchdog.h"

namespace tumbrelin {

/// Watches the frames from a thread, and logs a warning when they stop coming.
class FrameWatchdog : public Watchdog {
 public:
  void Create(std::chrono::milliseconds timeout, std::chrono::milliseconds interval) override;
  void Start() override;
  void Stop() override { watcher_ = {}; }
  void GenerateHang() override { std::this_thread::sleep_for(timeout_ + 2 * interval_); }

 private:
  std::chrono::milliseconds timeout_{}, interval_{};
  std::jthread watcher_;
};

}  // namespace tumbrelin
