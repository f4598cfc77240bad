/*
 * Tells when the wheel, the free coins and the daily reward are on offer by comparing stored times
 * with the device's clock. Nothing ticks: taking a reward stores the next time, and a query
 * subtracts. The first two use plain delays, the daily one whole calendar days.
 */
#include "economy/rewards/timed_rewards.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/wallet.h"
#include "economy/rewards/reminders.h"
#include "foundation/time/date_time_helper.h"

namespace tumbrelin {
namespace {

using std::chrono::days, std::chrono::hours, std::chrono::minutes;

constexpr hours kSpinDelay{5};
constexpr minutes kFreeCoinsDelay{45};

auto TimeUntil(const StringKey& key) {
  const LocalTime then = DateTimeHelper::GetFromPreferences(key);
  return then - DeviceNow();
}

}  // namespace

// With a delay of five hours, the wheel is due once just over four have passed; the reminder still
// comes at five.
bool WheelTimer::IsDue() { return TimeUntil(Keys::kNextSpin) < hours(1); }

void WheelTimer::Restart() {
  const LocalTime next = DeviceNow() + kSpinDelay;
  SendReminder("spin", next);
  DateTimeHelper::SetToPreferences(next, Keys::kNextSpin);
}

bool FreeCoins::AreDue() { return TimeUntil(Keys::kNextFreeCoins) < minutes(1); }

void FreeCoins::Grant() {
  const Payment payment;
  DateTimeHelper::SetToPreferences(DeviceNow() + kFreeCoinsDelay, Keys::kNextFreeCoins);
  Wallet::Earn(kAmount);
}

DailyStreak DailyStreak::Today() {
  const auto wait = DateTimeHelper::GetFromPreferences(Keys::kNextRewardDay, true) - DateTimeHelper::Today();
  const auto wholeDays = std::chrono::duration_cast<days>(wait).count();
  // The stored day is the one after the last collection. One day left means today's reward is
  // taken, zero means the stored step is on offer, and below zero a day was missed and the cycle
  // restarts at step 0.
  return {wholeDays < 0 ? 0 : Prefs::Get(Keys::kRewardDay), wholeDays > 0};
}

void DailyStreak::Advance() const {
  // Steps run from 0 to 4; step 4, or a value out of range, leads back to 0.
  Prefs::Set(Keys::kRewardDay, day >= 0 && day < kDays - 1 ? day + 1 : 0);
  DateTimeHelper::SetToPreferences(DateTimeHelper::Today() + days(1), Keys::kNextRewardDay);
  SendReminder("daily", DeviceNow() + days(1));
}

}  // namespace tumbrelin
