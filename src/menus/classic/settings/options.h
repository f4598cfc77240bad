#pragma once

#include "engine/ui/slider.h"

namespace tumbrelin {

/// The older settings panel: the two volumes, and in the time zones whose players were asked about personalised
/// adverts, a way to change that answer.
class Options : public Component {
 public:
  static constexpr float kSilent = 0.003f;  // a slider at or below this shows its mark

  Ref<Object> OptionsPanel;
  Ref<Slider> SoundSlider, MusicSlider;
  Ref<Object> SoundNone, MusicNone;
  Ref<Object> AdsRemoveRequestButton, AdsAddRequestButton;
  /// Outside those time zones, the link to the privacy policy takes the place of the advert buttons; inside them it
  /// stands under them.
  Ref<Object> OtherButton, PolicyButton;
  Ref<Object> AddPanel, RemovePanel;

  void SetSoundLevel(float SoundLvl);
  void SetMusicLevel(float MusicLvl);
  void OpenOption();
  void CloseOptionsPanel();
  void OpenAddRequest();
  void OpenRemoveRequest();
  void AddYesButton() { AnswerRequest(AddPanel, false, true); }
  void AddNoButton() { AnswerRequest(AddPanel, true, false); }
  void RemoveYesButton() { AnswerRequest(RemovePanel, true, true); }
  void RemoveNoButton() { AnswerRequest(RemovePanel, false, false); }
  void ConfidenceButton();

 private:
  void OnStart() override;
  void OnFrame() override;
  void AnswerRequest(const Ref<Object>& panel, bool refused, bool forward);
};

}  // namespace tumbrelin
