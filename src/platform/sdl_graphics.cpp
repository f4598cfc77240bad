#include "platform/sdl_graphics.h"

#include <SDL2/SDL_opengl.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/log.h"
#include "platform/sdl_handles.h"

namespace tumbrelin {
namespace {

/// Once this much has been freed, the heap's free pages go back to the system,
constexpr std::size_t kReturnAfter = 16 << 20;  // bytes
/// and in any case this often, for what pictures read ahead and type leave behind, and after the frame that follows the
/// end of a scene, whose objects leave the heap full of holes.
constexpr int kReturnEvery = 600;  // frames

/// A texture that has been drawn on stays attached to the framebuffer that SDL's OpenGL renderers keep for its size,
/// which holds on to its pixels once SDL has destroyed it, until another of that size is drawn on: a target is
/// detached from it first. Null where the renderer draws otherwise.
PFNGLFRAMEBUFFERTEXTURE2DPROC DetacherFor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return nullptr;
  const std::string_view name = info.name;
  if (name != "opengl" && name != "opengles2") return nullptr;
  return reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
}

class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, std::size_t bytes, std::shared_ptr<std::atomic<std::size_t>> freed,
             std::shared_ptr<std::size_t> uploaded)
      : texture_(texture), bytes_(bytes), freed_(std::move(freed)), uploaded_(std::move(uploaded)) {}
  /// For a target, which is detached from its framebuffer as it goes.
  SdlTexture(SDL_Renderer* renderer, PFNGLFRAMEBUFFERTEXTURE2DPROC detach, SDL_Texture* texture, std::size_t bytes,
             std::shared_ptr<std::atomic<std::size_t>> freed, std::shared_ptr<std::size_t> uploaded)
      : texture_(texture),
        bytes_(bytes),
        freed_(std::move(freed)),
        uploaded_(std::move(uploaded)),
        renderer_(renderer),
        detach_(detach) {}
  ~SdlTexture() override {
    *freed_ += bytes_;
    if (!detach_ || !texture_) return;
    SDL_Texture* drawnOn = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, Handle());
    detach_(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    SDL_SetRenderTarget(renderer_, drawnOn);
  }

  SDL_Texture* Handle() const { return texture_.get(); }

  void Write(int x, int y, const Bitmap& bitmap) override {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(Handle(), &area, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
    *uploaded_ += bitmap.pixels.size() * sizeof(Pixel);
  }

 private:
  SdlHandle<SDL_Texture> texture_;
  std::size_t bytes_;
  std::shared_ptr<std::atomic<std::size_t>> freed_;
  std::shared_ptr<std::size_t> uploaded_;
  SDL_Renderer* renderer_ = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC detach_ = nullptr;
};

/// For colours premultiplied by their alpha. The window's own alpha is kept as plain covering would leave it.
SDL_BlendMode ModeOf(Blend blend) {
  const auto compose = [](SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  };
  switch (blend) {
    case Blend::Screen:
      return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
    case Blend::Multiply:
      return compose(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Blend::Brighten:
      return compose(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE);
    case Blend::Over:
      break;
  }
  return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Rect WholePixels(const Bounds& area) {
  const glm::ivec2 from = glm::round(area.min), to = glm::round(area.max);
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// The pixels that a batch's triangles cover, by their area.
double ShadedPixels(const DrawList& list, const Batch& batch) {
  double area = 0;
  for (int i = batch.first; i + 2 < batch.first + batch.count; i += 3) {
    const Vec2 a = list.vertices[i].pixel, b = list.vertices[i + 1].pixel, c = list.vertices[i + 2].pixel;
    const Vec2 ab = b - a, ac = c - a;
    area += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
  }
  return area;
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, std::shared_ptr<ImageFiles> readAhead)
    : renderer_(renderer), read_ahead_(std::move(readAhead)), detach_(DetacherFor(renderer)) {
#ifdef __GLIBC__
  // Pixels by the megabyte come from the system and go back to it when freed, rather than staying in the heap, where
  // the pictures of one screen after another would leave it ever larger.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // The threads that read pictures and write files would otherwise each keep a heap of their own, which grows apart.
  mallopt(M_ARENA_MAX, 2);
#endif
}

Bitmap SdlGraphics::ReadImage(const std::filesystem::path& file) {
  return read_ahead_ ? read_ahead_->Take(file) : ImageFiles::Read(file);
}

std::unique_ptr<Texture> SdlGraphics::MakeTexture(int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) Log::Error("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return std::make_unique<SdlTexture>(texture, std::size_t(width) * height * sizeof(Pixel), freed_, uploaded_);
}

void SdlGraphics::Draw(const DrawList& list) {
  if (list.background) {
    const Pixel color = Pixel::From(list.background->WithAlpha(1));
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
  }
  for (const Batch& batch : list.batches) {
    const SDL_Rect clip = WholePixels(batch.clip.value_or(Bounds{}));
    if (batch.clip && SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer_, batch.clip ? &clip : nullptr);

    SDL_Texture* texture = batch.texture ? static_cast<const SdlTexture*>(batch.texture)->Handle() : nullptr;
    const SDL_BlendMode blend = batch.blends ? ModeOf(batch.blend) : SDL_BLENDMODE_NONE;
    if (texture) {
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    const Vertex& first = list.vertices[batch.first];
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer_, texture, &first.pixel.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.uv.x, kStride, batch.count, nullptr, 0, 0);
    const double shaded = ShadedPixels(list, batch);
    ++counts_.batches;
    counts_.shadedPixels += shaded;
    counts_.blendedPixels += batch.blends ? shaded : 0;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
#ifdef __GLIBC__
  // What smaller textures leave free in the middle of the heap stays there until asked for.
  if (*freed_ > kReturnAfter || ++frames_since_return_ >= kReturnEvery) {
    *freed_ = 0;
    frames_since_return_ = 0;
    malloc_trim(0);
  }
#endif
}

DrawCounts SdlGraphics::TakeCounts() {
  DrawCounts counts = std::exchange(counts_, {});
  counts.uploadedBytes = std::exchange(*uploaded_, 0);
  return counts;
}

void SdlGraphics::SceneChanged() { frames_since_return_ = kReturnEvery; }

std::unique_ptr<Texture> SdlGraphics::MakeTarget(int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_Texture* window = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, window);
  return std::make_unique<SdlTexture>(renderer_, detach_, texture, std::size_t(width) * height * sizeof(Pixel), freed_,
                                      uploaded_);
}

// The window may itself be drawn on a texture, when there is no screen: it is put back as it was.
void SdlGraphics::DrawInto(Texture& target, const DrawList& list) {
  SDL_Texture* window = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, static_cast<SdlTexture&>(target).Handle());
  Draw(list);
  SDL_SetRenderTarget(renderer_, window);
}

Bitmap SdlGraphics::ReadPixels(int width, int height) {
  Bitmap bitmap(width, height);
  const SDL_Rect area{0, 0, width, height};
  SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * sizeof(Pixel));
  return bitmap;
}

}  // namespace tumbrelin
