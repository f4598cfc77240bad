#pragma once

#include <atomic>
#include <memory>

#include "engine/render/graphics_device.h"
#include "platform/image_files.h"

struct SDL_Renderer;

namespace tumbrelin {

/// Draws through an SDL renderer, which must outlive it and its textures.
class SdlGraphics : public GraphicsDevice {
 public:
  /// Pictures are taken from `readAhead`, if given, as far as it has them.
  explicit SdlGraphics(SDL_Renderer* renderer, std::shared_ptr<ImageFiles> readAhead = nullptr);

  Bitmap ReadImage(const std::filesystem::path& file) override;
  std::unique_ptr<Texture> MakeTexture(int width, int height) override;
  void Draw(const DrawList& list) override;
  std::unique_ptr<Texture> MakeTarget(int width, int height) override;
  void DrawInto(Texture& target, const DrawList& list) override;
  Bitmap ReadPixels(int width, int height) override;
  void SceneChanged() override;

 private:
  SDL_Renderer* renderer_;
  std::shared_ptr<ImageFiles> read_ahead_;
  /// How a target is detached from the framebuffer that it was drawn through, where that is needed.
  void (*detach_)(unsigned, unsigned, unsigned, unsigned, int) = nullptr;
  /// Bytes of the textures destroyed since free memory was last handed back to the system.
  std::shared_ptr<std::atomic<std::size_t>> freed_ = std::make_shared<std::atomic<std::size_t>>(0);
  int frames_since_return_ = 0;
};

}  // namespace tumbrelin
