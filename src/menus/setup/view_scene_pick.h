#pragma once

#include "core/widgets/controls.h"
#include "foundation/ui/screens/view.h"
#include "menus/setup/scene_shelf.h"

namespace tumbrelin {

/// "menu-scene-pick": the level of a quick game, or the board of an adventure. The tanks and the race also have tabs
/// for their modes. A tap on a scene starts the match.
class ViewScenePick : public View {
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;

  void OnSpecialTank(int mode);
  void OnSpecialRace(int mode);
  void OnClickScene(const SceneInfo& info);
  void OnBack();

  Ref<InTextLanguageBase> header_;
  Ref<SceneShelf> shelf_;
  Ref<Tabs> tank_tabs_, race_tabs_;
};

}  // namespace tumbrelin
