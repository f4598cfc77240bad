#include "minigames/racing/race/race_game_controller.h"

#include "core/minigame/game_camera.h"
#include "core/session/keys.h"
#include "core/session/palette.h"
#include "minigames/kit/effects.h"
#include "minigames/racing/race/race_car.h"

namespace tumbrelin {
namespace {

bool Holds(const std::vector<Seat>& seats, Seat seat) { return std::ranges::count(seats, seat) > 0; }

}  // namespace

void RaceGameController::OnSeated() { GameMod = Prefs::Get(Keys::kGameMode); }

float RaceGameController::ProgressOf(Seat seat) const {
  const RaceCar* car = Player[seat] ? dynamic_cast<const RaceCar*>(Player[seat].Get()) : nullptr;
  return car ? static_cast<float>(car->Progress()) : 0;
}

std::vector<Seat> RaceGameController::Contenders() const {
  std::vector<Seat> contenders = FinishingOrderController::Contenders();
  if (GameMod == kKnockOut) std::erase_if(contenders, [this](Seat seat) { return Holds(ListNames, seat); });
  return contenders;
}

void RaceGameController::RemovePlayer() {
  const std::vector<Seat> racing = Racing();
  if (RemoveIndex + 1 < std::ssize(racing)) return;
  if (racing.size() >= 2) {
    for (Seat seat : racing) {
      if (!Holds(ListNames, seat)) Eliminate(seat);
    }
    // The final leaves one car, which has won a quick game.
    if (racing.size() == 2 && !Racing().empty()) {
      PlayerName = Racing().front();
      IGameOver();
    }
  }
  ListNames.clear();
  RemoveIndex = 0;
}

void RaceGameController::Eliminate(Seat seat) {
  Drop(seat);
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
  // A series waits until every car is placed: its end, and with it the interstitial, would cover those still driving.
  if (PlayerName && CurrentMode() == MatchMode::Quick) EndRound();
}

}  // namespace tumbrelin
