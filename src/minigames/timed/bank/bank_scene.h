#pragma once

#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// "BankGame": a street of two roads, where money is carried home across the traffic; "BankGame2", the vault.
std::vector<SceneEntry> BankScenes();

}  // namespace tumbrelin
