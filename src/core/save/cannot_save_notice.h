#pragma once

#include "foundation/ui/screens/popup_manager.h"
#include "foundation/ui/singleton.h"

namespace tumbrelin {

class Scene;

/// Tells the player once, over whichever scene is running, that the data folder cannot be written and that progress
/// therefore lasts only until the game is closed.
class CannotSaveNotice : public SingletonPersistent<CannotSaveNotice, PopupHost> {
 private:
  void OnCreated() override;
  void OnFrame() override;

  bool told_ = false;
};

/// Adds the run's notice, unless there is one.
void AddCannotSaveNotice(Scene& scene);

}  // namespace tumbrelin
