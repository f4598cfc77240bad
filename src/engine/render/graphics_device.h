#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace tumbrelin {

/// Pixels that the device holds. They are sampled with linear filtering.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
};

struct Vertex {
  Vec2 pixel{0};
  Pixel color;  ///< Multiplies the texture. With an alpha of 0 it adds light.
  Vec2 uv{0};
};

/// How a blending batch meets what lies under it. Colours are premultiplied by their alpha.
enum class Blend : std::uint8_t {
  Over,      ///< It covers by its alpha; a vertex alpha of 0 adds its light instead.
  Screen,    ///< It lightens, never past white.
  Multiply,  ///< It darkens by its colour where it is opaque.
  Brighten,  ///< It adds what lies under it times its own colour.
};

/// A run of triangles that are drawn alike.
struct Batch {
  const Texture* texture = nullptr;  ///< Null for flat colour.
  bool blends = true;
  Blend blend = Blend::Over;  ///< When it blends.
  std::optional<Bounds> clip;
  int first = 0;
  int count = 0;
};

/// One frame, from back to front.
struct DrawList {
  std::optional<Color> background;  ///< Absent where the triangles cover everything.
  std::vector<Vertex> vertices;     ///< Three to a triangle.
  std::vector<Batch> batches;
};

/// All that drawing asks of the platform.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  /// Empty, with a logged error, when the file cannot be read.
  virtual Bitmap ReadImage(const std::filesystem::path& file) = 0;
  virtual std::unique_ptr<Texture> MakeTexture(int width, int height) = 0;
  virtual void Draw(const DrawList& list) = 0;
  /// A clear texture that `DrawInto` can draw on; null where the device cannot.
  virtual std::unique_ptr<Texture> MakeTarget(int /*width*/, int /*height*/) { return nullptr; }
  /// Draws on a texture of `MakeTarget`, in its pixels, as `Draw` does on the window.
  virtual void DrawInto(Texture& /*target*/, const DrawList& /*list*/) {}
  /// What has been drawn in the top left corner, if the device can tell.
  virtual Bitmap ReadPixels(int /*width*/, int /*height*/) { return {}; }
  /// Told as the first frame of another scene is drawn, once the last one has been let go.
  virtual void SceneChanged() {}
};

}  // namespace tumbrelin
