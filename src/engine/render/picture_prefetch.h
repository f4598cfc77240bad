#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tumbrelin {

class Object;

/// Has the display read these pictures ahead, on a thread of its own, so that a screen that shows dozens at once opens
/// without a stall. Nothing happens where nothing is drawn. Unknown names are skipped.
void PrefetchPictures(const std::vector<std::string>& names);

/// Every picture of the images and sprites in a tree, active or not.
std::vector<std::string> PicturesIn(Object& tree);
/// The files of those that are active, and of their paint.
std::vector<std::filesystem::path> PictureFilesShownIn(Object& tree);

}  // namespace tumbrelin
