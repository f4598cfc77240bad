#pragma once

namespace tumbrelin {

/// The whole numbers from `start` to `end`, both included.
struct IntRange {
  int start = 0;
  int end = 0;

  constexpr bool Inside(int value) const { return start <= value && value <= end; }
  constexpr bool operator==(const IntRange&) const = default;
};

}  // namespace tumbrelin
