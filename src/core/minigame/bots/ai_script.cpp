/*
 * Moves the bot in each step once the wake delay is over. With the puck below puckBoundary.Down it
 * slides along its starting line; otherwise it goes for the puck within playerBoundary.
 */
#include "core/minigame/bots/ai_script.h"

#include "core/minigame/bots/bot_moves.h"
#include "engine/base/random.h"

namespace tumbrelin {
namespace {

constexpr float kWakeDelay = 1;                           // seconds
constexpr float kSlowestGuard = 0.8f, kFastestGuard = 5;  // units a second

}  // namespace

void AiScript::OnEnabled() {
  StartThink = false;
  CancelCalls();
  CallAfter(kWakeDelay, &AiScript::StartGame);
}

void AiScript::OnStep() {
  if (!StartThink || !CheckTarget->Puck) return;
  const Vec2 puck = CheckTarget->Puck->Self().Position();
  if (puck.y < puckBoundary.Down) {
    // Drawn once per crossing, since a new offset in each step would make it jitter.
    if (std::exchange(isFirstTimeInOpponentsHalf, false)) offsetXFromTarget = Random().Float(-1, 1);
    const float x = playerBoundary.Clamp(puck + Vec2(offsetXFromTarget, 0)).x;
    StepTowards(Self(), {x, startingPosition.y}, Random().Float(kSlowestGuard, kFastestGuard));
  } else {
    isFirstTimeInOpponentsHalf = true;
    // The factor lies between 0.5 and 1.
    StepTowards(Self(), playerBoundary.Clamp(puck), MaxMovementSpeed * Random().Float(Random().Float(0.5f, 1), 1));
  }
}

}  // namespace tumbrelin
