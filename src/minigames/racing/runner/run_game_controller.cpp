#include "minigames/racing/runner/run_game_controller.h"

#include <algorithm>
#include <cmath>

namespace tumbrelin {

void RunGameController::OnPlayStarted() {
  CallAfter(kCameraDelay, [this] {
    if (IsGameOver()) return;
    scrolling_ = true;
    float speed = kFirstLayerSpeed;
    for (const Ref<FreeParallax>& layer : FP) {
      layer->Speed = speed;
      speed -= kLayerSpeedStep;
    }
  });
}

float RunGameController::ProgressOf(Seat seat) const {
  return Player[seat] ? std::max(0.f, std::floor(Player[seat]->Self().Position().x)) : 0;
}

void RunGameController::OnGameOver(const RoundResult&) {
  // After a quick game's first finisher the camera goes on to the end of the course, with the others standing.
  if (CurrentMode() == MatchMode::Quick && !NamesWinner_.empty()) return;
  scrolling_ = false;
  StopLayers();
}

void RunGameController::StopLayers() {
  for (const Ref<FreeParallax>& layer : FP) layer->Speed = 0;
}

void RunGameController::OnFrame() {
  // Those who went out in the same step are all counted before the end is decided.
  CheckTheEnd();
  if (!scrolling_) return;
  Object& camera = *Rig;
  if (camera.Position().x < EndPos) {
    camera.Move({Movespeed * Time::Delta(), 0});
    if (camera.Position().x >= EndPos) camera.SetPosition({EndPos, camera.Position().y});
  } else {
    scrolling_ = false;
    StopLayers();
  }
}

void RunGameController::AddNameWinner(Seat seat) {
  if (IsGameOver() || std::ranges::count(NamesWinner_, seat) > 0) return;
  NamesWinner_.push_back(seat);
  // The first finisher ends a quick game at once; a series waits for the frame's count of who is out.
  if (CurrentMode() == MatchMode::Quick) AddName(seat);
}

void RunGameController::AddNameLuser(Seat seat) {
  if (IsGameOver() || std::ranges::count(NamesLuser_, seat) > 0) return;
  NamesLuser_.push_back(seat);
  Drop(seat);
}

void RunGameController::CheckTheEnd() {
  if (!IsStart()) return;
  const int running = static_cast<int>(Racing().size() - NamesWinner_.size());
  const int out = static_cast<int>(NamesWinner_.size() + NamesLuser_.size());
  if (CurrentMode() == MatchMode::Quick ? running <= 1 : out + 1 >= SeatCount()) EndRound();
}

RoundResult RunGameController::Result(const std::vector<Seat>& placed, int) const {
  // `placed` holds the finishers, then whoever was still running.
  const std::vector<Seat>& winners = NamesWinner_;
  std::vector<Seat> running = placed;
  std::erase_if(running, [&](Seat seat) { return std::ranges::count(winners, seat) > 0; });
  RoundResult result;
  // The last two gone in one frame, and nobody home: a tie.
  if (winners.empty() && running.empty()) return result;
  for (Seat seat : winners) {
    result.winners.push_back(seat);
    result.points[seat] = kWinnerPoints;
  }
  int LuserScore = 0;
  for (Seat seat : NamesLuser_) result.points[seat] = LuserScore++;
  if (running.size() == 1) {
    if (winners.empty()) {
      result.winners.push_back(running.front());
      result.points[running.front()] = kWinnerPoints;
    } else {
      result.points[running.front()] = LuserScore;
    }
  }
  return result;
}

}  // namespace tumbrelin
