#pragma once

/// The physics layers of the rocket arenas, and which of them meet.
namespace tumbrelin::RocketLayers {

inline constexpr int kFigures = 13;
inline constexpr int kRockets = 14;  ///< Rockets in flight.
inline constexpr int kPickUps = 15;  ///< Rocket pick-ups, which the bots look for.
inline constexpr int kBoxes = 16;
/// The blasts that reach all around: a rocket's at the end of its flight, and a TNT's. They burn figures, break boxes
/// and wake mummies.
inline constexpr int kBlasts = 17;
/// The bang of a rocket on what it strikes, which has had that strike already: it burns nothing more, so that a
/// figure struck loses the rocket's 20 alone, a struck TNT keeps its fuse and a struck mummy wakes once.
inline constexpr int kStrikes = 18;
inline constexpr int kMummies = 19;
/// Bars across the doorways: they hold figures in and let rockets through.
inline constexpr int kGates = 20;
inline constexpr int kWater = 21;
inline constexpr int kHoles = 22;
inline constexpr int kIce = 23;
/// The whirling mummy, which rockets pass; it hurts figures and breaks boxes.
inline constexpr int kWhirls = 24;
/// What only the bots' ways heed: open water ahead.
inline constexpr int kNavOnly = 25;
inline constexpr int kHealth = 26;  ///< Health pick-ups.

/// Sets the matrix for a scene's load.
void SetUp();

}  // namespace tumbrelin::RocketLayers
