#pragma once

// The little scenes on the cards. Each fills a card's stage.

#include "engine/objects/object.h"

namespace tumbrelin::CardScenes {

/// Hopping along a board, under a tumbling die.
void Adventure(Object& stage);
/// Two figures trading bumps in a ring.
void Scuffle(Object& stage);
/// A winner beside the cup.
void Podium(Object& stage);
void Slots(Object& stage);
void Versus(Object& stage);
void Tank(Object& stage);

/// The first seats as their figures, and robots for those after them.
void Lineup(Object& stage, int humans, int bots);
/// A heap of that many games.
void Games(Object& stage, int count);

}  // namespace tumbrelin::CardScenes
