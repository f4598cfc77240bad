/*
 * Builds the pages of the quick game, which are the grid of games with its tutorial, the players
 * and the bots question, and also the players page of the tournament. The answer cards are shared
 * with the adventure, which passes its own prefix and handler. A press goes through the
 * controller, which stores the number of humans and then shows the bots page; enabling that page
 * makes BotsQuestion redraw its figures from the stored number.
 */
#include "core/session/keys.h"
#include "core/session/palette.h"
#include "core/widgets/controls.h"
#include "core/widgets/scroll_sound.h"
#include "menus/classic/classic_games.h"
#include "menus/classic/menu/panels.h"
#include "menus/decor/card.h"
#include "menus/decor/card_scenes.h"

namespace tumbrelin {
namespace {

constexpr int kColumns = 5;
constexpr float kGap = 14;
// The width comes to (1850 - 90) / 5 - 14 = 338, so five tiles and their gaps fill the 1760 that
// the margins leave.
constexpr Vec2 kTile{(kGridWidth - kGridMargins) / kColumns - kGap, 290};
constexpr Color kTileColors[] = {Theme::kOrange, Theme::kGreen, Theme::kPink,
                                 Theme::kBlue,   Theme::kCoral, Theme::kViolet};

void AddGameGrid(Object& body, MenuController& menu) {
  ScrollView& scroll = AddScrollView(body, "Games", {});
  Object& frame = *scroll.Self().Parent();
  // Anchored from the bottom middle to the top middle, the frame keeps its fixed width while its
  // height follows the body, less 20 below and 10 above.
  frame.Require<UiRect>().AnchorMin = Anchor::kBottom;
  frame.Require<UiRect>().AnchorMax = Anchor::kTop;
  frame.Require<UiRect>().SetOffsets({-kGridWidth / 2, 20}, {kGridWidth / 2, -10});
  scroll.Content().With<ScrollSound>();

  const std::vector<ClassicGame>& games = ClassicGames();
  // Rounds up, so 11 games take 3 rows, and the content is then 3 * 304 + 14 = 926 long.
  const int rows = (std::ssize(games) + kColumns - 1) / kColumns;
  scroll.SetContentLength(rows * (kTile.y + kGap) + kGap);
  for (int index = 0; const ClassicGame& game : games) {
    const int row = index / kColumns, column = index % kColumns;
    // Heights run down from the top of the content: the middle of the first row is at -159 and of
    // the second at -463.
    const Vec2 at{InRow(column, kColumns, kTile.x + kGap), -(kGap + kTile.y / 2 + row * (kTile.y + kGap))};
    // The 6 is the length of kTileColors. With five columns each colour moves one column to the
    // right on the next row, so no tile has the colour of the one above it.
    Button& tile = AddGameTile(scroll.Content(), game, {at, kTile, Anchor::kTop}, kTileColors[index % 6]);
    // The handler keeps a reference to the entry, so the list of games must stay in place for as
    // long as the tiles do.
    tile.Clicked.Subscribe(menu, [&menu, &game] { menu.GameButton(game); });
    ++index;
  }
}

// The tutorial hangs on the grid's page and is added after its tiles, so it lies over them and
// goes away with the page.
void AddTutorial(Object& grid, MenuController& menu) {
  Object& cover = AddBackdrop(grid, "TutorialCanvas", 0.5f);
  Object& panel = AddPanel(cover, "Panel", {{0, -20}, {1100, 560}}, Theme::kNight);
  AddRibbon(panel, "Title", {0, 250}, 760, "menu.quick", Theme::kBlue);
  Object& stage = AddStage(panel, "Stage", {-330, 0});
  CardScenes::Lineup(stage, 1, 3);
  AddLabel(panel, "Text", {{150, 20}, {640, 300}}, "classic.tutorial", {.size = 46, .wrap = true});
  Button& ok = AddButton(panel, "TutorialOkButton", {{0, -210}, {300, 130}}, {Theme::kGreen, "ui/icon_check"});
  ok.IsDefault = true;
  ok.Clicked.Subscribe(menu, &MenuController::TutorialOkButton);
  cover.SetActive(false);
  menu.TutorialCanvas = cover;
}

}  // namespace

/// Four cards, "Player1" to "Player4" or under another prefix, on a players panel.
void AddPlayerCardsNamed(Object& body, const std::string& prefix, Callback<int> chosen) {
  constexpr float kWidth = 420, kGapBetween = 30;
  for (int humans = 1; humans <= kSeatCount; ++humans) {
    // Seats count from 0 and cards from 1, so the card for three humans takes the colour of the
    // third seat.
    const Seat seat = kSeats[humans - 1];
    const Card card = AddCard(body, fmt::format("{}{}", prefix, humans),
                              {{InRow(humans - 1, kSeatCount, kWidth + kGapBetween), 20}, {kWidth, 540}},
                              {.color = Mix(ColorOf(seat), kWhite, 0.25f), .textSize = 104, .delay = humans * 0.05f});
    card.label.SetText(std::to_string(humans));
    CardScenes::Lineup(card.stage, humans, 0);
    // Copies the callback and the number, since both the parameter and the loop variable are gone
    // when the card is pressed.
    card.button.Clicked.Subscribe(card.button, [chosen, humans] { chosen(humans); });
  }
}

/// The bots question, whose cards show the humans that were chosen.
class BotsQuestion : public Component {
 public:
  std::array<Ref<Object>, 2> Stages;

