#pragma once

// Pictures that liven up a screen. All move on unscaled time.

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

/// An image that ripples like a flag. Its picture is stretched over its rectangle.
class WaveImage : public Image {
 public:
  float Resolution = 5;    ///< Strips to 100 pixels.
  float Amplitude = 10;    // pixels
  float Wavelength = 400;  // pixels
  float Period = 1.6f;     // seconds

  using Image::Image;

  void Draw(Painter& painter) const override;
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
