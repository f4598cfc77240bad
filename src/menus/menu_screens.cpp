#include "menus/menu_screens.h"

#include "economy/customization/popup_buy.h"
#include "economy/customization/popup_change_name.h"
#include "economy/customization/view_customization.h"
#include "menus/main/view_main.h"

namespace tumbrelin {

void RegisterMenuScreens(ViewManager& views, [[maybe_unused]] PopupManager& popups) {
  // The main view, the way to a match, and the settings.
  views.Register<ViewMain>("menu-main");

  // Rewards, achievements and the profile level.

  // The shop, the profile and the leaderboard.
  views.Register<ViewCustomization>("menu-customization");
  popups.Register<PopupBuy>("menu-buy");
  popups.Register<PopupIconBuy>("menu-icon-buy");
  popups.Register<PopupChangeName>("menu-change-name");
}

}  // namespace tumbrelin
