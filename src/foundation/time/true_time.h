#pragma once

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "foundation/time/local_time.h"

namespace tumbrelin {

/// A clock that the player cannot move: network time once a server has answered, and the device's until then.
class TrueTime : public Component {
 public:
  /// Creates the clock if there is none.
  static TrueTime& Instance();

  static bool Synchronized();
  static LocalTime Now();

  // The parts of `Now`.
  static std::chrono::milliseconds TimeOfDay();
  static int Year();
  static int Month();
  static int Day();
  static int Hour();
  static int Minute();
  static int Second();
  static int DayOfYear();
  static std::chrono::weekday DayOfWeek();
  /// Sunday is 0.
  static int NumberDayOfWeek();
  static int NumberWeekOfMonth() { return GetWeekOfMonth(Now()); }
  static int NumberWeekOfYear() { return GetWeekOfYear(Now()); }

  /// Weeks begin on Sunday, and the one that holds the first day of the year, or of the month, is week 1.
  static int GetWeekOfYear(LocalTime date);
  static int GetWeekOfMonth(LocalTime date);

  static void ForceSynchronize() { Instance().Synchronize(); }
  /// Goes back to the device's clock and asks the servers again.
  void Synchronize();

 private:
  void OnCreated() override;
  Routine AskServersInTurn();
  Routine Request(std::string server, bool quietly);

  /// A server that has failed is asked again after twice as long each time, up to this.
  static constexpr float kLongestPause = 300;  // seconds

  std::vector<std::string> ntp_servers_;
  int request_timeout_ = 3;  // seconds
  Timer loop_;
  Timer response_routine_;

  bool date_synchronized_ = false;
  UtcTime ntp_date_;
  std::chrono::milliseconds response_received_time_{};
};

}  // namespace tumbrelin
