/*
 * Counts a catch in the score while AddScore takes it, and otherwise in a tally that only the
 * plate shows.
 */
#include "minigames/aiming/fishing/fishing_game_controller.h"

#include "minigames/aiming/fishing/fish_spawner.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void FishingGameController::CatchFish(Seat seat, Vec2 at) {
  if (!AddScore(seat, 1)) {
    ++late_catches_[seat];
    Board->ShowScore(seat, ShownScore(seat));
  }
  Effects::Splash(at, Color::Hex(0xc4ecff));
  PlaySound("fishing/splash", 0.6f, RandomLook().Float(1.1f, 1.3f));
}

void FishingGameController::CheerCatch(Seat seat, Vec2 at) {
  Effects::RisingScore(at + Vec2(0, 1.2f), 1, seat);
  Effects::Sparkle(at + Vec2(0, 0.3f), kWhite);
  PlaySound("fishing/catch", 0.8f, RandomLook().Float(0.95f, 1.08f));
}

// Replacements and the next jellyfish stop; fish already in the water swim on and can still be
// caught.
void FishingGameController::OnGameOver(const RoundResult&) { Spawner->IsMove = false; }

}  // namespace tumbrelin
