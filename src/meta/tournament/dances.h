#pragma once

#include <string>

#include "core/figure/figure.h"

/// What a figure does on the stage of the standings.
namespace tumbrelin::Dances {

inline constexpr int kCount = 10;
inline constexpr int kSadCount = 3;

// Clip names; the numbers count from 1.
inline std::string Name(int dance) { return "WinDance" + std::to_string(dance); }
inline std::string SadName(int number) { return "SadAnimation" + std::to_string(number); }
inline const std::string kWinner = "Winner";

/// Gives a figure all these clips, and the trophy and the tears that they show.
void Teach(Figure& figure);

}  // namespace tumbrelin::Dances
