#pragma once

#include "core/localization/in_text_language.h"
#include "meta/board/board_game_controller.h"

namespace tumbrelin {

/// The line at the bottom of the screen that says whose turn it is, and what to do or what has happened.
class PromptLine : public Component {
 public:
  void Show(std::optional<Seat> seat, std::string term);
  void Hide() { Self().SetActive(false); }

 private:
  void OnAttached() override;

  Ref<Image> plate_;
  Ref<Text> name_;
  Ref<InTextLanguageBase> line_;
};

PromptLine& AddPromptLine(Object& hud);
/// The width of the strip down a side of the screen on which a human's controls stand in a turn, so that they cover
/// nothing of the board: it fits between the seat cards and the edge.
inline constexpr float kControlTrayWidth = 320;  // design pixels
/// Both strips, hidden: the left one first.
std::array<Ref<Object>, 2> AddControlTrays(Object& hud);
/// A card for each seat in play with its keys, cups and health. The one whose turn it is stands out.
void AddSeatCards(Object& hud, BoardGameController& game);
/// The hidden banner that opens a seat's turn.
Object& AddTurnBanner(Object& hud, Seat seat);
/// A seat's head in its hat, on a canvas.
void AddPortrait(Object& parent, Seat seat, Vec2 at, float zoom);

}  // namespace tumbrelin
