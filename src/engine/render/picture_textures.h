#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/picture.h"

namespace tumbrelin {

/// A picture on the device: at its full size and halved again and again, so that it stays smooth however small.
struct LoadedPicture {
  std::vector<TextureRegion> levels;  ///< Empty if its file could not be read.
  float density = 1;                  ///< Texels to a design pixel, at the full size.
  bool opaque = false;
  /// For a big picture that is largely clear: the parts of its box that are not. Clear pixels cost as much as any.
  std::vector<Bounds> inkedParts;

  /// The level that suits so many window pixels to a design pixel.
  const TextureRegion& LevelFor(float zoom) const;
};

/// Loads each picture when it is first drawn, and lets go of those that the last scenes did without. Within a scene
/// too, they stay within a budget: beyond it, what has gone longest unshown is let go, and whatever only the scenes
/// before showed goes first. A picture can be read ahead on a thread of its own, so that its first drawing only hands
/// it to the device.
class PictureTextures {
 public:
  /// A screen's small pictures mostly share a page or two: one batch, where smaller pages would break it up.
  static constexpr int kPageSide = 2048;  // pixels
  /// Of texels on the device, the atlas's pages included: a few screens' worth of pictures.
  static constexpr std::size_t kBudget = 64 << 20;  // bytes
  /// What this scene drew this recently stays, over the budget if need be: it is still showing it.
  static constexpr double kRecentSeconds = 1;

  explicit PictureTextures(GraphicsDevice& device) : device_(device), atlas_(device, kPageSide) {}
  ~PictureTextures();

  const LoadedPicture& Get(Picture picture);
  /// Reads a picture that is not loaded yet, away from the frames.
  void Prefetch(Picture picture);
  /// To be called before each frame is drawn. What is over the budget goes, to make room for what the frame reads.
  void BeginFrame();
  /// To be called once the device has been handed the frame, which may have brought the pictures over the budget.
  void EndFrame();
  /// To be called between frames, once a scene has given way to another.
  void SceneChanged();
  /// Of the textures that hold pictures.
  std::size_t Bytes() const { return own_bytes_ + AtlasBytes(); }

 private:
  struct Entry {
    LoadedPicture picture;
    std::vector<std::unique_ptr<Texture>> ownTextures;  ///< None for a picture in the atlas.
    std::size_t ownBytes = 0;
    int scenesUnused = 0;
    double lastShown = 0;  ///< Unscaled seconds.
  };

  /// A picture read from its file, with its smaller levels, that the device has not seen yet.
  struct Prepared {
    std::vector<Bitmap> levels;  ///< Empty if its file could not be read.
    std::vector<Vec2> extents;   ///< Of the picture in each level, in texels.
    float density = 1;
    bool opaque = false;
    std::vector<Bounds> inkedParts;
    bool small = false;
  };

  /// What a thread needs to read a picture, so that it touches nothing else.
  struct Reading {
    std::filesystem::path file;
    Bounds box;
    double asked = 0;                 ///< Unscaled seconds.
    std::atomic<bool> taken = false;  ///< By the reader or by the main thread, whichever comes first.
    std::promise<Prepared> result;
  };

  static Prepared Prepare(GraphicsDevice& device, const std::filesystem::path& file, const Bounds& box);
  Entry Upload(Prepared prepared);
  void ReadAhead();
  std::size_t AtlasBytes() const;
  /// Lets go of what has gone longest unshown until the rest fits the budget. With `squeeze`, also of a page that holds
  /// little of what is shown, which is read again as it is drawn.
  void KeepToBudget(bool squeeze);
  using Entries = std::unordered_map<const Picture::Facts*, Entry>;
  Entries::iterator Release(Entries::iterator entry);
  /// Frees a page of the atlas, with every picture on it.
  void ReleasePage(const Texture* page);

  GraphicsDevice& device_;
  Atlas atlas_;
  Entries entries_;
  std::size_t own_bytes_ = 0;
  double now_ = 0;  ///< Unscaled seconds, as this frame began.
  /// As the current scene was first drawn: what was shown before then was another scene's, which shows it no more.
  double scene_shown_since_ = 0;
  bool scene_changed_ = false;

  // Main thread only.
  std::unordered_map<const Picture::Facts*, std::shared_ptr<Reading>> readings_;
  // Shared with the reader.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Reading>> queue_;
  bool stopping_ = false;
  std::thread reader_;
};

/// Where `PrefetchPictures` sends its names: the textures of the renderer that drew last, if any.
struct PictureReadAhead {
  PictureTextures* textures = nullptr;
};

}  // namespace tumbrelin
