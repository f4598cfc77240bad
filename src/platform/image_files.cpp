/*
 * Loads pictures as premultiplied RGBA, at once or ahead on one reader thread. The two sides meet
 * in `ahead_`, guarded by `mutex_`: an empty entry is still to be read, a filled one waits for
 * `Take`, which removes it.
 */
#include "platform/image_files.h"

#include <SDL2/SDL_image.h>

#include "engine/base/log.h"
#include "platform/sdl_handles.h"

namespace tumbrelin {
namespace {

Pixel Premultiplied(Pixel pixel) {
  if (pixel.a == 255) return pixel;
  // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain division
  // would give 1.
  const auto scaled = [&](int part) { return static_cast<std::uint8_t>((part * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

ImageFiles::~ImageFiles() {
  // Emptying `ahead_` first makes the reader skip what is left, so the join waits for one picture
  // at most.
  Forget();
  if (reader_.joinable()) reader_.join();
}

Bitmap ImageFiles::Read(const std::filesystem::path& file) {
  SdlHandle<SDL_Surface> image(IMG_Load(file.c_str()));
  if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!image) {
    Log::Error("Cannot read {}: {}", file.string(), SDL_GetError());
    return {};
  }
  Bitmap bitmap(image->w, image->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* row = static_cast<const Pixel*>(image->pixels) + y * image->pitch / sizeof(Pixel);
    std::transform(row, row + bitmap.width, &bitmap.At(0, y), Premultiplied);
  }
  return bitmap;
}

void ImageFiles::ReadAhead(const std::vector<std::filesystem::path>& files) {
  if (reader_.joinable()) return;
  std::vector<std::filesystem::path> toRead;
  {
    // All entries are made before the thread starts, so a `Take` right afterwards waits for the
    // reader instead of reading the file a second time.
    const std::lock_guard lock(mutex_);
    for (const std::filesystem::path& file : files) {
      if (ahead_.try_emplace(file).second) toRead.push_back(file);
    }
  }
  reader_ = std::thread(&ImageFiles::ReadInTurn, this, std::move(toRead));
}

void ImageFiles::ReadInTurn(std::vector<std::filesystem::path> files) {
  for (const std::filesystem::path& file : files) {
    {
      const std::lock_guard lock(mutex_);
      if (!ahead_.contains(file)) continue;
    }
    Bitmap bitmap = Read(file);
    {
      const std::lock_guard lock(mutex_);
      if (const auto waiting = ahead_.find(file); waiting != ahead_.end()) waiting->second = std::move(bitmap);
    }
    read_.notify_all();
  }
}

Bitmap ImageFiles::Take(const std::filesystem::path& file) {
  {
    std::unique_lock lock(mutex_);
    // A failed read is stored as an empty bitmap, which still fills the entry and ends the wait.
    read_.wait(lock, [&] {
      const auto ahead = ahead_.find(file);
      return ahead == ahead_.end() || ahead->second;
    });
    if (auto ahead = ahead_.extract(file)) return std::move(*ahead.mapped());
  }
  return Read(file);
}

void ImageFiles::Forget() {
  {
    const std::lock_guard lock(mutex_);
    ahead_.clear();
  }
  // A waiting `Take` wakes, finds no entry and reads the file itself.
  read_.notify_all();
}

}  // namespace tumbrelin
