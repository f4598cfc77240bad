#pragma once

namespace tumbrelin {

/// Advances every tween by one frame.
void RunTweens();

}  // namespace tumbrelin
