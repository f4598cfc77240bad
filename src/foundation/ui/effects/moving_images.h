#pragma once

// Pictures that liven up a screen. All move on unscaled time.

#include "engine/render/bitmap.h"
#include "engine/ui/image.h"

namespace tumbrelin {

/// Fills its object's rectangle with a slanted pattern that drifts.
class ScrollingImage : public Component {
 public:
  /// As the pattern meets what lies under it.
  enum class Blend { Traditional, Additive, AdditiveMultiply, AdditiveSoft, AlphaBlended, Blend, Multiply };

  Vec2 Scroll{0.039f, -0.01f};  ///< Tiles a second.
  float Rotation = 0.5f;        ///< Radians.
  Blend BlendMode = Blend::Traditional;

  explicit ScrollingImage(std::string picture, Color tint = kWhite) : picture_(std::move(picture)), tint_(tint) {}

 private:
  void OnCreated() override;
  void OnLateFrame() override;

  std::string picture_;
  Color tint_;
  Ref<TiledSprite> pattern_;
};

/// An image that ripples like a flag, still at its pivot and more the further from it. Its picture is stretched over
/// its rectangle, which is cut once into a fine grid for the ripple to bend; later changes of colour only paint the
/// grid again, and a change of size cuts it anew.
class WaveImage : public Image {
 public:
  /// A corner of a cell, as drawn before the ripple bends it.
  struct Vertex {
    Vec2 position{0};  ///< In the rectangle's own space.
    Pixel color;
    Vec2 uv{0};  ///< 0 to 1 across the picture, from the bottom left.
  };

  Vec2 Resolution{5, 5};   ///< Cells to 100 units of edge, across and up.
  float Amplitude = 10;    // units
  float Wavelength = 400;  // units
  float Period = 1.6f;     // seconds

  using Image::Image;

  /// Six corners a cell, two triangles; empty until the first frame.
  const std::vector<Vertex>& Grid() const { return vertexList_; }

  void Draw(Painter& painter) const override;

 private:
  void OnLateFrame() override;
  void Tessellate(const Bounds& rect);

  Bounds rect_{Vec2(0), Vec2(0)};
  std::vector<Vertex> vertexList_;
};

/// Sweeps a gleam across its object's `Image`, from the beginning whenever it is enabled.
class ShinyHelper : public Component {
 public:
  float Duration = 0.7f;  // seconds
  float Rest = 2;         ///< Seconds between sweeps.

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnLateFrame() override;

  Ref<Object> shine_;
  float time_ = 0;
};

}  // namespace tumbrelin
