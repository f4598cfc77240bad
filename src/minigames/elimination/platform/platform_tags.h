#pragma once

#include <string_view>

/// The tags that the pieces of the numbered floor know each other by, besides `kPlayerTag`.
namespace tumbrelin::PlatformTags {

/// The mouth of an open block: a seat that walks into it falls.
inline constexpr std::string_view kBall = "Ball";
/// A hammer head, switched on while its blow lands.
inline constexpr std::string_view kRocket = "Rocket";

}  // namespace tumbrelin::PlatformTags