 private:
  // Runs each time the page comes up, so the cards follow a number that was changed after going
  // back.
  void OnEnabled() override {
    // The clamp keeps the line-up at one to four figures even if the key is unset or out of range.
    const int humans = std::clamp(Prefs::Get(Keys::kPlayerNumers), 1, kSeatCount);
    for (int answer = 0; const Ref<Object>& stage : Stages) {
      // Walks a copy of the children, as destroying them can change the list itself. Each is
      // switched off first, so it is out of sight whenever the destruction takes effect.
      for (Object* old : std::vector(stage->Children())) old->SetActive(false).Destroy();
      // The first stage belongs to "Yes" and fills the empty seats: with 3 humans it shows 1 bot,
      // and the second stage shows none.
      CardScenes::Lineup(*stage, humans, answer++ == 0 ? kSeatCount - humans : 0);
    }
  }
};

/// Two cards, "...Yes" and "...No", on a bots panel.
void AddBotCards(Object& body, const std::string& prefix, Callback<bool> chosen) {
  constexpr float kWidth = 560;
  // The page is already hidden at this point, so both stages are set before the controller first
  // enables the question.
  BotsQuestion& question = body.Add<BotsQuestion>();
  for (int answer = 0; answer < 2; ++answer) {
    const bool bots = answer == 0;
    const Card card =
        AddCard(body, prefix + (bots ? "Yes" : "No"), {{InRow(answer, 2, kWidth + 30), 20}, {kWidth, 540}},
                {.color = bots ? Theme::kGreen : Theme::kBlue,
                 .term = bots ? "setup.with-bots" : "setup.no-bots",
                 .textSize = 66,
                 .delay = answer * 0.05f});
    question.Stages[answer] = card.stage;
    card.button.Clicked.Subscribe(card.button, [chosen, bots] { chosen(bots); });
  }
}

void AddQuickPanels(const PanelBuild& build) {
  MenuController& menu = build.menu;
  const ViewFrame grid =
      AddMenuPanel(build, "GamesPanel", "setup.pick-game", {1, 0}, "BackToMain", &MenuController::BackToMain);
  AddGameGrid(grid.body, menu);
  AddTutorial(*grid.body.Parent(), menu);
  menu.Cam[0] = *grid.body.Parent();

  const ViewFrame players =
      AddMenuPanel(build, "PlayersPanel", "setup.players", {2, 0}, "BackToMainMenu", &MenuController::BackToMainMenu);
  AddPlayerCardsNamed(players.body, "Player", {menu, &MenuController::Player});
  menu.Cam[1] = *players.body.Parent();

  const ViewFrame tournament = AddMenuPanel(build, "TournamentPlayers", "setup.players", {1, -1},
                                            "TournamentPlayerBackToMain", &MenuController::TournamentPlayerBackToMain);
  // The same names and handler as on the quick game's page; the controller tells the two apart by
  // needMap and GameNum.
  AddPlayerCardsNamed(tournament.body, "Player", {menu, &MenuController::Player});
  menu.TournamentPlayers = *tournament.body.Parent();

  const ViewFrame bots = AddMenuPanel(build, "BotsCam", "setup.bots", {3, 0}, "BotsBack", &MenuController::BotsBack);
  AddBotCards(bots.body, "NeedBot", {menu, &MenuController::NeedBot});
  menu.BotsCam = *bots.body.Parent();
}

}  // namespace tumbrelin
