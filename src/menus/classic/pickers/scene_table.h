#pragma once

// What the older pickers draw from: the rows of the scene table that can be played, and their pictures.

#include <string>
#include <vector>

namespace tumbrelin {

inline constexpr std::string_view kUnknownPicture = "menu/question";

/// The rows of the 45 with a scene in the scene list, less the team games, which belong to a versus series.
std::vector<int> PlayableRows();
/// One of `rows`, drawn after the rows played so far, last last: so that no game follows itself.
int DrawRow(const std::vector<int>& rows, const std::vector<int>& played);
/// The game's icon from the catalogue.
std::string RowIcon(int row);
/// The classic tank maps that can be played.
std::vector<std::string> PlayableTankMaps();
/// A scene's picture from the catalogue.
std::string SceneIcon(std::string_view scene);

}  // namespace tumbrelin
