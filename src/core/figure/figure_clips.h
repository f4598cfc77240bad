#pragma once

#include "core/figure/figure.h"

/// What every figure can do. A game that knows one of these by another name adds a copy: `Run().Named("...")`.
namespace tumbrelin::FigureClips {

inline const std::string kIdle = "PlayerStopAnimation";
inline const std::string kRun = "PlayerMoveAnimation";
inline const std::string kCarry = "Carry";
inline const std::string kSwing = "Swing";
inline const std::string kDizzy = "Dizzy";
inline const std::string kTumble = "Tumble";
inline const std::string kFlail = "Flail";
inline const std::string kCheer = "Cheer";
inline const std::string kSulk = "Sulk";

Clip Idle();
Clip Run();
/// Runs with both arms overhead.
Clip Carry();
/// One blow of the front arm, which lands after a third of a second.
Clip Blow();
Clip Dizzy();
/// Is thrown on its back, and stays there.
Clip Tumble();
/// Falls, kicking.
Clip Flail();
Clip Cheer();
Clip Sulk();

const std::vector<Clip>& All();

/// An empty clip that shows a face: where a new clip begins.
Clip WithFace(std::string name, float seconds, Face face);

}  // namespace tumbrelin::FigureClips
