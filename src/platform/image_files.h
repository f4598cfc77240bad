#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

namespace tumbrelin {

/// Reads picture files into bitmaps whose colours are premultiplied by their alpha. Some can be read ahead on a thread
/// of their own, before there is even a window to draw them in, so that the first frame only hands them to the device.
class ImageFiles {
 public:
  ~ImageFiles();

  /// Empty, with a logged error, when the file cannot be read.
  static Bitmap Read(const std::filesystem::path& file);

  /// Starts reading these, once each, in their order. Only the first call does.
  void ReadAhead(const std::vector<std::filesystem::path>& files);
  /// What was read ahead of the file, once it is read, or else what is read now.
  Bitmap Take(const std::filesystem::path& file);
  /// Lets go of what was read ahead and never taken, and reads no more.
  void Forget();

 private:
  void ReadInTurn(std::vector<std::filesystem::path> files);

  std::mutex mutex_;
  std::condition_variable read_;
  /// Empty while being read.
  std::map<std::filesystem::path, std::optional<Bitmap>> ahead_;
  std::thread reader_;
};

}  // namespace tumbrelin
