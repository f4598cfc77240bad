#pragma once

#include "foundation/ui/screens/view.h"
#include "menus/setup/scene_shelf.h"

namespace tumbrelin {

/// "menu-scene-versus-pick": the three scenes of a versus series, picked one by one. The last pick starts it.
class ViewSceneVersusPick : public View {
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;

  void ForgetPicks();
  void OnClickScene(const SceneInfo& info);
  void OnClear();

  Ref<SceneShelf> shelf_;
  Ref<PickTray> tray_;
  std::vector<std::string> picked_games_;
};

}  // namespace tumbrelin
