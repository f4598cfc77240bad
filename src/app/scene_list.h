#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// Every scene in which a round is played.
std::vector<SceneEntry> MiniGameScenes();

/// Which start scene and menu the game has as its scenes 0 and 1. What follows the menu is the same for both.
enum class MenuGeneration { Newer, Classic };

/// Gives the engine every scene of the game: the start scene is 0 and the menu 1.
void RegisterScenes(MenuGeneration menus = MenuGeneration::Newer);

/// The registered scene that a player's word names: a scene ("Sumo2") or a game's catalogue id ("hammer", its first
/// scene), in any letter case. Nothing when it names neither.
std::optional<std::string> FindScene(std::string_view name);

}  // namespace tumbrelin
