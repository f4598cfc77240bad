/*
 * Turns a frame's drawing calls into runs of vertices that share texture, blending and clip, and
 * lays them end to end as one draw list. BeginFrame empties the runs, and Begin sets the tint,
 * clip and placement for the drawable that follows. Pictures, boxes and glyphs out of sight are
 * dropped, and the rest get their vertices from Extend, which picks the run. Something opaque that
 * fills the window throws away the runs beneath it.
 */
#include "engine/render/painter.h"

namespace tumbrelin {
namespace {

bool SameClip(const std::optional<Bounds>& a, const std::optional<Bounds>& b) {
  return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

bool IsUpright(const Affine& placement) { return placement.x.y == 0 && placement.y.x == 0; }

/// Whether two areas share pixels; those that only touch do not.
bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The upright rectangle around every corner, in window pixels.
Bounds AroundCorners(std::span<const Vertex> corners) {
  Bounds around{corners.front().pixel, corners.front().pixel};
  for (const Vertex& corner : corners)
    around = {glm::min(around.min, corner.pixel), glm::max(around.max, corner.pixel)};
  return around;
}

/// How much a placement enlarges, along whichever axis it does so more.
float ZoomOf(Vec2 x, Vec2 y) { return std::sqrt(std::max(Dot(x, x), Dot(y, y))); }

}  // namespace

Bounds BoundsOf(const Affine& placement, const Bounds& box) {
  // Both axes add their full reach to each direction, whatever their sign. A box of 4 by 2 turned
  // a quarter way round gives (0, 4) + (2, 0), so 2 by 4.
  const Vec2 size = glm::abs(placement.x * box.Size().x) + glm::abs(placement.y * box.Size().y);
  return Bounds::Around(placement.Point(box.Centre()), size);
}

void Painter::BeginFrame(Vec2 windowSize, Color background) {
  window_ = {Vec2(0), windowSize};
  // This also clears the background, so the new one has to be set after it. It comes before the
  // textures are freed as well, since runs point to them without owning them.
  DropAllBelow();
  list_.background = background;
  std::erase_if(snapshots_, [](const auto& snapshot) { return snapshot.first.expired(); });
  std::erase_if(cached_, [](const auto& cached) { return cached.first.expired(); });
}

void Painter::Begin(const Setting& setting) {
  ++drawable_;
  setting_ = setting;
  visible_ = setting.clip ? Bounds{window_.Clamp(setting.clip->min), window_.Clamp(setting.clip->max)} : window_;
}

bool Painter::Shows(const Affine& placement, const Bounds& box) const {
  const Bounds seen = BoundsOf(placement, box);
  const Vec2 overlap = glm::min(seen.max, visible_.max) - glm::max(seen.min, visible_.min);
  return overlap.x > 0 && overlap.y > 0;
}

void Painter::DrawPicture(Picture picture, const Affine& placement, Color color, bool additive) {
  Pixel shade = Shade(color);
  if (additive) {
    shade.a = 0;
  } else if (setting_.blend == Blend::Over) {
    // This has to run before the picture is added, or it would drop the picture's own quads. An
    // additive picture never gets here, as it hides nothing.
    WillCover(picture, placement, picture.Box(), color);
  }
  AddInkedParts(picture, placement, shade);
}

void Painter::DrawPart(Picture picture, const Bounds& source, const Affine& placement, const Bounds& target,
                       Color color) {
  AddPart(picture, source, placement, target, Shade(color));
}

void Painter::WillCover(Picture picture, const Affine& placement, const Bounds& area, Color color) {
  if (picture && FillsWindow(placement, area) && Shade(color).a == 255 && pictures_.Get(picture).opaque) DropAllBelow();
}

void Painter::DrawBox(const Affine& placement, const Bounds& box, Color color) {
  const Pixel shade = Shade(color);
  if (shade == Pixel{} || !Shows(placement, box)) return;
  const bool covers = shade.a == 255 && setting_.blend == Blend::Over;
  if (covers && FillsWindow(placement, box)) DropAllBelow();
  AddQuad({}, placement, box, shade, !covers);
}

void Painter::DrawGlyph(Glyph glyph, TextureRegion LoadedGlyph::*part, const Affine& pen, Color color) {
  const LoadedGlyph& loaded = glyphs_.Get(glyph, ZoomOf(pen.x, pen.y));
  if ((loaded.*part).texture && Shows(pen, loaded.box)) AddQuad(loaded.*part, pen, loaded.box, Shade(color), true);
}

void Painter::DrawSnapshot(const std::shared_ptr<void>& owner, const std::function<Bitmap(Bitmap)>& develop) {
  std::unique_ptr<Texture>& texture = snapshots_[owner];
  if (!texture) {
    device_.Draw(List());
    const Bitmap bitmap = develop(device_.ReadPixels(window_.max.x, window_.max.y));
    if (bitmap.IsEmpty()) return;
    texture = device_.MakeTexture(bitmap.width, bitmap.height);
    texture->Write(0, 0, bitmap);
  }
  const Pixel shade = Shade(kWhite);
  if (shade.a == 255 && !setting_.clip) DropAllBelow();
  // Flips y, so that the top of the box meets the texture's first row: in a window 600 high, 600
  // goes to 0 and 0 to 600.
  const Affine upright{{1, 0}, {0, -1}, {0, window_.max.y}};
  AddQuad({texture.get(), Vec2(0), Vec2(1)}, upright, window_, shade, shade.a < 255);
}

void Painter::DrawCached(const std::shared_ptr<void>& owner, const Bounds& area,
                         const std::function<void(const Affine&)>& draw) {
  // A picture is made a step larger than it is seen, so that a camera that zooms in a little makes no new one.
  constexpr float kZoomStep = 1.25f;
  constexpr int kLargest = 4096;  // pixels along a side
  constexpr float kMargin = 2;    // pixels round the area, for the fringes of shapes
  // A device may hold on to the last texture drawn on at each size (SDL keeps a framebuffer for each), so the textures
  // come in few sizes, which are used again: a picture of each new size would otherwise stay for good.
  constexpr int kSizeStep = 256;  // pixels
  const Affine placement = setting_.placement;
  if (!Shows(placement, area)) return;
  const float zoom = ZoomOf(placement.x, placement.y);
  Cached& cached = cached_[owner];
  // The small tolerance keeps a zoom that sits right on a step from making a new picture each
  // frame when pow rounds to just below it.
  if (!cached.texture || zoom > cached.zoom * 1.001f) {
    // Rounds the zoom up to a power of the step: 2 becomes about 2.44, the 4th power. The
    // logarithm needs a zoom above 0, and Shows has turned away a box of no size.
    const float made = std::pow(kZoomStep, std::ceil(std::log(zoom) / std::log(kZoomStep)));
    const glm::ivec2 size = glm::ceil(area.Size() * made + 2 * kMargin);
    const glm::ivec2 textureSize = (size + kSizeStep - 1) / kSizeStep * kSizeStep;
    std::unique_ptr<Texture> texture =
        size.x <= kLargest && size.y <= kLargest ? device_.MakeTarget(textureSize.x, textureSize.y) : nullptr;
    if (!texture) {
      cached_.erase(owner);
      return draw(placement);
    }
    // The drawing below goes through this same painter, so what it changes is set aside first and
    // put back after; otherwise it would mix with the frame's own runs and lose its background.
    std::vector<Run> outer = std::exchange(runs_, {});
    const std::size_t outerUsed = std::exchange(runs_used_, 0);
    const std::optional<Color> background = list_.background;
    const Setting setting = setting_;
    const Bounds window = window_, visible = visible_;
    window_ = visible_ = {Vec2(0), Vec2(size)};
    // The drawable's tint is left to the quad below, so a fade needs no new picture. Placement()
    // and View() hold defaults meanwhile, so `draw` must go by the placement it is given.
    setting_ = {.tint = kWhite};
    // Sends the area's top left corner to (2, 2) in the texture, with y turned downwards. For an
    // area from (-10, -5) to (10, 5) made at 1.25, the origin is (14.5, 8.25).
    draw({{made, 0}, {0, -made}, {kMargin - area.min.x * made, kMargin + area.max.y * made}});
    list_.background.reset();
    device_.DrawInto(*texture, List());
    runs_ = std::move(outer);
    runs_used_ = outerUsed;
    list_.background = background;
    setting_ = setting;
    window_ = window;
    visible_ = visible;
    const Vec2 drawn = (area.Size() * made + 2 * kMargin) / Vec2(textureSize);
    cached = {std::move(texture), made, {area.min - kMargin / made, area.max + kMargin / made}, drawn};
  }
  AddQuad({cached.texture.get(), Vec2(0), cached.drawn}, placement, cached.area, Shade(kWhite), true);
}

Pixel Painter::Shade(Color color) const {
  Pixel shade = Pixel::From(color * setting_.tint);
  if (setting_.additive) shade.a = 0;
  return shade;
}

void Painter::DrawTriangles(std::span<const Vertex> corners, std::span<const int> indices) {
  if (indices.empty()) return;
  Vertex* out = Extend(nullptr, true, static_cast<int>(indices.size()), AroundCorners(corners));
  for (int index : indices) *out++ = corners[index];
}

void Painter::AddInkedParts(Picture picture, const Affine& placement, Pixel color) {
  const Bounds box = picture.Box();
  if (!Shows(placement, box)) return;
  const std::vector<Bounds>& parts = pictures_.Get(picture).inkedParts;
  // On a slant, cracks could open where one part's corner meets another's side.
  if (parts.empty() || !IsUpright(placement)) return AddPart(picture, box, placement, box, color);
  for (const Bounds& part : parts) AddPart(picture, part, placement, part, color);
}

void Painter::AddPart(Picture picture, const Bounds& source, const Affine& placement, const Bounds& target,
                      Pixel color) {
  if (!picture || color == Pixel{} || !Shows(placement, target)) return;
  const LoadedPicture& loaded = pictures_.Get(picture);
  if (loaded.levels.empty()) return;
  // The lesser stretch decides, so that a sliced picture's edges match its corners.
  const Vec2 stretch = target.Size() / glm::max(source.Size(), Vec2(1e-3f));
  TextureRegion region = loaded.LevelFor(ZoomOf(placement.x, placement.y) * std::min(stretch.x, stretch.y));
  const Bounds box = picture.Box();
  // Counts down from the top of the box, as texture rows do, and comes before the size shrinks
  // because it measures in the whole region. In a box from (-50, -50) to (50, 50), a source from
  // (0, 0) to (50, 50) starts halfway across, at the top.
  region.topLeft += region.size * Vec2(source.min.x - box.min.x, box.max.y - source.max.y) / box.Size();
  region.size *= source.Size() / box.Size();
  AddQuad(region, placement, target, color, !loaded.opaque || color.a < 255 || setting_.blend != Blend::Over);
}

void Painter::AddQuad(const TextureRegion& region, const Affine& placement, const Bounds& box, Pixel color,
                      bool blends) {
  const Vec2 from = glm::clamp(region.topLeft, 0.f, 1.f), to = glm::clamp(region.topLeft + region.size, 0.f, 1.f);
  Vertex* out = Extend(region.texture, blends, 6, BoundsOf(placement, box));
  out[0] = out[3] = {placement.Point({box.min.x, box.max.y}), color, from};
  out[1] = {placement.Point(box.max), color, {to.x, from.y}};
  out[2] = out[4] = {placement.Point({box.max.x, box.min.y}), color, to};
  out[5] = {placement.Point(box.min), color, {from.x, to.y}};
}

// Looks back from the newest run for one of the same kind. What joins an older run is drawn before
// the runs after it, so it may overlap none of their areas. An overlap, or too many areas on the
// way, ends the search, and a new run starts. The pointer returned holds only until the next call,
// which may move the vertices.
Vertex* Painter::Extend(const Texture* texture, bool blends, int count, const Bounds& area) {
  // How far back a batch of the same kind is looked for, and how many areas may be passed on the way there.
  constexpr std::size_t kMostRunsBack = 16;
  constexpr int kMostAreasPassed = 256;
  const Blend blend = blends ? setting_.blend : Blend::Over;
  const auto isLike = [&](const Batch& batch) {
    return batch.texture == texture && batch.blends == blends && batch.blend == blend &&
           SameClip(batch.clip, setting_.clip);
  };
  Run* into = nullptr;
  int passed = 0;
  for (std::size_t at = runs_used_; at-- > 0 && runs_used_ - at <= kMostRunsBack;) {
    Run& run = runs_[at];
    // A match is taken before its own areas are checked, since new vertices go behind those
    // already in it.
    if (isLike(run.batch)) {
      into = &run;
      break;
    }
    passed += static_cast<int>(run.areas.size());
    if (passed > kMostAreasPassed ||
        std::ranges::any_of(run.areas, [&](const Bounds& drawn) { return Overlap(drawn, area); })) {
      break;
    }
  }
  if (!into) {
    if (runs_used_ == runs_.size()) runs_.emplace_back();
    into = &runs_[runs_used_++];
    into->batch = {texture, blends, blend, setting_.clip};
    into->vertices.clear();
    into->areas.clear();
    // A run that is used again within the same drawable, after DropAllBelow, would otherwise seem
    // to have an area to widen while its list is empty.
    into->lastDrawable = -1;
  }
  if (std::exchange(into->lastDrawable, drawable_) == drawable_) {
    // The box around all of a drawable's areas can cover too much, which may cost a batch but
    // never spoils the order.
    into->areas.back() = {glm::min(into->areas.back().min, area.min), glm::max(into->areas.back().max, area.max)};
  } else {
    into->areas.push_back(area);
  }
  const std::size_t first = into->vertices.size();
  into->vertices.resize(first + count);
  return &into->vertices[first];
}

// Built anew from the runs, which stay as they are, so drawing can go on after a call in
// mid-frame.
const DrawList& Painter::List() {
  list_.vertices.clear();
  list_.batches.clear();
  for (std::size_t at = 0; at < runs_used_; ++at) {
    const Run& run = runs_[at];
    Batch& batch = list_.batches.emplace_back(run.batch);
    batch.first = static_cast<int>(list_.vertices.size());
    batch.count = static_cast<int>(run.vertices.size());
    list_.vertices.insert(list_.vertices.end(), run.vertices.begin(), run.vertices.end());
  }
  return list_;
}

bool Painter::FillsWindow(const Affine& placement, const Bounds& box) const {
  if (setting_.clip || !IsUpright(placement)) return false;
  // A pixel is covered when its centre is.
  constexpr float kSlack = 0.25f;
  const Bounds seen = BoundsOf(placement, box);
  // A side may fall short by up to a quarter of a pixel: a box that starts at 0.2 counts, one that
  // starts at 0.3 does not.
  return seen.Contains(window_.min + kSlack) && seen.Contains(window_.max - kSlack);
}

void Painter::DropAllBelow() {
  list_.background.reset();
  runs_used_ = 0;
}

}  // namespace tumbrelin
