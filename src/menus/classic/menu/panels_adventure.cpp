/*
 * Builds the three hidden pages of the adventure: how many play, whether bots join, and the choice
 * of board with the number of cups to win. Each page is handed to the menu controller through one
 * of its fields, and the cards and back buttons call its handlers, which move from page to page.
 * The cup chooser works apart from the controller, through its own script.
 */
#include "core/catalogue/mini_games_data.h"
#include "menus/classic/menu/panels.h"
#include "menus/classic/pickers/cup_for_win_script.h"
#include "menus/decor/card.h"
#include "menus/decor/card_scenes.h"
#include "menus/setup/view_request.h"

namespace tumbrelin {
namespace {

/// The cups to win: a page of cups for each count, and a button to each side.
void AddCupChooser(Object& body) {
  Object& panel = AddPanel(body, "CupForWin", {{0, 300}, {1180, 200}}, Theme::kNight).With<PopIn>();
  AddLabel(panel, "Label", {{-300, 10}, {480, 120}}, "setup.cups", {.size = 54, .align = Align::Left});
  CupForWinScript& chooser = panel.Add<CupForWinScript>();
  constexpr float kCup = 90;
  for (int cups = 1; cups <= ViewRequest::kMaxCup; ++cups) {
    // One page for each count, so the page with three cups is at index 2 of the gallery. The cups
    // are 90 wide at a pitch of 82, so neighbours overlap by 8.
    Object& page = AddRect(panel, fmt::format("Cups{}", cups), {{255, 10}, {ViewRequest::kMaxCup * kCup, kCup}});
    for (int cup = 0; cup < cups; ++cup) {
      AddImage(page, fmt::format("Cup{}", cup + 1), {{InRow(cup, cups, kCup - 8), 0}, Vec2(kCup)}, "ui/trophy");
    }
    // Every page goes in hidden, and which one shows is left to the chooser.
    chooser.gallery.push_back(page.SetActive(false));
  }
  AddButton(panel, "BtnPrev", {{-40, 10}, Vec2(120)}, {.icon = "menu/minus"})
      .Clicked.Subscribe(chooser, &CupForWinScript::BtnPrev);
  AddButton(panel, "BtnNext", {{520, 10}, Vec2(120)}, {.icon = "ui/icon_plus"})
      .Clicked.Subscribe(chooser, &CupForWinScript::BtnNext);
}

void AddBoardCards(Object& body, MenuController& menu) {
  // The result is dereferenced untested, so the catalogue must have an adventure entry, even if
  // its list is empty.
  const std::vector<SceneInfo>& boards = *MiniGamesData::Instance().SpecialScenes("adventure");
  constexpr Vec2 kCard{700, 460};
  for (int board = 1; board <= 2; ++board) {
    Button& button = AddButton(body, fmt::format("AdventureMap{}", board),
                               {{InRow(board - 1, 2, kCard.x + 40), -110}, kCard}, {Theme::kCream});
    button.Self().With<PopIn>(board * 0.05f);
    Object& face = button.Self().At("Face");
    face.At("Gloss").SetActive(false);
    // Boards count from 1 and the list from 0. With a single entry, card 2 gets the question mark
    // and cannot be pressed. The list gives only the picture, while AdventureMapButton picks the
    // scene by number, so the two must keep the same order.
    const std::size_t index = board - 1;
    AddImage(face, "Picture", {.size = kCard - 50.f}, index < boards.size() ? boards[index].icon : "menu/question")
        .Cover = true;
    AddImage(face, "Mat", {.size = kCard - 37.f}, "menu/mat", Theme::kCream);
    AddText(face, "Number", {{60, 44}, {90, 70}, Anchor::kBottomLeft}, std::to_string(board),
            {.size = 60, .align = Align::Left});
    button.Interactable = index < boards.size();
    // The board is captured by value, since the loop goes on to change it.
    button.Clicked.Subscribe(menu, [&menu, board] { menu.AdventureMapButton(board); });
  }
}

}  // namespace

void AddAdventurePanels(const PanelBuild& build) {
  MenuController& menu = build.menu;
  const ViewFrame players = AddMenuPanel(build, "AdventurePlayers", "setup.players", {-1, 0}, "AdventureBackToMain",
                                         &MenuController::AdventureBackToMain);
  AddPlayerCardsNamed(players.body, "AdventurePlayer", {menu, &MenuController::AdventurePlayer});
  // The page is the parent of the frame's body. It carries the PanelPlace and was switched off, so
  // it is what the controller has to show and hide.
  menu.AdventurePlayers = *players.body.Parent();

  const ViewFrame bots = AddMenuPanel(build, "AdventureBotsCamera", "setup.bots", {-2, 0}, "AdventureBotsBack",
                                      &MenuController::AdventureBotsBack);
  AddBotCards(bots.body, "AdventureNeedBot", {menu, &MenuController::AdventureNeedBot});
  menu.AdventureBotsCamera = *bots.body.Parent();

  const ViewFrame map = AddMenuPanel(build, "AdventureMap", "setup.pick-board", {-3, 0}, "AdventureBackToPlayer",
                                     &MenuController::AdventureBackToPlayer);
  AddCupChooser(map.body);
  AddBoardCards(map.body, menu);
  menu.AdventureMap = *map.body.Parent();
}

}  // namespace tumbrelin
