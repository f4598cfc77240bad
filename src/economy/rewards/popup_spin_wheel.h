#pragma once

#include "core/localization/in_text_language.h"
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
  void OnLateFrame() override;
  void BuildWheel(Object& panel);
  void StopSpin();
  void RewardCoins(int coins);

  Ref<Object> disc_, sway_, pointer_, close_button_, spin_button_;
  std::vector<Ref<Object>> labels_;
  std::vector<Ref<Object>> bulbs_;
  Ref<AudioSource> circle_audio_;
  Ref<Particles> confetti_;

  bool is_started_ = false;
  bool spun_ = false;  // each opening has one spin
  float final_angle_ = 0;
  float start_angle_ = 0;
  float current_lerp_rotation_time_ = 0;
  int sector_under_pointer_ = 0;
  float pointer_kick_ = 0;
  float idle_time_ = 0;
  int won_sector_ = -1;
};

}  // namespace tumbrelin
