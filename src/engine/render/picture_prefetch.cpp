/*
 * Asks for the textures of named pictures ahead of their use, and lists the pictures or files that
 * a tree of objects refers to.
 */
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
    // Exists is asked first because making a handle from an unknown name logs an error. Empty
    // names can come from PicturesIn, when an image has no picture.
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

std::vector<std::filesystem::path> PictureFilesShownIn(Object& tree) {
  std::vector<std::filesystem::path> files;
  const auto add = [&](const auto* drawing) {
    // Unlike PicturesIn, this leaves out what is inactive or switched off.
    if (!drawing->Self().IsActive() || !drawing->IsEnabled()) return;
    // Follows paint to paint until the handle is empty, so a picture's file comes just before its
    // paint's.
    for (Picture picture = drawing->GetPicture(); picture; picture = picture.Paint()) files.push_back(picture.File());
  };
  for (const Image* image : tree.GetAllInChildren<Image>()) add(image);
  for (const SpriteRenderer* sprite : tree.GetAllInChildren<SpriteRenderer>()) add(sprite);
  return files;
}

}  // namespace tumbrelin
