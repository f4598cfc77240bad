/*
 * Splits a scene name into its kind and its trailing number, and sorts or matches names by that
 * pair.
 */
#include "minigames/kit/map_order.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "engine/base/json.h"

namespace tumbrelin {
namespace {

/// The name without its number, and the number, or -1 without one.
std::pair<std::string_view, long> Split(std::string_view name) {
  // The search runs from the end, and `base()` turns its hit into the start of the digits:
  // "TankMap10" gives "TankMap" and 10.
  const auto digits = std::find_if(name.rbegin(), name.rend(), [](char c) { return c < '0' || c > '9'; }).base();
  const std::string_view kind(name.begin(), digits), number(digits, name.end());
  long value = -1;
  // Without digits, or with a number too large for `long`, `value` stays -1.
  std::from_chars(number.data(), number.data() + number.size(), value);
  return {kind, value};
}

}  // namespace

bool ByMapNumber::operator()(std::string_view a, std::string_view b) const {
  // The whole name breaks ties such as "Map2" and "Map02".
  return std::tuple(Split(a), a) < std::tuple(Split(b), b);
}

std::vector<std::string> MapScenes(std::string_view dataFile) {
  const Json maps = ReadJsonAsset(dataFile);
  std::vector<std::string> scenes;
  for (const auto& [scene, map] : maps.items()) scenes.push_back(scene);
  std::ranges::sort(scenes, ByMapNumber{});
  return scenes;
}

bool IsMapOf(std::string_view scene, std::string_view kind) {
  const auto [own, number] = Split(scene);
  return own == kind && number >= 0;
}

}  // namespace tumbrelin
