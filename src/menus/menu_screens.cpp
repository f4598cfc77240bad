#include "menus/menu_screens.h"

#include "menus/main/view_main.h"

namespace tumbrelin {

void RegisterMenuScreens(ViewManager& views, [[maybe_unused]] PopupManager& popups) {
  // The main view, the way to a match, and the settings.
  views.Register<ViewMain>("menu-main");

  // Rewards, achievements and the profile level.

  // The shop, the profile and the leaderboard.
}

}  // namespace tumbrelin
