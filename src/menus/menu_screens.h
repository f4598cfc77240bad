#pragma once

#include "foundation/ui/screens/popup_manager.h"
#include "foundation/ui/screens/view_manager.h"

namespace tumbrelin {

/// The one list that joins the ids of the menu's views and popups to their classes.
void RegisterMenuScreens(ViewManager& views, PopupManager& popups);

}  // namespace tumbrelin
