/*
 * Keeps the time as a pair, a server's answer and the uptime at which it came, and adds the uptime
 * passed since then. `Synchronize` starts `AskServersInTurn`, which runs one `Request` at a time;
 * the first plausible answer sets the pair and `date_synchronized_`, which ends the loop. Until
 * that flag is set, `Now` and the parts derived from it follow the device's clock. The static
 * functions work on the one registered component, which `Instance` creates when needed.
 */
#include "foundation/time/true_time.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/objects/scene.h"
#include "foundation/time/ntp.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

struct Registration {
  Ref<TrueTime> instance;
};

year_month_day DateOf(LocalTime time) { return year_month_day(floor<days>(time)); }
local_days NewYearOf(LocalTime time) { return local_days(DateOf(time).year() / 1 / 1); }
int DaysIntoYear(LocalTime time) { return static_cast<int>(floor<days>(time - NewYearOf(time)).count()); }

}  // namespace

TrueTime& TrueTime::Instance() {
  Ref<TrueTime>& instance = Services::Get<Registration>().instance;
  if (!instance) {
    // Registered here too, as one made while a scene is being built wakes only afterwards.
    Scene::Current().Spawn([&](Object& object) { instance = object.SetName("True Time").Add<TrueTime>(); });
  }
  return *instance;
}

bool TrueTime::Synchronized() { return Instance().date_synchronized_; }

LocalTime TrueTime::Now() {
  const TrueTime& clock = Instance();
  if (!clock.date_synchronized_) return DeviceNow();
  // With an answer of 12:00:00 at an uptime of 5000 ms, the clock tells 12:01:00 UTC at 65000 ms,
  // before the device's offset is added.
  return ToLocalTime(clock.ntp_date_ + (NtpClient::Current().Uptime() - clock.response_received_time_));
}

milliseconds TrueTime::TimeOfDay() {
  const LocalTime now = Now();
  return now - floor<days>(now);
}

int TrueTime::Year() { return int(DateOf(Now()).year()); }
int TrueTime::Month() { return unsigned(DateOf(Now()).month()); }
int TrueTime::Day() { return unsigned(DateOf(Now()).day()); }
int TrueTime::Hour() { return hh_mm_ss(TimeOfDay()).hours().count(); }
int TrueTime::Minute() { return hh_mm_ss(TimeOfDay()).minutes().count(); }
int TrueTime::Second() { return hh_mm_ss(TimeOfDay()).seconds().count(); }
int TrueTime::DayOfYear() { return DaysIntoYear(Now()) + 1; }
weekday TrueTime::DayOfWeek() { return weekday(floor<days>(Now())); }
int TrueTime::NumberDayOfWeek() { return DayOfWeek().c_encoding(); }

int TrueTime::GetWeekOfYear(LocalTime date) {
  // Shifting by the weekday of January 1 makes the week change on Sundays. 2026 begins on a
  // Thursday (4): Saturday the 3rd gives (2 + 4) / 7 + 1 = 1, and Sunday the 4th (3 + 4) / 7 + 1 =
  // 2.
  return (DaysIntoYear(date) + weekday(NewYearOf(date)).c_encoding()) / 7 + 1;
}

int TrueTime::GetWeekOfMonth(LocalTime date) {
  const year_month_day day = DateOf(date);
  return GetWeekOfYear(date) - GetWeekOfYear(local_days(day.year() / day.month() / 1)) + 1;
}

void TrueTime::Synchronize() {
  // The flag must fall before the loop starts, as the loop runs only while it is false. Cancelling
  // both routines keeps an answer to an earlier request from setting it again.
  date_synchronized_ = false;
  loop_.Cancel();
  response_routine_.Cancel();
  // Without servers, the modulo in the loop would divide by zero.
  if (!ntp_servers_.empty()) loop_ = StartRoutine(AskServersInTurn());
}

void TrueTime::OnCreated() {
  Ref<TrueTime>& instance = Services::Get<Registration>().instance;
  if (instance && instance.Get() != this) return Self().Destroy();
  instance = this;
  Self().KeepAcrossScenes();
  if (const Json settings = ReadJsonAsset("data/services/TrueTime.json"); settings.is_object()) {
    ntp_servers_ = settings.value("ntpServers", ntp_servers_);
    request_timeout_ = settings.value("requestTimeout", request_timeout_);
  }
  Synchronize();
}

Routine TrueTime::AskServersInTurn() {
  // A failure is told once; until the device has been off the network, those that follow only lengthen the pause.
  float pause = request_timeout_;
  bool failing = false;
  for (std::size_t turn = 0; !date_synchronized_;) {
    if (!NtpClient::Current().IsConnected()) {
      pause = request_timeout_;
      failing = false;
      co_await Wait(request_timeout_);
      continue;
    }
    const std::string server = ntp_servers_[turn++ % ntp_servers_.size()];
    response_routine_ = StartRoutine(Request(server, failing));
    // Waits out the whole timeout even when the answer comes early; `Request` has then set the
    // clock already.
    co_await Wait(request_timeout_);
    response_routine_.Cancel();
    if (date_synchronized_) break;
    if (!std::exchange(failing, true)) Log::Warning("NTP sync with {} failed.", server);
    // The timeout is already part of the pause. With 3 seconds, the requests start 3, 6, 12, 24
    // and so on seconds apart, up to 300.
    co_await Wait(pause - request_timeout_);
    pause = std::min(2 * pause, kLongestPause);
  }
}

Routine TrueTime::Request(std::string server, bool quietly) {
  const auto request = NtpClient::Current().Ask(server, seconds(request_timeout_));
  if (!quietly) Log::Info("NTP request to {} started.", server);
  while (!request->IsGiven()) co_await NextFrame();
  if (!request->Value()) co_return;
  // The last good time stays: a refused one is as good as no answer, and the next server is asked.
  if (!IsPlausibleNow(ToLocalTime(*request->Value()))) {
    Log::Warning("NTP response from {} refused: {} is no plausible date", server,
                 ToString(ToLocalTime(*request->Value())));
    co_return;
  }
  Log::Info("NTP response from {} received.", server);
  response_received_time_ = NtpClient::Current().Uptime();
  ntp_date_ = *request->Value();
  date_synchronized_ = true;
  Log::Info("Date is synchronized: {}", ToString(Now()));
}

}  // namespace tumbrelin
