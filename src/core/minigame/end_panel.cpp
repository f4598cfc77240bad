/*
 * Builds the panel that closes a game: the coins won, the offer to triple them and the ways on.
 * `AddEndPanel` creates it hidden, adds `GameEndButtons` and gives that component references to
 * the parts it later shows, hides or rewrites. The right half of the row depends on the game: menu
 * and restart for a quick one, a timed next button for a series. Clicks go straight to methods of
 * `GameEndButtons`.
 */
#include "core/minigame/game_end_buttons.h"
#include "core/widgets/widgets.h"

namespace tumbrelin {
namespace {

constexpr float kRow = 8;  // the height of the panel's row, above its centre
constexpr float kButtonHeight = 150;

Button& AddOffer(Object& panel, std::string name) {
  Button& button = AddButton(panel, std::move(name), {{-70, kRow}, {270, kButtonHeight}}, {Theme::kViolet});
  Object& face = button.Self().At("Face");
  AddImage(face, "Icon", {{-58, 0}, {96, 96}}, "ui/icon_video");
  AddText(face, "Times", {{54, 0}, {116, 100}}, "×3", {.size = 72, .color = Theme::kGold});
  return button;
}

void AddQuickButtons(Object& panel, GameEndButtons& end) {
  Button& menu = AddButton(panel, "MainMenuButton", {{190, kRow}, Vec2(kButtonHeight)}, {Theme::kBlue, "ui/icon_home"});
  menu.IsBack = true;
  menu.Clicked.Subscribe(end, &GameEndButtons::MainMenuButton);
  Button& restart =
      AddButton(panel, "RestartButton", {{405, kRow}, {230, kButtonHeight}}, {Theme::kGreen, "ui/icon_restart"});
  restart.IsDefault = true;
  restart.Clicked.Subscribe(end, &GameEndButtons::RestartButton);
}

void AddSeriesButtons(Object& panel, GameEndButtons& end) {
  end.TimeLine = AddBar(panel, "TimeLine", {{0, 0}, {900, 40}, Anchor::kTop}, Theme::kGold);
  // `Waiting` and `NoThanks` share one place and face, so the swap in `GameEndButtons::SetTime`
  // looks like one button waking up. They span 100 to 520 and end where the restart button of a
  // quick game does.
  const Place place{{310, kRow}, {420, kButtonHeight}};
  const ButtonFace face{Theme::kGreen, "ui/icon_next", "round.next"};
  Button& waiting = AddButton(panel, "Waiting", place, face);
  waiting.Interactable = false;
  end.WaitingButton = waiting.Self();
  Button& next = AddButton(panel, "NoThanks", place, face);
  next.IsBack = next.IsDefault = true;
  next.Clicked.Subscribe(end, &GameEndButtons::NoThanks);
  end.NoButton = next.Self().SetActive(false);
}

}  // namespace

Object& AddEndPanel(Object& canvas, bool isTournament, IntKey playCounter) {
  Object& panel = AddPanel(canvas, isTournament ? "EndGameSeries" : "EndGameQuick", {{0, -385}, {1140, 250}});
  // Hidden before the component is added: its `OnCreated` runs on opening and needs the fields set
  // below.
  GameEndButtons& end = panel.SetActive(false).With<PopIn>().Add<GameEndButtons>();
  end.IsTournament = isTournament;
  end.LevelNameKey = std::move(playCounter);

  AddImage(panel, "Coin", {{-475, kRow}, {110, 110}}, "ui/coin").Self().With<PopIn>(0.2f);
  end.CoinsText = AddText(panel, "CoinsText", {{-320, kRow}, {200, 120}}, "", {.size = 88, .color = Theme::kGold});

  Button& offer = AddOffer(panel, "BonusButton");
  offer.Clicked.Subscribe(end, &GameEndButtons::BonusButton);
  end.X3Button = offer.Self().SetActive(false);
  // A twin in the same place without a click handler; `ShowOffer` shows one of the two at a time.
  Button& noOffer = AddOffer(panel, "DisableX3Button");
  noOffer.Interactable = false;
  end.DisableX3Button = noOffer.Self();

  if (isTournament) {
    AddSeriesButtons(panel, end);
  } else {
    AddQuickButtons(panel, end);
  }
  return panel;
}

}  // namespace tumbrelin
