#pragma once

#include <string_view>

/// The tags and layers of the stage, besides `kPlayerTag`.
namespace tumbrelin::MusicTags {

/// The free microphone, which the first to touch picks up.
inline constexpr std::string_view kWheels = "Wheels";

/// What the bots look for: the free microphone, and then whoever holds it.
inline constexpr int kMicLayer = 11;
inline constexpr int kFloorLayer = 0;

}  // namespace tumbrelin::MusicTags
