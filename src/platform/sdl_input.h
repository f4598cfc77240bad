#pragma once

union SDL_Event;

namespace tumbrelin {

/// Hands a touch, mouse, key, text or focus event to `InputFeed`, and ignores any other. `Screen::Size()` must be the
/// window's size in real pixels.
void FeedInput(const SDL_Event& event);

/// Starts and stops the system's text input as text fields take and lose the focus. Call it once a frame.
void SyncTextInput();

}  // namespace tumbrelin
