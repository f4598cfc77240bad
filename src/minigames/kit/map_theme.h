#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/engine.h"

namespace tumbrelin {

/// What drifts through the air over a map; nothing without a picture.
struct Weather {
  std::string picture;
  Color color = kWhite;
  Vec2 drift{0};   // units a second
  float size = 1;  ///< Of a flake or a leaf, in units.
};

/// The place that a map lies in, in every family of maps. Each family's theme adds the colours and pictures of its
/// own pieces.
struct MapTheme {
  std::string name;
  Color outside, ground, patch;
  float sceneryGap = 1;   // units between props
  bool isAfloat = false;  ///< Its scenery bobs, as on water, where it would sway.
  bool isWintry = false;  ///< A frozen place: playing a map that lies in it counts towards the achievement for nine.
  std::string music;
  std::string ambience;  ///< A looped sound of the place, which goes on under the end panel.
  Weather weather;
};

/// Fills the part that all families share from an entry of a family's themes.json: the colours "outside", "ground"
/// and "patch", "sceneryGap", "afloat", "wintry", "music", "ambience", and "weather" as {"picture", "color", "drift",
/// "size"}. Only "ground" and "patch" must be there.
void ReadMapTheme(MapTheme& theme, std::string name, const nlohmann::json& json);

/// How far the world reaches from its middle in the widest window (21:9) and in the tallest (4:3), for a camera of
/// this half-height at 16:9, and a margin: scenery placed out to it fills every window.
struct ViewReach {
  Vec2 widest, tallest;

  bool Contains(Vec2 place) const {
    return Bounds{-widest, widest}.Contains(place) || Bounds{-tallest, tallest}.Contains(place);
  }
};

constexpr ViewReach ViewReachOf(float halfHeight) {
  constexpr float kMargin = 0.7f;  // units
  constexpr float kWidestAspect = 21.f / 9, kReferenceAspect = 16.f / 9, kTallestAspect = 4.f / 3;
  const float halfWidth = halfHeight * kReferenceAspect;
  return {Vec2(halfHeight * kWidestAspect, halfHeight) + kMargin,
          Vec2(halfWidth, halfWidth / kTallestAspect) + kMargin};
}

/// The weather of a map, over all that any window shows of it.
void AddWeather(Scene& scene, const Weather& weather, const ViewReach& reach);

}  // namespace tumbrelin
