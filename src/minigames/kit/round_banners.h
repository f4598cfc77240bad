#pragma once

#include "engine/engine.h"

// What a round shows on its way. Each is made hidden, and plays its part when it is switched on.
namespace tumbrelin {

/// "Ready?", and "GO!" after `seconds`.
Object& AddCountdown(Object& hud, float seconds);

/// The one line that says what to do; it leaves a little after play has begun.
Object& AddGoalLine(Object& hud, std::string term);

/// The offer to end a round that only bots still play, with its button "EndGameRound".
Object& AddEndRoundOffer(Object& hud, Callback<> end);

/// "How to play" and a button "CloseTutorial". `fill` draws the lesson on a page of 1240 by 500 pixels.
Object& AddTutorialPanel(Object& canvas, const Builder& fill, Callback<> close);

/// Lets the scene emerge from the dark.
void AddCurtain(Scene& scene);

}  // namespace tumbrelin
