/*
 * Places boxes from a list of free places. Points starts as a copy of SpawnPosition; SpawnWaves
 * takes a place out and names the box after it, and BoxGone lowers the count for that kind and
 * returns the place by that name.
 */
#include "minigames/timed/colour/color_game_controller.h"

namespace tumbrelin {

void ColorGameController::OnSeated() { Points = SpawnPosition; }

void ColorGameController::OnPlayStarted() {
  if (!isLevel2) CallAfter(kFirstSpawn, &ColorGameController::FirstSpawn);
}

void ColorGameController::OnFrame() {
  if (IsStart() && !isLevel2) {
    ColorTimer += Time::Delta();
    RocketTimer += Time::Delta();
    // One box a frame at most; a timer that is past its time while its kind is full places the next as soon as a box
    // of that kind leaves.
    if (ColorTimer >= kColorEvery && ColorBoxCount < kMostOfAKind) {
      // With both kinds due, colour goes first and the rocket waits for a later frame.
      ++ColorBoxCount;
      ColorTimer = 0;
      SpawnWaves(ColorBox);
    } else if (RocketTimer >= kRocketEvery && RocketBoxCount < kMostOfAKind) {
      ++RocketBoxCount;
      RocketTimer = 0;
      SpawnWaves(RocketBox);
    }
    // A count below zero would let more than three of a kind stand: from -1, four could be placed.
    ColorBoxCount = std::max(ColorBoxCount, 0);
    RocketBoxCount = std::max(RocketBoxCount, 0);
  }
  TimedScoreController::OnFrame();
}

void ColorGameController::FirstSpawn() {
  if (IsGameOver()) return;
  if (SpawnWaves(ColorBox)) ++ColorBoxCount;
}

Object* ColorGameController::SpawnWaves(const Builder& next) {
  if (isLevel2 || Points.empty()) return nullptr;
  const auto index = static_cast<std::size_t>(Random().Int(0, static_cast<int>(Points.size()) - 1));
  Object& place = *Points[index];
  Object& box = Scene::Current().Spawn(next, place.Position(), place.Rotation());
  PointName = place.Name();
  box.SetName(PointName);
  // Off the list until handed back, so no second box lands here.
  Points.erase(Points.begin() + static_cast<std::ptrdiff_t>(index));
  PlaySound("colour/spawn", 0.6f);
  return &box;
}

void ColorGameController::BoxGone(bool isRocketBox, std::string_view place) {
  --(isRocketBox ? RocketBoxCount : ColorBoxCount);
  AddName = place;
  AddPoint();
}

void ColorGameController::AddPoint() {
  if (isLevel2) return;
  const auto named = [this](const Ref<Object>& point) { return point && point->Name() == AddName; };
  // Listing a place twice would let two boxes stand on it.
  if (std::ranges::any_of(Points, named)) return;
  for (const Ref<Object>& point : SpawnPosition) {
    if (named(point)) Points.push_back(point);
  }
}

}  // namespace tumbrelin
