#pragma once

#include <string_view>

/// The tags of the mystery box round, besides `kPlayerTag`.
namespace tumbrelin::BoxTags {

/// A seat's big button, which its hand strikes.
inline constexpr std::string_view kButton = "Button";

}  // namespace tumbrelin::BoxTags
