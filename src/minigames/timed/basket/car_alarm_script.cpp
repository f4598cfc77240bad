/*
 * Counts the balls that land on a parked car and sets off its alarm when the count reaches a
 * randomly drawn threshold. Each hit enters through `AddPoints`, which calls `ActivateAlarm` and
 * then draws the next threshold; `Flash` blinks the lights on a repeating timer until its count
 * runs out.
 */
#include "minigames/timed/basket/car_alarm_script.h"

#include "minigames/kit/effects.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {
namespace {

constexpr float kFlashPeriod = 0.2f;  // seconds

}  // namespace

void CarAlarmScript::OnStart() {
  // Drawn once, so the car keeps one sound for the whole scene. `AlarmSound` needs at least one
  // entry by now.
  RandomSound = Random().Int(0, static_cast<int>(AlarmSound.size()) - 1);
  NeedPoints = Random().Int(kFirstLeast, kFirstMost);
  Lights->SetActive(false);
}

void CarAlarmScript::AddPoints() {
  if (RoundController::Current().IsGameOver()) return;
  Tween::Punch(*Picture, {0.06f, 0.06f}, 0.25f);
  if (++AlarmPoints < NeedPoints) return;
  Source->Stop();
  ActivateAlarm();
  AlarmPoints = 0;
  NeedPoints = Random().Int(kNextLeast, kNextMost);
}

void CarAlarmScript::ActivateAlarm() {
  ++AlarmAchieve->AlarmCount;
  AlarmAchieve->Updatealarm();
  Source->ClipName = AlarmSound[RandomSound];
  Source->Play();
  Effects::Ring(Self().Position(), 1.3f, Color::Hex(0xffd34d).WithAlpha(0.8f));
  flashes_left_ = static_cast<int>(kWailing / kFlashPeriod);
  // An alarm can go off while the last one is still flashing; two timers would run the shared
  // count down twice as fast.
  flashing_.Cancel();
  flashing_ = CallEvery(0, kFlashPeriod, &CarAlarmScript::Flash);
}

void CarAlarmScript::Flash() {
  // From 12 the count drops before the test, so the lights are on at 10, 8, 6, 4 and 2, and off at
  // 0, where the timer stops.
  const bool on = --flashes_left_ > 0 && flashes_left_ % 2 == 0;
  Lights->SetActive(on);
  if (flashes_left_ % 4 == 0) Tween::Punch(*Picture, {0.04f, -0.04f}, 0.18f);
  if (flashes_left_ <= 0) flashing_.Cancel();
}

}  // namespace tumbrelin
