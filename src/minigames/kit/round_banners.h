#pragma once

#include "core/widgets/widgets.h"
#include "engine/engine.h"

// What a round shows on its way. Each is made hidden, and plays its part when it is switched on. The countdown and the
// line of what to do stand in the rims above and below the field, so that they hide nothing of the play.
namespace tumbrelin {

/// Fades out what shares its place on the screen while it is shown, and brings it back when it goes.
class MakesWay : public Component {
 public:
  std::vector<Ref<Object>> Others;

 private:
  static constexpr float kMakeWay = 0.12f, kComeBack = 0.3f;  // seconds

  void OnEnabled() override;
  void OnDisabled() override { FadeOthers(1, kComeBack); }
  void FadeOthers(float opacity, float seconds);

  std::vector<Tween> fades_;
  std::vector<Ref<Object>> under_;
};

/// Gives its rectangle one height while a text takes one line and another while it takes more, keeping its top edge.
class HoldsLines : public Component {
 public:
  HoldsLines(const Text& text, float oneLine, float moreLines)
      : text_(text), one_line_(oneLine), more_lines_(moreLines) {}

 private:
  void OnFrame() override;

  Ref<const Text> text_;
  float one_line_, more_lines_;  // pixels
};

/// Marks a piece of a canvas that makes way for a banner beside it that it would lie under, as a seat's row of hearts
/// does for the line of what to do when the row's seat sits at the top.
class GivesWay : public Component {};

/// "Ready?", and "GO!" after `seconds`, at the bottom of the screen.
Object& AddCountdown(Object& hud, float seconds);

/// The one line that says what to do, at the top of the screen; it leaves a little after play has begun.
Object& AddGoalLine(Object& hud, std::string term);

/// Where the offer to end a round stands unless its game has a clearer place: low in the middle, over the pause button.
/// A size, if given, is the button's.
inline constexpr Place kEndRoundOfferPlace{{0, 190}, {}, Anchor::kBottom};

/// The offer to end a round that only bots still play, or that stands still, with its button "EndGameRound". The round
/// may go on under it, so it is kept small.
Object& AddEndRoundOffer(Object& hud, Callback<> end, const Place& place = kEndRoundOfferPlace);

/// "How to play" and a button "CloseTutorial". `fill` draws the lesson on a page of 1240 by 500 pixels.
Object& AddTutorialPanel(Object& canvas, const Builder& fill, Callback<> close);

/// Lets the scene emerge from the dark.
void AddCurtain(Scene& scene);

}  // namespace tumbrelin
