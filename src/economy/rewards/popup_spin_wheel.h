#pragma once

#include "core/localization/in_text_language.h"
#include "economy/rewards/wheel_look.h"
#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// "menu-spin-wheel": one spin of the wheel of fortune, whose prize is paid as it stops and shown by
/// "menu-coins-reward". It is shown with
/// `{where the wheel's button stands}`, and grows out of there. Closing it before the spin keeps the wheel due.
class PopupSpinWheel : public Popup {
 public:
  float WinPause = 0.9f;  // seconds between the stop and the prize
  std::string SpinHeaderTerm = "rewards.wheel-prize";

  void OnSpin();

 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnFrame() override;
  void StopSpin();
  void RewardCoins(int coins);

  Ref<WheelLook> wheel_;
  Ref<Object> close_button_, spin_button_;
  Ref<AudioSource> circle_audio_;
  Ref<Particles> confetti_;

  bool is_started_ = false;
  bool spun_ = false;  // each opening has one spin
  float final_angle_ = 0;
  float start_angle_ = 0;
  float current_lerp_rotation_time_ = 0;
};

}  // namespace tumbrelin
