/*
 * Loads pictures ahead of need by drawing them tiny, one a frame, from a queue without duplicates.
 * Queue fills it, and OnFrame removes what the last frame showed before it adds the next.
 */
#include "economy/customization/picture_warmer.h"

#include "engine/objects/scene.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace tumbrelin {

void PictureWarmer::Queue(const std::vector<std::string>& pictures) {
  for (const std::string& picture : pictures) {
    // Names stay in queued_ after they are drawn, so a repeated one is dropped at the insertion,
    // before Exists is asked again.
    if (!picture.empty() && queued_.insert(picture).second && Picture::Exists(picture)) queue_.push_back(picture);
  }
}

void PictureWarmer::OnFrame() {
  constexpr float kSide = 2;  // pixels: a texture is loaded whole, however small it is drawn
  // What was added in one call stays until the next, which gives it a frame to be drawn in.
  for (const Ref<Object>& shown : shown_) {
    if (shown) shown->SetActive(false).Destroy();
  }
  shown_.clear();
  // Unscaled time, so a paused or slowed game does not hold up the start.
  if ((waited_ += Time::UnscaledDelta()) < kStartDelay) return;
  for (int count = 0; count < kPerFrame && !queue_.empty(); ++count) {
    shown_.push_back(AddRect(Self(), queue_.front(), Vec2(0), Vec2(kSide)).With<Image>(queue_.front()));
    queue_.pop_front();
  }
}

PictureWarmer& AddPictureWarmer(Scene& scene) { return AddCanvas(scene, "PictureWarmer", -100).Add<PictureWarmer>(); }

void WarmPictures(const std::vector<std::string>& pictures) {
  if (PictureWarmer* warmer = Scene::Current().FindComponent<PictureWarmer>()) warmer->Queue(pictures);
}

std::vector<std::string> PicturesIn(Object& tree) {
  std::vector<std::string> pictures;
  for (const Image* image : tree.GetAllInChildren<Image>()) pictures.push_back(image->GetPicture().Name());
  for (const SpriteRenderer* sprite : tree.GetAllInChildren<SpriteRenderer>()) {
    pictures.push_back(sprite->GetPicture().Name());
  }
  return pictures;
}

}  // namespace tumbrelin
