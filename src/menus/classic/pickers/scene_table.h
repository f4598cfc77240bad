#pragma once

// What the older pickers draw from: the rows of the scene table that can be played, and their pictures.

#include <string>
#include <vector>

namespace tumbrelin {

inline constexpr std::string_view kUnknownPicture = "menu/question";

/// The rows of the 45 with a scene in the scene list.
std::vector<int> PlayableRows();
/// The game's icon from the catalogue.
std::string RowIcon(int row);
/// The classic tank maps that can be played.
std::vector<std::string> PlayableTankMaps();
/// A scene's picture from the catalogue.
std::string SceneIcon(std::string_view scene);

}  // namespace tumbrelin
