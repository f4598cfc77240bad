/*
 * Works out a spin without keeping any state: a sector gives the stop angle, time gives the angle
 * on the way, and the resting angle gives the prize.
 */
#include "economy/rewards/fortune_wheel.h"

#include <algorithm>
#include <cmath>

namespace tumbrelin::FortuneWheel {

float FinalAngle(int sector) { return -(kSectorAngles.at(sector) + 1800); }

float AngleAt(float start, float final, float seconds) {
  const float u = std::clamp(seconds / kSpinSeconds, 0.f, 1.f);
  // Halfway through, u = 0.5 gives 0.125 * 4 = 0.5, so half the turn is done.
  const float smoother = u * u * u * (u * (6 * u - 15) + 10);
  return start + (final - start) * std::clamp(smoother, 0.f, 1.f);
}

float RestingAngle(float final) { return std::fmod(final, 360.f); }

int PrizeAt(float restingAngle) {
  constexpr int kUnexplained = 250;
  const int degrees = static_cast<int>(restingAngle);
  for (int sector = 0; sector < kSectors; ++sector) {
    // Cutting both sides to whole degrees absorbs rounding: sector 0 stops at -1822.048, rests
    // near -22.048 and matches as -22, which pays 300.
    if (degrees == -static_cast<int>(kSectorAngles[sector])) return kSectorPrizes[sector];
  }
  return kUnexplained;
}

}  // namespace tumbrelin::FortuneWheel
