#pragma once

#include <chrono>

namespace tumbrelin {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device's calendar clock. Provide one as a service to replace the default, which is a `GameTimeClock`.
class Clock {
 public:
  static Clock& Current();

  virtual ~Clock() = default;
  virtual UtcTime UtcNow() const = 0;
  /// What the device's time zone adds to UTC just now.
  virtual std::chrono::seconds UtcOffset() const = 0;
  /// The time zone's offset without summer time.
  virtual std::chrono::seconds StandardOffset() const { return UtcOffset(); }
};

/// A clock in UTC that starts at a given moment and follows unscaled game time, so that runs repeat.
class GameTimeClock : public Clock {
 public:
  static constexpr UtcTime kDefaultStart =
      std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);

  explicit GameTimeClock(UtcTime start = kDefaultStart) : start_(start) {}

  UtcTime UtcNow() const override;
  std::chrono::seconds UtcOffset() const override { return {}; }
  void Skip(std::chrono::milliseconds span) { start_ += span; }

 private:
  UtcTime start_;
};

}  // namespace tumbrelin
