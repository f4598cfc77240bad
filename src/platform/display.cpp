#include "platform/display.h"

#include <utility>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "platform/image_files.h"
#include "platform/sdl_graphics.h"
#include "platform/sdl_handles.h"
#include "platform/window_size.h"

namespace tumbrelin {
namespace {

constexpr glm::ivec2 kSmallestWindow{480, 270};
// How long a window manager may take to grant full screen, or to give a window back its size.
constexpr Uint64 kSwitchGrantTime = 400;  // milliseconds
// Points kept free above a window before its frame can be measured, for a title bar.
constexpr int kTitleBarAllowance = 40;

/// The part of the first screen that panels and docks leave free.
SDL_Rect UsableArea() {
  SDL_Rect area{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) SDL_GetDisplayBounds(0, &area);
  return area;
}

/// The wanted size, shrunk in proportion until it and its frame fit the area.
glm::ivec2 FitInto(glm::ivec2 wanted, const SDL_Rect& area, glm::ivec2 frame) {
  if (area.w <= 0 || area.h <= 0) return wanted;
  const float scale = std::min({1.f, static_cast<float>(area.w - frame.x) / static_cast<float>(wanted.x),
                                static_cast<float>(area.h - frame.y) / static_cast<float>(wanted.y)});
  return glm::max(glm::ivec2(Vec2(wanted) * scale), kSmallestWindow);
}

/// SDL's video system, for as long as this lives.
struct Video {
  bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;

  ~Video() {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

/// With no display SDL falls back on a driver that shows nothing, which is right only when it was asked for.
bool IsBlindFallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

// In the order they are made, since each needs the one before until it is gone.
struct Display::Parts {
  Video video;
  SdlHandle<SDL_Window> window;
  SdlHandle<SDL_Renderer> sdl;
  std::optional<SdlGraphics> graphics;
  std::optional<Renderer> renderer;
  bool offscreen = false;
  Uint64 checkSizeAt = 0;         // SDL's ticks; 0 for no check due
  SdlHandle<SDL_Texture> target;  // Where an offscreen display draws.
  glm::ivec2 targetSize{0};
  std::shared_ptr<ImageFiles> readAhead;  // Until the first frame has been drawn.
  bool iconShown = false;

  bool Open(glm::ivec2 size, Uint32 windowFlags, Uint32 rendererFlags, std::string& error) {
    if (video.started) {
      window.reset(SDL_CreateWindow("Tumbrelin", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.x, size.y,
                                    windowFlags | SDL_WINDOW_HIDDEN));
    }
    // SDL's own software renderer cannot blend premultiplied colours.
    if (window) sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | rendererFlags));
    if (!sdl) {
      error = fmt::format("Cannot draw with OpenGL on this display: {}", SDL_GetError());
      return false;
    }
    renderer.emplace(graphics.emplace(sdl.get(), readAhead));
    return true;
  }

  /// Sizes and places the window inside the usable area, so that no edge of it, nor its title bar, is cut off.
  void FitWindow(glm::ivec2 wanted) {
    const SDL_Rect area = UsableArea();
    glm::ivec2 border{0, kTitleBarAllowance};  // left and top
    glm::ivec2 frame = border;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) == 0) {
      border = {left, top};
      frame = {left + right, top + bottom};
    }
    const glm::ivec2 size = FitInto(wanted, area, frame);
    SDL_SetWindowSize(window.get(), size.x, size.y);
    const glm::ivec2 at =
        glm::ivec2(area.x, area.y) + border + glm::max((glm::ivec2(area.w, area.h) - frame - size) / 2, 0);
    SDL_SetWindowPosition(window.get(), at.x, at.y);
  }

  void FitTarget() {
    const glm::ivec2 size = Screen::Size();
    if (std::exchange(targetSize, size) == size) return;
    target.reset(SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!target) Log::Error("Cannot draw at {}x{}: {}", size.x, size.y, SDL_GetError());
    SDL_SetRenderTarget(sdl.get(), target.get());
  }
};

