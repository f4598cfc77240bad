#pragma once

#include "engine/objects/component.h"
#include "engine/ui/slider.h"
#include "foundation/ui/effects/simple_animation.h"

namespace tumbrelin {

class Button;
class Text;

/// The older start scene's controller. On the first launch it shows the privacy policy with its age gate, in some time
/// zones it asks about personalised adverts, and then it plays the intro and opens the menu once at least 4 s have
/// passed and the save is back.
class Intro : public Component {
 public:
  float IntroDelay = 4;  // seconds that the intro lasts at least
  Ref<Object> LoadingText;
  Ref<SimpleAnimation> IntroAnim, FlagAnim;
  Ref<Object> IntroPanel, PolicyPanel, AdsRequestPanel;
  Ref<Slider> AgeSlider;
  Ref<Text> AgeText;
  Ref<Button> ConfirmButton;

  void Confirm();
  void AdsYes() { Answer(false); }
  void AdsNO() { Answer(true); }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;

  void ShowAdvertQuestion();
  void Answer(bool refused);
  void AcceptPolicy();
  void PlayIntro();
  Routine CheckConnection();
  Routine CountTo();

  int policy_count_ = 0;  ///< "PolicyPlayer" as it was when the scene opened.
  int ccpa_id_ = 0;       ///< "CCPAid" likewise.
  int player_age_ = 0;
  bool is_need_check_ = false;
  bool age_asked_ = false;
  bool counting_ = false;
};

}  // namespace tumbrelin
