#pragma once

namespace tumbrelin {

/// Provides the services that reach the network or the desktop: time, the web, links, dialogs and the watchdog. A run
/// that does not call this has their fakes.
void ProvideDesktopServices();

}  // namespace tumbrelin
