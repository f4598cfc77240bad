#pragma once

#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace tumbrelin {

class Scene;

/// Draws the pictures of screens that may open next, a few a frame, too small to see and under everything else. A
/// picture is loaded when it is first drawn, and a screen that needed dozens at once would open with a stall.
class PictureWarmer : public Component {
 public:
  /// Each is drawn once, and its paint companion with it. Unknown names are skipped.
  void Queue(const std::vector<std::string>& pictures);

 private:
  static constexpr int kPerFrame = 1;
  static constexpr float kStartDelay = 1;  // seconds: the screen that opens first has its own pictures to load

  void OnFrame() override;

  std::deque<std::string> queue_;
  std::unordered_set<std::string> queued_;
  std::vector<Ref<Object>> shown_;
  float waited_ = 0;
};

/// A canvas for it, below every other.
PictureWarmer& AddPictureWarmer(Scene& scene);
/// Queues them with the scene's warmer, if it has one.
void WarmPictures(const std::vector<std::string>& pictures);
/// Every picture of the images and sprites in a tree, active or not.
std::vector<std::string> PicturesIn(Object& tree);

}  // namespace tumbrelin
