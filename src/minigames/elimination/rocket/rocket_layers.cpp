/*
 * Builds the collision matrix in two passes: first the listed layers are parted from every layer,
 * then the wanted pairs are joined.
 */
#include "minigames/elimination/rocket/rocket_layers.h"

#include <utility>

#include "engine/physics/physics.h"

namespace tumbrelin::RocketLayers {

void SetUp() {
  constexpr int kOurs[] = {kFigures, kRockets, kPickUps, kBoxes, kBlasts, kStrikes, kMummies,
                           kGates,   kWater,   kHoles,   kIce,   kWhirls, kNavOnly};
  // Each of ours meets the plain walls of layer 0 only where it says so below.
  for (int a : kOurs) {
    // Must run before the pairs are joined, as it would part them again.
    for (int b = 0; b < 32; ++b) Physics::SetLayersCollide(a, b, false);
  }
  constexpr std::pair<int, int> kMeet[] = {
      {kFigures, 0},       {kFigures, kFigures}, {kFigures, kRockets}, {kFigures, kPickUps}, {kFigures, kBoxes},
      {kFigures, kBlasts}, {kFigures, kMummies}, {kFigures, kGates},   {kFigures, kWater},   {kRockets, 0},
      {kRockets, kBoxes},  {kRockets, kMummies}, {kBoxes, kBlasts},    {kBoxes, kMummies},   {kBlasts, kMummies},
      {kHoles, kIce},      {kWhirls, kFigures},  {kWhirls, kBoxes},    {kHealth, kFigures},
  };
  // kStrikes and kNavOnly are in no pair, so they meet nothing; a query by mask can still find
  // them.
  for (const auto& [a, b] : kMeet) Physics::SetLayersCollide(a, b, true);
}

}  // namespace tumbrelin::RocketLayers
