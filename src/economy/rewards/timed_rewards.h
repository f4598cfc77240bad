#pragma once

// When each of the timed rewards is on offer, by the device's clock.

namespace tumbrelin {

namespace WheelTimer {
/// Less than a whole hour is left.
bool IsDue();
/// Also schedules the reminder.
void Restart();
}  // namespace WheelTimer

/// Coins for watching an advert. The main view and the shop share the one timer.
namespace FreeCoins {
inline constexpr int kAmount = 500;
/// Less than a whole minute is left. They can be offered only while a rewarded advert is loaded, too.
bool AreDue();
/// Pays them, restarts the timer and saves.
void Grant();
}  // namespace FreeCoins

/// One reward a calendar day, in a cycle of five. Missing a day starts it again.
struct DailyStreak {
  static constexpr int kDays = 5;

  int day = 0;             ///< The step on offer, from 0.
  bool collected = false;  ///< Today's reward has been taken, so that step is tomorrow's.

  static DailyStreak Today();
  /// Stores that this step has been collected today, and schedules the reminder.
  void Advance() const;
};

}  // namespace tumbrelin
