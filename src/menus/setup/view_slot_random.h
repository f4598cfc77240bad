#pragma once

#include "core/localization/in_text_language.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "foundation/ui/layout/scroll_list.h"
#include "foundation/ui/screens/view.h"

namespace tumbrelin {

struct SlotGameData {
  /// A game's id, or the name of a tank map's scene.
  std::string id;
  std::string icon;
  std::string term;
};

/// One picture on a reel.
class SlotGamesCell : public Cell<SlotGameData> {
  void OnAttached() override;
  void RefreshCellView() override { image_->SetPicture(Data().icon); }

  Ref<Image> image_;
};

/// "menu-slot-random": three reels that spin by themselves and then start a series of what they show. It is shown with
/// the `Type` to draw, and has no way back.
class ViewSlotRandom : public View {
 public:
  enum class Type { All, Tanks };

  struct Reel {
    Ref<ScrollList> scroller;
    Ref<AudioSource> audioSource;
    /// These two are shown once it has stopped.
    Ref<Object> fanfare;
    Ref<InTextLanguageBase> name;
  };

  std::array<Reel, 3> Reels;

 private:
  void OnShowing(const ScreenData& inData) override;

  Routine Spin(int reel);
  void ScrollerSnapped(const Reel& reel, int index);
  Routine StartSeries();

  Type current_type_ = Type::All;
  std::vector<std::string> picked_ids_;
};

void BuildSlotMachine(ViewSlotRandom& view);

}  // namespace tumbrelin
