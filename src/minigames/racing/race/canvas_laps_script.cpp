/*
 * Copies each seat's lap count, which RaceCar::CountLap keeps in ColorCount, to the scoreboard at
 * intervals.
 */
#include "minigames/racing/race/canvas_laps_script.h"

#include "minigames/racing/race/race_car.h"

namespace tumbrelin {
namespace {

std::string LapsText(int laps) { return fmt::format("{}/{}", laps, RaceCar::kLaps); }

}  // namespace

void CanvasLapsScript::OnStart() {
  for (Seat seat : kSeats) Board->ShowScore(seat, LapsText(0));
}

void CanvasLapsScript::OnFrame() {
  // At 20, frames 20 and 40 refresh; zero would divide by zero.
  if (Time::FrameCount() % interval != 0) return;
  for (Seat seat : kSeats) Board->ShowScore(seat, LapsText(RGC->ColorCount[seat]));
}

}  // namespace tumbrelin
