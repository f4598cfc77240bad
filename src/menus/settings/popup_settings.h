#pragma once

#include "core/widgets/widgets.h"
#include "engine/audio/audio.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// "menu-settings": volumes, language, seating and advert consent. Every change holds at once; closing it saves.
class PopupSettings : public Popup {
  void Initialize() override;
  void OnShowing(const ScreenData&) override { Refresh(); }
  void OnHiding() override;

  void AddVolume(Object& row, std::string name, MixerGroup group, std::string_view icon);
  void AddLanguage(Object& row);
  void AddSides(Object& row);
  void AddConsent(Object& panel);

  void Refresh();
  void OnLanguageChange(bool next);
  void OnSideChange(bool right);
  void OnPrivacy();
  void OnAds(bool personalized);

  Ref<Image> flag_image_;
  Ref<Text> language_name_;
  std::array<Ref<Object>, 2> side_marks_;
  Ref<Object> privacy_button_, personalized_button_, non_personalized_button_;
};

}  // namespace tumbrelin
