#pragma once

// The steps from screen to screen, each with its sound.

#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

void GoForward(std::string_view view, const ScreenData& inData = {});
void GoBack(std::string_view view, const ScreenData& inData = {});
void OpenPopup(std::string_view popup, const ScreenData& inData = {}, PopupClosed closed = {});

}  // namespace tumbrelin
