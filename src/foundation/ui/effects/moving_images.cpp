#include "foundation/ui/effects/moving_images.h"

#include "engine/render/painter.h"
#include "engine/time/time.h"
#include "engine/ui/rect.h"

namespace tumbrelin {
namespace {

/// A drawable that adds its light to what is under it.
template <class Base>
struct Glowing : Base {
  using Base::Base;
  void Draw(Painter& painter) const override {
    painter.AddLight();
    Base::Draw(painter);
  }
};

/// A drawable that blends in its own way.
template <class Base>
struct Blending : Base {
  Blend mode = Blend::Over;

  using Base::Base;
  void Draw(Painter& painter) const override {
    painter.SetBlend(mode);
    Base::Draw(painter);
  }
};

/// Colours are premultiplied here, so covering by alpha, with the colour added in full where it is opaque, is covering.
Blend BlendOf(ScrollingImage::Blend mode) {
  switch (mode) {
    case ScrollingImage::Blend::AdditiveSoft:
      return Blend::Screen;
    case ScrollingImage::Blend::Blend:
      return Blend::Brighten;
    case ScrollingImage::Blend::Multiply:
      return Blend::Multiply;
    default:
      return Blend::Over;
  }
}

}  // namespace

void ScrollingImage::OnCreated() {
  Object& window = AddStretched(Self(), "Window").SetSiblingIndex(0);
  window.Require<UiRect>().Clips = true;
  Object& stage = AddStage(window, "Pattern").SetLocalRotation(Degrees(Rotation));
  if (BlendMode == Blend::Additive) {
    pattern_ = stage.Add<Glowing<TiledSprite>>(picture_);
  } else {
    auto& pattern = stage.Add<Blending<TiledSprite>>(picture_);
    pattern.mode = BlendOf(BlendMode);
    pattern_ = pattern;
  }
  pattern_->Tint = tint_;
}

void ScrollingImage::OnLateFrame() { pattern_->Offset = glm::fract(pattern_->Offset + Scroll * Time::UnscaledDelta()); }

void WaveImage::Draw(Painter& painter) const {
  const Bounds rect = Self().Require<UiRect>().Local();
  const Bounds box = GetPicture().Box();
  if (rect.Size().x <= 0) return;
  const float strips = std::max(std::ceil(rect.Size().x * Resolution / 100), 1.f);
  const float phase = std::fmod(Time::UnscaledNow() / Period, 1);
  const auto lift = [&](float x) { return Amplitude * std::sin(2 * kPi * (x / Wavelength - phase)); };
  const auto strip = [strips](Bounds whole, int index) {
    return Bounds{{Lerp(whole.min.x, whole.max.x, index / strips), whole.min.y},
                  {Lerp(whole.min.x, whole.max.x, (index + 1) / strips), whole.max.y}};
  };
  for (int i = 0; i < strips; ++i) {
    // Each strip is sheared to meet its neighbours.
    const Bounds target = strip(rect, i);
    const float slope = (lift(target.max.x) - lift(target.min.x)) / target.Size().x;
    const Affine shear{{1, slope}, {0, 1}, {0, lift(target.min.x) - slope * target.min.x}};
    painter.DrawPart(GetPicture(), strip(box, i), painter.Placement() * shear, target, kWhite);
  }
}

void ShinyHelper::OnCreated() {
  // Narrow windows, one within the other, move over bright copies of the picture that stand still.
  constexpr int kBands = 4;
  shine_ = Self().AddChild("Shine").SetSiblingIndex(0);
  for (int i = 0; i < kBands; ++i) {
    Object& band = shine_->AddChild("Band");
    band.Add<UiRect>().Clips = true;
    AddRect(band, "Gleam", Vec2(0), Vec2(0)).Add<Glowing<Image>>("", kWhite.WithAlpha(0.07f));
  }
}

void ShinyHelper::OnEnabled() { time_ = 0; }

void ShinyHelper::OnLateFrame() {
  constexpr float kWidestShare = 0.3f;  // of the width
  time_ = std::fmod(time_ + Time::UnscaledDelta(), Duration + Rest);
  shine_->SetOpacity(time_ < Duration ? 1 : 0);
  const Vec2 size = Self().Require<UiRect>().Size();
  const float x = (Clamp01(time_ / Duration) - 0.5f) * size.x * (1 + kWidestShare);
  float share = kWidestShare;
  for (Object* band : shine_->Children()) {
    band->SetLocalPosition({x, 0}).Require<UiRect>().SizeDelta = size * Vec2(share, 1);
    Object& gleam = band->At("Gleam").SetLocalPosition({-x, 0});
    gleam.Require<UiRect>().SizeDelta = size;
    gleam.Require<Image>().SetPicture(Self().Require<Image>().GetPicture().Name());
    share -= kWidestShare / shine_->Children().size();
  }
}

}  // namespace tumbrelin
