#pragma once

#include "foundation/ui/screens/popup_manager.h"

namespace tumbrelin {

/// The wheel, the free coins, the daily reward, the pinata, the coins they pay, the weekly trophy and the tutorial.
void RegisterRewardPopups(PopupManager& popups);

}  // namespace tumbrelin
