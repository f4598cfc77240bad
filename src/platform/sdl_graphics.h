#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "engine/render/graphics_device.h"
#include "platform/image_files.h"

struct SDL_Renderer;

namespace tumbrelin {

/// What has been asked of the device since it was last told, for the bench. Each batch is a draw call of its own, each
/// pixel that a triangle covers is shaded, blended or not, and a texture written to is sent over again.
struct DrawCounts {
  int batches = 0;
  double shadedPixels = 0;
  double blendedPixels = 0;  ///< Of those shaded.
  std::size_t uploadedBytes = 0;
};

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

  /// What was asked since the last call.
  DrawCounts TakeCounts();

 private:
  SDL_Renderer* renderer_;
  std::shared_ptr<ImageFiles> read_ahead_;
  /// How a target is detached from the framebuffer that it was drawn through, where that is needed.
  void (*detach_)(unsigned, unsigned, unsigned, unsigned, int) = nullptr;
  /// Bytes of the textures destroyed since free memory was last handed back to the system.
  std::shared_ptr<std::atomic<std::size_t>> freed_ = std::make_shared<std::atomic<std::size_t>>(0);
  int frames_since_return_ = 0;
  DrawCounts counts_;
  /// Bytes written to textures since the counts were last taken; textures may outlive the device.
  std::shared_ptr<std::size_t> uploaded_ = std::make_shared<std::size_t>(0);
};

}  // namespace tumbrelin
