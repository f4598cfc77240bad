#pragma once

#include "core/widgets/widgets.h"
#include "engine/audio/audio.h"
#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// "menu-random-games": draws as many games as it is shown with, one flickering picture after another, and closes with
/// their ids as a `std::vector<std::string>`.
class PopupRandomGames : public Popup {
  struct Slot {
    Ref<Image> plate, icon;
    Ref<InTextLanguageBase> name;
  };

  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void OnHiding() override;

  void AddSlots(int count);
  Routine Draw();

  Ref<Object> panel_;
  Ref<AudioSource> audio_source_;
  std::vector<Slot> slots_;
};

}  // namespace tumbrelin
