#pragma once

#include "engine/time/clock.h"

namespace tumbrelin {

/// The computer's own clock and time zone.
class SystemClock : public Clock {
 public:
  UtcTime UtcNow() const override;
  std::chrono::seconds UtcOffset() const override;
  std::chrono::seconds StandardOffset() const override;
};

}  // namespace tumbrelin
