/*
 * Drives the game in real time: each turn sleeps until the pacer owes at least one frame, hands
 * over the waiting events, then runs the frames owed and draws once. Events come before frames so
 * that the frames see the newest input. Quitting by signal, by window or by the game itself is
 * noticed in the same place, after the events.
 */
#include "platform/window_loop.h"

#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

#include <SDL2/SDL_events.h>

#include "engine/runtime.h"
#include "platform/audio/speakers.h"
#include "platform/display.h"
#include "platform/sdl_input.h"

namespace tumbrelin {
namespace {

using Seconds = std::chrono::duration<double>;

// The signal handler does nothing but set this flag; the loop reads it in `Turn`.
std::atomic<bool> signalled = false;

}  // namespace

void WindowLoop::QuitOnSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { signalled = true; };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
}

bool WindowLoop::Turn() {
  Runtime& runtime = Runtime::Current();
  const int frames = WaitForFrames();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  if (signalled || runtime.IsQuitRequested()) return false;
  // Pacing and events go on while minimised, so the loop does not spin and can still see the
  // window restored.
  if (minimised_) return true;

  for (int i = 0; i < frames; ++i) runtime.RunFrame();
  SyncTextInput();
  display_.Draw();
  return true;
}

int WindowLoop::WaitForFrames() {
  while (true) {
    const auto now = std::chrono::steady_clock::now();
    // Measures from the previous call's last look at the clock, so time spent running and drawing
    // frames counts as well as the sleep.
    const Seconds passed = now - std::exchange(paced_until_, now);
    if (const int frames = pacer_.Advance(passed.count())) return frames;
    std::this_thread::sleep_for(Seconds(pacer_.SecondsToNextFrame()));
  }
}

void WindowLoop::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return Runtime::Current().RequestQuit();
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
    // Holding the key down sends repeats, which would flip the mode back and forth.
    if (!event.key.repeat) display_.ToggleFullscreen();
    return;
  }
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        display_.SyncSize();
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        SetMinimised(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetMinimised(false);
        break;
    }
  }
  gamepads_.Handle(event);
  FeedInput(event);
}

void WindowLoop::SetMinimised(bool minimised) {
  // Several window events can report the same state, such as a restore followed by a focus gain;
  // only a change goes further.
  if (std::exchange(minimised_, minimised) == minimised) return;
  Runtime::Current().SetApplicationPaused(minimised);
  if (speakers_) speakers_->SetPaused(minimised);
}

}  // namespace tumbrelin
