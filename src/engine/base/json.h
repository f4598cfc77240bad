#pragma once

// Slow to compile: include this from the few source files that read data, never from a header.

#include <nlohmann/json.hpp>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace tumbrelin {

using Json = nlohmann::json;

/// Parses a baked file ("data/cars.json"); null, with a logged error, when that fails.
Json ReadJsonAsset(std::string_view name);

/// Parses text from outside. Whatever is malformed, or nested absurdly deep, gives null.
Json ParseJson(std::string_view text);

/// Reads "#rrggbb" or "#rrggbbaa".
void from_json(const Json& json, Color& color);

}  // namespace tumbrelin

/// Reads [x, y].
template <>
struct nlohmann::adl_serializer<tumbrelin::Vec2> {
  static void from_json(const json& json, tumbrelin::Vec2& v) {
    v = {json.at(0).get<float>(), json.at(1).get<float>()};
  }
};
