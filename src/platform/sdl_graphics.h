#pragma once

#include "engine/render/graphics_device.h"

struct SDL_Renderer;

namespace tumbrelin {

/// Draws through an SDL renderer, which must outlive it and its textures.
class SdlGraphics : public GraphicsDevice {
 public:
  explicit SdlGraphics(SDL_Renderer* renderer) : renderer_(renderer) {}

  Bitmap ReadImage(const std::filesystem::path& file) override;
  std::unique_ptr<Texture> MakeTexture(int width, int height) override;
  void Draw(const DrawList& list) override;
  std::unique_ptr<Texture> MakeTarget(int width, int height) override;
  void DrawInto(Texture& target, const DrawList& list) override;
  Bitmap ReadPixels(int width, int height) override;

 private:
  SDL_Renderer* renderer_;
};

}  // namespace tumbrelin
