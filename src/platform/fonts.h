#pragma once

namespace tumbrelin {

/// Provides the system's fonts to the current `Runtime`. They load on first use, and need no display.
void InstallFonts();

}  // namespace tumbrelin
