/*
 * Compile-time colours that widgets take as tints and as default arguments, as `AddPanel` does
 * with `kPurple`. Being `inline constexpr`, each has a single definition however many sources
 * include it, and none can change at run time.
 */
#pragma once

#include "engine/base/color.h"

/// The colours of the UI.
namespace tumbrelin::Theme {

inline constexpr Color kCream = Color::Hex(0xfff6e3);
inline constexpr Color kGold = Color::Hex(0xffd84a);
inline constexpr Color kOrange = Color::Hex(0xffb93e);
inline constexpr Color kCoral = Color::Hex(0xff7d5a);
inline constexpr Color kRed = Color::Hex(0xff5360);
inline constexpr Color kPink = Color::Hex(0xff7ac8);
inline constexpr Color kGreen = Color::Hex(0x45dd70);
inline constexpr Color kBlue = Color::Hex(0x42a5ff);
inline constexpr Color kViolet = Color::Hex(0xa678ff);
inline constexpr Color kPurple = Color::Hex(0x6a4fd8);
inline constexpr Color kNight = Color::Hex(0x35297d);
inline constexpr Color kGrey = Color::Hex(0xa5a3bd);

}  // namespace tumbrelin::Theme
