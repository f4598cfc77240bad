#pragma once

#include <string_view>

/// The tags and names of the colour blocks, besides `kPlayerTag`.
namespace tumbrelin::ColourTags {

/// A floor block, which a figure paints by walking over it.
inline constexpr std::string_view kColorBlock = "ColorBlock";
/// A colour box, which banks the blocks that its taker has painted.
inline constexpr std::string_view kFinish = "Finish";
/// A rocket box, which sends rockets out from its taker.
inline constexpr std::string_view kRocket = "Rocket";
/// A crate that stops the launchers' rockets.
inline constexpr std::string_view kBox = "Box";
/// The name of a block once it has been banked, which nobody owns.
inline constexpr std::string_view kBankedBlock = "colorBlock";

}  // namespace tumbrelin::ColourTags
