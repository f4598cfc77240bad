#pragma once

#include <array>

/// The rules of the wheel of fortune: where a spin stops, how it turns, and what it pays.
namespace tumbrelin::FortuneWheel {

/// The middle of each sector, in degrees anticlockwise from the pointer while the wheel stands at 0.
inline constexpr std::array kSectorAngles{22.048f, 67.605f, 113.091f, 158.157f, 204.338f, 247.871f, 292.708f, 337.594f};
/// What each sector pays, as the prize rule reads it.
inline constexpr std::array kSectorPrizes{300, 100, 500, 15, 30, 150, 1000, 50};
inline constexpr int kSectors = static_cast<int>(kSectorAngles.size());
inline constexpr float kSpinSeconds = 4;
/// A prize of this unlocks its achievement.
inline constexpr int kTopPrize = 1000;
inline constexpr int kTopPrizeAchievement = 11;

/// Five whole turns clockwise, and on to the sector's middle.
float FinalAngle(int sector);
/// Where a spin from `start` to `final` stands `seconds` after it began: slow to start and slow to stop.
float AngleAt(float start, float final, float seconds);
/// Where the next spin of the same wheel starts: the stop angle within one turn, not above 0.
float RestingAngle(float final);
/// The coins for a wheel that rests at this angle; 250 for one that no sector explains.
int PrizeAt(float restingAngle);

}  // namespace tumbrelin::FortuneWheel
