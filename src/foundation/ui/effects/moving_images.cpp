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

/// A colour in whole bytes a channel, halves to the even one.
Pixel Bytes(Color color) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::nearbyint(Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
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

void WaveImage::OnLateFrame() {
  constexpr float kSameSize = 1e-10f;  // squared units
  const Bounds rect = Self().Require<UiRect>().Local();
  const Vec2 change = rect.Size() - rect_.Size();
  if (glm::dot(change, change) >= kSameSize) {
    vertexList_.clear();
    rect_ = rect;
  }
  if (vertexList_.empty()) Tessellate(rect_);
  const Pixel color = Bytes(Tint);
  for (Vertex& vertex : vertexList_) vertex.color = color;
}

void WaveImage::Tessellate(const Bounds& rect) {
  const Vec2 size = rect.Size();
  if (size.x <= 0 || size.y <= 0) return;
  const Vec2 cell = Vec2(100) / glm::max(Resolution, Vec2(1e-3f));
  const int columns = std::max(1, static_cast<int>(std::ceil(size.x / cell.x)));
  const int rows = std::max(1, static_cast<int>(std::ceil(size.y / cell.y)));
  const auto at = [&](int column, int row) {
    const Vec2 t{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
    return Vertex{.position = rect.min + rect.Size() * t, .uv = t};
  };
  vertexList_.reserve(6 * columns * rows);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::array quad{at(c, r), at(c, r + 1), at(c + 1, r + 1), at(c + 1, r)};
      for (int corner : {0, 1, 2, 2, 3, 0}) vertexList_.push_back(quad[corner]);
    }
  }
}

void WaveImage::Draw(Painter& painter) const {
  if (vertexList_.empty() || !GetPicture()) return;
  const Bounds box = GetPicture().Box();
  const float phase = std::fmod(Time::UnscaledNow() / Period, 1);
  const float reach = std::max({std::abs(rect_.min.x), std::abs(rect_.max.x), 1e-3f});
  const auto lift = [&](float x) {
    return Amplitude * std::abs(x) / reach * std::sin(2 * kPi * (std::abs(x) / Wavelength - phase));
  };
  for (std::size_t cell = 0; cell + 5 < vertexList_.size(); cell += 6) {
    // Corners 0 and 2 of a cell are its bottom left and top right. The ripple lifts each column of the grid as a whole,
    // so that a cell is sheared to meet its neighbours.
    const Vertex &low = vertexList_[cell], &high = vertexList_[cell + 2];
    const Bounds target{low.position, high.position};
    const Bounds source{box.min + box.Size() * low.uv, box.min + box.Size() * high.uv};
    const float slope = (lift(target.max.x) - lift(target.min.x)) / target.Size().x;
    const Affine shear{{1, slope}, {0, 1}, {0, lift(target.min.x) - slope * target.min.x}};
    painter.DrawPart(GetPicture(), source, painter.Placement() * shear, target,
                     Color::Bytes(low.color.r, low.color.g, low.color.b, low.color.a));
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
