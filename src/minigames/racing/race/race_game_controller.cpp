#include "minigames/racing/race/race_game_controller.h"

#include "core/minigame/game_camera.h"
#include "core/session/keys.h"
#include "core/session/palette.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

bool Holds(const std::vector<Seat>& seats, Seat seat) { return std::ranges::count(seats, seat) > 0; }

}  // namespace

void RaceGameController::OnSeated() {
  GameMod = Prefs::Get(Keys::kGameMode);
  racing_ = ActivePlayers();
}

void RaceGameController::AddName(Seat seat) {
  if (Holds(names_, seat)) return;
  names_.push_back(seat);
  if (Prefs::Get(Keys::kGameMode) != kLapRace || names_.size() + 1 != racing_.size()) return;
  for (Seat other : racing_) {
    if (!Holds(names_, other)) return names_.push_back(other);
  }
}

void RaceGameController::RemovePlayer() {
  if (RemoveIndex + 1 < static_cast<int>(racing_.size())) return;
  if (racing_.size() >= 2) {
    const bool wasFinal = racing_.size() == 2;
    for (Seat seat : std::vector(racing_)) {
      if (!Holds(ListNames, seat)) Eliminate(seat);
    }
    if (wasFinal && !racing_.empty()) {
      PlayerName = racing_.front();
      IGameOver();
    }
  }
  ListNames.clear();
  RemoveIndex = 0;
}

void RaceGameController::Eliminate(Seat seat) {
  std::erase(racing_, seat);
  ShakeCamera();
  if (!Player[seat]) return;
  const Object& car = Player[seat]->Self();
  Effects::Explosion(car.Position(), 1.1f);
  Effects::Shards(car.Position(), {ColorOf(seat), Mix(ColorOf(seat), kInk, 0.4f), kInk});
  PlaySound("fx/explosion", 0.8f);
  // What is left of it stays on the road, flat enough to drive over.
  constexpr float kWreckScale = 0.75f;
  Scene::Current()
      .Add("Wreck" + NameOf(seat), car.Position())
      .SetRotation(car.Rotation())
      .SetOrder(Order::kDecals + 4)
      .SetScale(kWreckScale)
      .Sprite("tankfield/car_wreck");
  Player[seat]->Self().Destroy();
}

void RaceGameController::IGameOver() {
  if (IsGameOver() || !PlayerName) return;
  if (CurrentMode() == MatchMode::Quick) return Finish({{*PlayerName}});
  // The end, and with it the interstitial, waits until every car is placed: it would cover those still driving.
  if (names_.size() == racing_.size()) Finish(FinishingResult(names_, static_cast<int>(racing_.size())));
}

}  // namespace tumbrelin
