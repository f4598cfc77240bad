#include "engine/render/picture_prefetch.h"

#include "engine/base/services.h"
#include "engine/objects/object.h"
#include "engine/render/picture_textures.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace tumbrelin {

void PrefetchPictures(const std::vector<std::string>& names) {
  PictureReadAhead* readAhead = Services::Find<PictureReadAhead>();
  if (!readAhead || !readAhead->textures) return;
  for (const std::string& name : names) {
    if (name.empty() || !Picture::Exists(name)) continue;
    const Picture picture(name);
    readAhead->textures->Prefetch(picture);
    if (picture.Paint()) readAhead->textures->Prefetch(picture.Paint());
  }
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
