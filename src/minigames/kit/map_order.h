#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumbrelin {

/// Orders the scene names of a family's maps as players count them: "TankMap2" before "TankMap10", and each kind of
/// map together.
struct ByMapNumber {
  using is_transparent = void;

  bool operator()(std::string_view a, std::string_view b) const;
};

/// The keys of a family's file of maps, which are their scene names, in that order.
std::vector<std::string> MapScenes(std::string_view dataFile);

/// Whether a scene name is a map of this kind: the kind and a number, as "TankFlag3" is of "TankFlag".
bool IsMapOf(std::string_view scene, std::string_view kind);

}  // namespace tumbrelin
