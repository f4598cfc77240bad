#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "platform/sdl_graphics.h"

namespace tumbrelin {

class ImageFiles;

/// Where the current scene is drawn: a window, or pixels that nobody sees. It starts and stops SDL's video system and
/// keeps `Screen::Size` in step. Open it after the `Runtime` is made; there is one at a time.
class Display {
 public:
  /// What may be done while a window opens, which takes a while.
  struct Meanwhile {
    /// Called once there is known to be a display, before the window opens.
    std::function<void()> work;
    /// Where the first frame takes its pictures from, as far as it has them.
    std::shared_ptr<ImageFiles> readAhead;
  };

  /// A resizable window whose frames wait for the monitor. Null, with one line in `error`, when there is no display.
  static std::unique_ptr<Display> OpenWindow(Vec2 size, bool fullscreen, std::string& error, Meanwhile meanwhile = {});
  /// Needs no display. It takes on whatever size `Screen::SetSize` is given later.
  static std::unique_ptr<Display> OpenOffscreen(Vec2 size, std::string& error);

  ~Display();

  /// Draws the current scene and presents it. Offscreen it waits until the picture is finished, so timings are true.
  void Draw();
  /// Draws the current scene and reads it back.
  Bitmap Capture();
  /// Draws the current scene into a PNG file; false if that cannot be written.
  bool SaveScreenshot(const std::filesystem::path& file);
  /// Asks for full screen or leaves it. Where the window system does not grant it, the window goes back to what it is.
  void ToggleFullscreen();

  /// Hands a window's size to `Screen`. `Draw` does so too; call it on a resize event to have it a frame sooner.
  void SyncSize();
  /// Mouse events come in the window's points, which on a dense display hold several pixels each.
  Vec2 PixelsPerPoint() const;
  /// What was asked of the device since the last call.
  DrawCounts TakeCounts();

 private:
  struct Parts;
  explicit Display(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> parts_;
};

}  // namespace tumbrelin
