#pragma once

#include <chrono>

namespace tumbrelin {

/// Reports when the main thread stops responding.
class Watchdog {
 public:
  virtual ~Watchdog() = default;
  /// While started, it looks every `interval` whether the last frame is more than `timeout` ago.
  virtual void Create(std::chrono::milliseconds timeout, std::chrono::milliseconds interval) = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  /// Holds the main thread up for long enough to be reported.
  virtual void GenerateHang() = 0;
};

/// Only remembers whether it should be watching.
class FakeWatchdog : public Watchdog {
 public:
  bool Running = false;

  void Create(std::chrono::milliseconds, std::chrono::milliseconds) override {}
  void Start() override { Running = true; }
  void Stop() override { Running = false; }
  void GenerateHang() override {}
};

}  // namespace tumbrelin
