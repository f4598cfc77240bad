/*
 * Lays out the panels that come between the turns and after the board game, and wires them to the
 * controller. Throws on the turn-order panel are reported to AddStartCount. The prize panel makes
 * one empty row for each piece, and Place later fills the row, moves it to its rank and pays the
 * piece. The buttons at the end either load the menu or clear the board and load the scene again.
 * The first two panels go through ActivePlayers, so the pieces must be there before these are
 * built.
 */
#include "meta/board/board_results.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/round_rewards.h"
#include "core/session/match.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "meta/board/board_dice.h"
#include "meta/board/board_effects.h"
#include "meta/board/board_hud.h"
#include "meta/board/board_inventory.h"
#include "minigames/kit/seat_controls.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/kit/winner_display.h"

namespace tumbrelin {
namespace {

// Pixels.
constexpr Vec2 kRowSize{980, 136};
// Rows are 136 high, which leaves 12 between them.
constexpr float kRowPitch = 148;
constexpr float kColumnPitch = 330;

void AddThrower(Object& panel, BoardGameController& game, const BoardPlayer& piece, float x) {
  const Seat seat = piece.Owner;
  Object& column = AddRect(panel, NameOf(seat), {{x, 0}});
  Figure& figure = AddDressedFigure(AddStage(column, "Stage", {0, -160}, 1.25f), seat);
  Object& plate = AddImage(column, "Plate", {{0, -214}, {290, 72}}, "ui/pill", ColorOf(seat)).Self();
  AddText(plate, "Name", {{0, 2}, {236, 54}}, DisplayNameOf(seat), {.size = 38});

  Object& cube = AddRect(column, "StartCube" + NameOf(seat), {{0, 180}, Vec2(220)});
  if (!piece.IsAIPlayer) {
    AddKeyCap(AddKeyHints(cube), {{88, -72}, Vec2(56)}, std::string(Input::KeyCap(Index(seat), 0)));
    cube.At("Keys").SetOrder(Order::kLabels);
  }
  // The handler runs after this function has returned, so it takes the seat by value and refers to
  // the figure and the controller, which live on in the scene. Of the ten faces, 6 and up make the
  // figure cheer, 5 and below make it sulk.
  cube.Add<StartCubeScript>(seat, piece.IsAIPlayer).Thrown.Subscribe(game, [&game, &figure, seat](int thrown) {
    figure.Anim().Play(thrown > kDieFaces / 2 ? FigureClips::kCheer : FigureClips::kSulk);
    game.AddStartCount(seat, thrown);
  });
}

void HoldCup(Figure& figure, Seat) {
  figure.Joint(Rig::kHand)
      .AddChild("Grip")
      .SetUpright()
      .AddChild("Cup", {0.12f, 0.22f})
      .Sprite("ui/trophy")
      .SetScale(0.45f);
}

}  // namespace

// Expects 0 to 3, since it indexes tables of four. Each call adds the pictures and pays again, so
// a row takes one call for each result. Place 2 puts the row at -176 - 296 = -472.
void SetPlayerWinCount::Place(int place) {
  constexpr Color kMedals[] = {Theme::kGold, Color::Hex(0xd5dcf0), Color::Hex(0xe8955a), Theme::kGrey};
  const PlacePrize prize = kPlacePrizes[place];
  const Seat seat = piece_->Owner;
  Object& row = Self().SetLocalPosition({0, -176 - kRowPitch * place}).With<PopIn>(0.25f + 0.2f * place);
  row.Add<Image>("ui/button", Mix(ColorOf(seat), Theme::kNight, 0.25f));
  Object& medal = AddImage(row, "WinImage", {{-416, 6}, Vec2(96)}, "ui/stick_knob", kMedals[place]).Self();
  AddText(medal, "Place", {{0, 3}, Vec2(76)}, std::to_string(place + 1), {.size = 60});
  AddPortrait(row, seat, {-296, 4}, 1.1f);
  AddText(row, "NameText", {{-50, 8}, {360, 80}}, DisplayNameOf(seat), {.size = 52, .align = Align::Left});
  AddImage(row, "Key", {{180, 6}, Vec2(76)}, "board/key");
  AddText(row, "KeyText", {{284, 8}, {130, 80}}, fmt::format("+{}", prize.keys), {.size = 58, .align = Align::Left});

  piece_->AddKeys(prize.keys);
  // Places 0 and 1 win a bonus. AddBonus both gives it and tells which kind it is, so the icon
  // matches what was won.
  if (prize.bonus) AddImage(row, "WinBonusImg", {{412, 8}, Vec2(108)}, LookOf(piece_->Inventory->AddBonus()).icon);
}

void TournamentEndButtons::MainMenuButton() {
  PlaySound("ui/button");
  Scenes::Load(kMenuScene);
}

void TournamentEndButtons::RestartButton() {
  // Comes before the reload, which builds the scene anew. The way to the menu does not clear the
  // board.
  ClearBoard();
  PlaySound("ui/button");
  Scenes::Reload();
}

void AddTurnOrderPanel(Object& canvas, BoardGameController& game) {
  game.StartCubesCanvas = AddRect(canvas, "StartCubesCanvas", {}).SetActive(false).With<PopIn>();
  Object& panel = AddPanel(*game.StartCubesCanvas, "Panel", {{0, -30}, {1420, 740}});
  AddRibbon(panel, "Ribbon", {0, 350}, 900, "board.order");
  AddLabel(panel, "Hint", {{0, -290}, {1300, 60}}, "board.order-hint", {.size = 42});
  // Centres the columns: four pieces stand from -495 to 495, two at -165 and 165.
  float x = -kColumnPitch * static_cast<float>(std::ssize(game.ActivePlayers) - 1) / 2;
  for (const Ref<BoardPlayer>& piece : game.ActivePlayers) {
    AddThrower(panel, game, *piece, x);
    x += kColumnPitch;
  }
}

void AddPrizePanel(Object& canvas, BoardGameController& game) {
  // Four rows make 160 + 592 = 752.
  const float height = 160 + kRowPitch * static_cast<float>(game.ActivePlayers.size());
  Object& panel = AddPanel(canvas, "WinMiniGamesCanvas", {{0, -40}, {kRowSize.x + 80, height}});
  game.WinMiniGamesCanvas = panel.SetActive(false).With<PopIn>();
  AddRibbon(panel, "Ribbon", {0, -20}, 760, "board.results", Theme::kRed, Anchor::kTop);
  for (const Ref<BoardPlayer>& piece : game.ActivePlayers) {
    Object& row = AddRect(panel, "Row" + NameOf(piece->Owner), {{}, kRowSize, Anchor::kTop});
    game.Seats[piece->Owner].resultRow = row.Add<SetPlayerWinCount>(*piece);
  }
}

void AddGameOverPanel(Object& canvas, BoardGameController& game) {
  const ResultPanel& result = AddResultPanel(canvas, HoldCup);
  game.GameOverPanel = result.Self();
  for (Seat seat : kSeats) {
    game.Seats[seat].winObject = result.WinObject[seat];
    // The board pays its own, larger score in place of a round's.
    result.WinObject[seat]->Require<SetPlayerScore>().SetEnabled(false);
  }

  // Hangs from the canvas rather than from the result panel, so the buttons can be shown at a
  // moment of their own.
  Object& row = AddRect(canvas, "GameOverButtons", {{0, -380}}).SetActive(false).With<PopIn>();
  game.GameOverButtons = row;
  TournamentEndButtons& buttons = row.Add<TournamentEndButtons>();
  Button& menu =
      AddButton(row, "MainMenuButton", {{-250, 0}, {460, 140}}, {Theme::kBlue, "ui/icon_home", "round.menu"});
  menu.IsBack = true;
  menu.Clicked.Subscribe(buttons, &TournamentEndButtons::MainMenuButton);
  Button& again =
      AddButton(row, "RestartButton", {{250, 0}, {460, 140}}, {Theme::kGreen, "ui/icon_restart", "round.restart"});
  again.IsDefault = true;
  again.Clicked.Subscribe(buttons, &TournamentEndButtons::RestartButton);
}

}  // namespace tumbrelin
