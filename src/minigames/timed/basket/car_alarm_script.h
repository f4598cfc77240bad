#pragma once

#include "minigames/timed/basket/alarm_achieve.h"

namespace tumbrelin {

/// A car parked by the court, whose alarm goes off when balls keep landing on it: the first time after two to four
/// hits, then after four to nine more.
class CarAlarmScript : public Component {
 public:
  static constexpr int kFirstLeast = 2, kFirstMost = 4;
  static constexpr int kNextLeast = 4, kNextMost = 9;
  static constexpr float kWailing = 2.4f;  // seconds that the lights flash

  Ref<tumbrelin::AlarmAchieve> AlarmAchieve;
  std::vector<std::string> AlarmSound;
  Ref<AudioSource> Source;
  Ref<Object> Lights;   ///< Shown, flashing, while the alarm wails.
  Ref<Object> Picture;  ///< Rocked while it wails.

  int RandomSound = 0;
  int AlarmPoints = 0;
  int NeedPoints = 0;

  /// A ball has landed on it.
  void AddPoints();
  void ActivateAlarm();

 private:
  void OnStart() override;
  void Flash();

  Timer flashing_;
  int flashes_left_ = 0;
};

}  // namespace tumbrelin