std::unique_ptr<Display> Display::OpenWindow(Vec2 size, bool fullscreen, std::string& error, Meanwhile meanwhile) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Tried outside a login session, Wayland's library prints an error of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  auto parts = std::make_unique<Parts>();
  if (!parts->video.started || IsBlindFallback()) {
    error = "There is no display to open a window on";
    return nullptr;
  }
  if (meanwhile.work) meanwhile.work();
  parts->readAhead = std::move(meanwhile.readAhead);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const glm::ivec2 wanted(size);
  if (!parts->Open(FitInto(wanted, UsableArea(), {0, kTitleBarAllowance}), flags, SDL_RENDERER_PRESENTVSYNC, error)) {
    return nullptr;
  }
  SDL_SetWindowMinimumSize(parts->window.get(), kSmallestWindow.x, kSmallestWindow.y);
  parts->FitWindow(wanted);
  SDL_ShowWindow(parts->window.get());
  // The frame is known once the window is shown: fit again with its true size.
  parts->FitWindow(wanted);
  std::unique_ptr<Display> display(new Display(std::move(parts)));
  display->SyncSize();
  return display;
}

std::unique_ptr<Display> Display::OpenOffscreen(Vec2 size, std::string& error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  auto parts = std::make_unique<Parts>();
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  parts->offscreen = true;
  if (!parts->Open({16, 16}, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN, SDL_RENDERER_TARGETTEXTURE, error)) return nullptr;
  Screen::SetSize(size);
  return std::unique_ptr<Display>(new Display(std::move(parts)));
}

Display::Display(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

Display::~Display() = default;

void Display::Draw() {
  SyncSize();
  parts_->renderer->Draw();
  if (parts_->offscreen) {
    parts_->graphics->ReadPixels(1, 1);
    return;
  }
  SDL_RenderPresent(parts_->sdl.get());
  // What was read ahead and is not in the first frame is for none.
  if (const auto readAhead = std::exchange(parts_->readAhead, nullptr)) readAhead->Forget();
  // The window's icon can wait until there is something in the window.
  if (!std::exchange(parts_->iconShown, true)) {
    if (const SdlHandle<SDL_Surface> icon{IMG_Load(Assets::Path("art/ui/app_icon.png").c_str())}) {
      SDL_SetWindowIcon(parts_->window.get(), icon.get());
    }
  }
}

Bitmap Display::Capture() {
  SyncSize();
  parts_->renderer->Draw();
  return parts_->graphics->ReadPixels(Screen::Size().x, Screen::Size().y);
}

bool Display::SaveScreenshot(const std::filesystem::path& file) {
  Bitmap bitmap = Capture();
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

// SDL takes the switch as done and the window as large as the screen, or as large as it was, whatever the window
// system makes of it; so once the window manager has had its time, the window's real size is what counts.
void Display::ToggleFullscreen() {
  SDL_Window* window = parts_->window.get();
  SDL_SetWindowFullscreen(window,
                          SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  parts_->checkSizeAt = SDL_GetTicks64() + kSwitchGrantTime;
}

void Display::SyncSize() {
  if (parts_->offscreen) return parts_->FitTarget();
  SDL_Window* window = parts_->window.get();
  if (parts_->checkSizeAt != 0 && SDL_GetTicks64() >= parts_->checkSizeAt) {
    parts_->checkSizeAt = 0;
    glm::ivec2 assumed;
    SDL_GetWindowSize(window, &assumed.x, &assumed.y);
    if (const std::optional<glm::ivec2> real = RealWindowSize(window); real && *real != assumed) {
      Log::Info("The window is {}x{} after the switch to or from full screen", real->x, real->y);
      if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window, 0);
      SDL_SetWindowSize(window, real->x, real->y);
    }
  }
  glm::ivec2 pixels;
  if (SDL_GetRendererOutputSize(parts_->sdl.get(), &pixels.x, &pixels.y) == 0) Screen::SetSize(pixels);
}

Vec2 Display::PixelsPerPoint() const {
  if (parts_->offscreen) return Vec2(1);
  glm::ivec2 points;
  SDL_GetWindowSize(parts_->window.get(), &points.x, &points.y);
  return Screen::Size() / Vec2(glm::max(points, 1));
}

DrawCounts Display::TakeCounts() { return parts_->graphics->TakeCounts(); }

}  // namespace tumbrelin

#ifdef __SANITIZE_ADDRESS__
// Once the graphics driver is unloaded, the leak checker takes its global tables for leaks that it cannot name.
extern "C" int dlclose(void*) { return 0; }
#endif
