#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/objects/component.h"
#include "engine/prefs/prefs.h"
#include "foundation/time/local_time.h"

namespace tumbrelin {

/// The web time service's reply: five strings, month and day with two digits, hours and minutes as plain numbers.
struct MyClass {
  std::string year, month, day, hours, minutes;
};

/// The older leaderboard's clock. Once a run it asks a web service for the date and time, then counts on with the
/// real-time counter. It also keeps an eight-day window, whose start lives in "DaysLeft", and the time since the last
/// session, in "LastSession".
class WorldTimeAPI : public Component {
 public:
  inline static const StringKey kDaysLeft{"DaysLeft"};
  inline static const StringKey kLastSession{"LastSession"};
  /// 100 ns since the first day of the year 1.
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  /// The registered client, or none.
  static WorldTimeAPI* Instance();

  /// Where the request goes; the service's settings give it.
  std::string API_URL;
  bool IsTimeLodaed = false;
  /// The service's time at the reply; until one, the device's when the client was made.
  LocalTime _currentDateTime = DeviceNow();
  std::string _timeData;
  MyClass _myclass;
  std::string year, month, day, hours, minutes;
  int HourAmount = 0, MinutesAmount = 0;
  std::string NewTime;
  float WaitTime = 6.912e8f;  ///< The window's length, milliseconds: eight days.
  /// The window's start in ticks; 0 is none.
  std::uint64_t lastCheastopen = 0;
  /// "DaysLeft" as it was last read; emptied when it is no number.
  std::optional<std::string> str;
  /// The whole days left in the window.
  std::string TimerString;
  Ticks ts{};
  float LastSeconds = 0;  ///< seconds

  /// The service's time, run on by the real time since the start.
  LocalTime GetCurrentDateTime() const;
  /// The window is over, or there is none.
  bool IsCheastReddy() const;
  /// Starts a new window now.
  void OnenBoard();
  /// Stores the window's start.
  void SetValue();
  /// Takes the window's start from "DaysLeft" as it stands now. The save is restored after the client is made, and may
  /// hold a later week than the preferences that a kill left behind.
  void ReadWindow();
  /// Measures the time since the last session, and makes now the last one.
  void SetLastSession();

  static std::string Escape(std::string s);
  /// A text from the network as a log line may hold it: its start, with every byte that is no printable ASCII escaped,
  /// so that it can neither break the line nor forge another, nor flood the log.
  static std::string Excerpt(std::string_view text);
  /// The address that the service's settings give.
  static std::string ConfiguredUrl();
  /// What the service answers at `time`.
  static std::string Reply(LocalTime time);
  static std::uint64_t TicksOf(LocalTime time);
  /// What the reply gives: its date and time text, and the time read from it; nothing for a reply that is unreadable.
  static std::optional<std::pair<std::string, LocalTime>> ReadReply(const MyClass& reply);
  /// How the last session is stored.
  static std::string SessionText(LocalTime time);
  static std::optional<LocalTime> ReadSession(std::string_view text);

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  Routine Request();
  /// Seconds left in the window, negative once it is over.
  double Remaining() const;
};

}  // namespace tumbrelin
