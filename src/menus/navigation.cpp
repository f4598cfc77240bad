/*
 * Shows a view or popup through its manager and then plays the button sound: "button-next" for
 * steps forward and popups, "button-prev" for steps back.
 */
#include "menus/navigation.h"

#include "core/session/menu_manager.h"
#include "foundation/ui/screens/popup_manager.h"
#include "foundation/ui/screens/view_manager.h"

namespace tumbrelin {

void GoForward(std::string_view view, const ScreenData& inData) {
  ViewManager::Instance()->Show(view, inData);
  MenuManager::PlaySound("button-next");
}

void GoBack(std::string_view view, const ScreenData& inData) {
  ViewManager::Instance()->Show(view, inData);
  MenuManager::PlaySound("button-prev");
}

// The callback is moved on to the popup manager, so it must not be used here afterwards.
void OpenPopup(std::string_view popup, const ScreenData& inData, PopupClosed closed) {
  PopupManager::Instance()->Show(popup, inData, std::move(closed));
  MenuManager::PlaySound("button-next");
}

}  // namespace tumbrelin
