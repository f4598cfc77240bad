/*
 * Builds the tournament branch of the classic menu: the choice of kind, two cases that draw three
 * games, the choice of championship length, the championship's game grid and the versus grid.
 * AddTournamentPanels runs one helper for each, and each stores its finished panel in the
 * MenuController. The grids put a collecting script on the page, and every tile gets a
 * ChoseButtonScript that adds its scene to that script's list. A tray shows the picks, and its
 * clearing is subscribed to the same script. The cases need no picking, as a CaseScript starts
 * their series by itself.
 */
#include "core/widgets/controls.h"
#include "menus/classic/classic_games.h"
#include "menus/classic/menu/panels.h"
#include "menus/classic/pickers/big_tournament.h"
#include "menus/classic/pickers/case_script.h"
#include "menus/classic/pickers/chose_button_script.h"
#include "menus/classic/pickers/random_big_tournament.h"
#include "menus/classic/pickers/random_level.h"
#include "menus/classic/pickers/scene_table.h"
#include "menus/classic/pickers/vs_tournament_script.h"
#include "menus/decor/card.h"
#include "menus/decor/card_scenes.h"
#include "menus/setup/availability.h"
#include "menus/setup/picks.h"
#include "menus/setup/scene_shelf.h"

namespace tumbrelin {
namespace {

// The same lengths in the same order stand in big_tournament.cpp, where a length's position picks
// its slot machine. Change both together, and keep the longest within BigTournament::kMostGames.
constexpr std::array kChampionshipLengths{5, 7, 9};

void AddKinds(const PanelBuild& build) {
  MenuController& menu = build.menu;
  const ViewFrame frame = AddMenuPanel(build, "TournamentKinds", "menu.tournament", {2, -1}, "TournamentBackToPlayers",
                                       &MenuController::TournamentBackToPlayers);
  struct Kind {
    const char* name;
    void (MenuController::*handler)();
    CardStyle style;
    void (*scene)(Object&);
  };
  // A case has three slots, so it is offered only with three or more rows to draw from. The
  // championship below needs just one, because BigTournament::Add accepts the same game again.
  const bool canDraw = PlayableRows().size() >= 3;
  const Kind kinds[] = {
      {"TournamentRandom",
       &MenuController::TournamentRandom,
       {.color = Theme::kGreen, .term = "setup.random", .hint = "setup.random.hint", .available = canDraw},
       CardScenes::Slots},
      {"TournamentTanksRandom",
       &MenuController::TournamentTanksRandom,
       {.color = Theme::kOrange,
        .term = "setup.tanks",
        .hint = "setup.tanks.hint",
        .available = PlayableTankMaps().size() >= 3},
       CardScenes::Tank},
      {"TournamentBigButton",
       &MenuController::TournamentBigButton,
       {.color = Theme::kCoral,
        .term = "setup.championship",
        .hint = "setup.championship.hint",
        .available = !PlayableRows().empty()},
       CardScenes::Podium},
      {"TournamentVSButton",
       &MenuController::TournamentVSButton,
       {.color = Theme::kBlue,
        .term = "specials.versus",
        .hint = "setup.versus.hint",
        .available = HasScenes("versus")},
       nullptr},
  };
  constexpr float kWidth = 430;
  for (int index = 0; const Kind& kind : kinds) {
    // The table is const, so the style is copied before its delay is set. The cards follow one
    // another at 0, 0.05, 0.1 and 0.15.
    CardStyle style = kind.style;
    style.delay = index * 0.05f;
    const Card card = AddCard(frame.body, kind.name, {{InRow(index, 4, kWidth + 26), 10}, {kWidth, 600}}, style);
    card.button.Clicked.Subscribe(menu, kind.handler);
    // Versus is the one kind without a scene function; its emblem is a plain image that the menu
    // keeps a reference to.
    if (kind.scene) {
      kind.scene(card.stage);
    } else {
      // Its emblem fades to a shadow while two or three players without bots could not make two teams.
      menu.VSCupButton = card.button;
      // Added beside the stage and not inside it, at the stage's own position, so it appears
      // exactly where the other cards have their scene.
      menu.VScupImg =
          AddImage(*card.stage.Parent(), "VScupImg", {card.stage.LocalPosition(), Vec2(260)}, "menu/versus");
    }
    ++index;
  }
  menu.Cam[kTournamentPanel] = *frame.body.Parent();
}

/// Three slots side by side, and the case that opens on them.
template <class Picker>
void AddCase(const PanelBuild& build, std::string name, std::string title, Ref<Object>& panel) {
  // Unlike the other panels here, this one is given no back button: once it is enabled, CaseScript
  // runs on towards the first game.
  const ViewFrame frame = AddMenuPanel(build, std::move(name), std::move(title), {3, -1});
  Object& body = frame.body;
  AddRays(body, {0, 0}, 1700, kWhite.WithAlpha(0.18f));
  CaseScript& box = AddRect(body, "Case", {{0, -20}, {1520, 560}}).Add<CaseScript>();
  AddImage(box.Self(), "Handle", {{0, 300}, {420, 90}}, "ui/pill", kInk);
  AddPanel(box.Self(), "Lid", {.size = {1520, 560}}, Theme::kCoral);
  AddImage(box.Self(), "Clasp", {{0, -262}, {150, 64}}, "ui/pill", Theme::kGold);
  AudioSource& rattle = box.Self().Add<AudioSource>();
  rattle.ClipName = "menu/reel";
  // CaseScript plays its source as soon as it is enabled and does not check it, so the reference
  // must be set by then.
  box.Source = rattle;
  // Holds base references, so Picker must be RandomLevel or a class derived from it.
  std::array<Ref<RandomLevel>, 3> slots;
  for (int slot = 0; slot < 3; ++slot) {
    Object& well = AddWell(box.Self(), fmt::format("Slot{}", slot + 1), {{InRow(slot, 3, 470), 0}, {440, 360}});
    Image& picture = AddImage(well, "Img", {.size = {400, 300}}, std::string(kUnknownPicture));
    Picker& picker = picture.Self().Add<Picker>();
    picker.Img = picture;
    picker.IsLevel1 = slot == 0;
    picker.IsLevel2 = slot == 1;
    picker.IsLevel3 = slot == 2;
    // A slot learns only of the slots before it, because its own entry is filled last. Slot 0 gets
    // two empty references, slot 1 gets slot 0 and an empty one, and slot 2 gets both. Moving the
    // assignment to `slots[slot]` up would make slot 1 refer to itself.
    picker.Level1 = slots[0];
    picker.Level2 = slots[1];
    slots[slot] = picker;
  }
  box.Level1 = slots[0];
  box.Level2 = slots[1];
  box.Level3 = slots[2];
  panel = *body.Parent();
}

void AddChampionshipLength(const PanelBuild& build) {
  MenuController& menu = build.menu;
  const ViewFrame frame = AddMenuPanel(build, "BigTournamentGamesCamera", "setup.games", {3, -1}, "BigGamesBack",
                                       &MenuController::BigGamesBack);
  constexpr Color kColors[] = {Theme::kGreen, Theme::kBlue, Theme::kCoral};
  // The index also selects the colour, so kColors needs an entry for every championship length.
  for (int index = 0; const int games : kChampionshipLengths) {
    const Card card = AddCard(frame.body, fmt::format("x{}", games), {{InRow(index, 3, 490), 20}, {460, 540}},
                              {.color = kColors[index], .textSize = 104, .delay = index * 0.05f});
    card.label.SetText(std::to_string(games));
    CardScenes::Games(card.stage, games);
    // The length is captured by value because the loop variable is gone when the click comes. The
    // menu is captured by reference and must outlive the button.
    card.button.Clicked.Subscribe(menu, [&menu, games] { menu.BigGames(games); });
    ++index;
  }
  menu.BigTournamentGamesCamera = *frame.body.Parent();
}

/// A slot machine of `games` pictures, hidden until the random button shows it.
Object& AddMachine(Object& body, BigTournament& tournament, int games) {
  // Over the grid and the tray, so that nothing else is picked while it draws.
  Object& machine = AddBackdrop(body, fmt::format("RandomGroup{}", games), 0.55f);
  Object& panel = AddPanel(machine, "Panel", {{0, 40}, {1840, 470}}).With<PopIn>();
  AddRibbon(panel, "Title", {0, 215}, 760, "setup.drawing");
  Object& well = AddWell(panel, "Reels", {{0, -20}, {1760, 330}});
  RandomBigTournament& slots = machine.Add<RandomBigTournament>();
  // The machine passes its draw to the same list that the tiles fill.
  slots.Tournament = tournament;
  // Five or seven games reach the cap of 180, as 1700 / 7 - 14 is about 229. Nine give about
  // 174.9, and with the spacing of 12 the row takes some 1682 of the well's 1760.
  const float size = std::min(180.f, 1700.f / games - 14);
  for (int game = 0; game < games; ++game) {
    Object& frame = AddWell(well, fmt::format("Level{}", game + 1), {{InRow(game, games, size + 12), 0}, Vec2(size)});
    slots.LevelImg.push_back(AddImage(frame, "LevelImg", {.size = Vec2(size - 20)}, std::string(kUnknownPicture)));
  }
  AudioSource& sound = machine.Add<AudioSource>();
  sound.ClipName = "menu/reel";
  slots.Source = sound;
  // BigTournament treats an active machine as a draw in progress and refuses picks meanwhile, so
  // all of them must start inactive.
  machine.SetActive(false);
  return machine;
}

void AddChampionship(const PanelBuild& build) {
  MenuController& menu = build.menu;
  const ViewFrame frame = AddMenuPanel(build, "BigTournamentCamera", "setup.championship", {4, -1}, "BackToTournaments",
                                       &MenuController::BackToTournaments);
  // The script goes on the whole page, so it is enabled and disabled with the panel.
  Object& page = *frame.body.Parent();
  BigTournament& tournament = page.Add<BigTournament>();
  PickTray& tray = AddPickTray(frame.body);
  tray.Cleared.Subscribe(tournament, &BigTournament::ClearLevels);
  tournament.Tray = tray;
  Button& random = AddButton(tray.Self(), "Random", {{-210, 0}, {330, 124}, Anchor::kRight},
                             {Theme::kViolet, "menu/slots", "setup.random", 44});
  random.Clicked.Subscribe(tournament, &BigTournament::Random);
  random.Interactable = !PlayableRows().empty();

  constexpr int kColumns = 9;
  constexpr float kGap = 10;
  // Tile and gap together are a ninth of the usable width, so nine columns fill it exactly. The
  // single value makes the tile square.
  constexpr Vec2 kTile((kGridWidth - kGridMargins) / kColumns - kGap);
  ScrollView& scroll = AddScrollView(frame.body, "Games", {});
  UiRect& rect = scroll.Self().Parent()->Require<UiRect>();
  // Anchored to the bottom and the top, the view stretches with the panel's height but keeps a
  // fixed width. The offsets leave room for the tray below and 10 above.
  rect.AnchorMin = Anchor::kBottom;
  rect.AnchorMax = Anchor::kTop;
  rect.SetOffsets({-kGridWidth / 2, PickTray::kHeight + 10}, {kGridWidth / 2, -10});
  const std::vector<ClassicGame>& games = ClassicGames();
  // Rounds the number of rows up: 19 games give (19 + 8) / 9 = 3 rows, and 18 give 2. The last gap
  // closes the bottom edge.
  scroll.SetContentLength(((std::ssize(games) + kColumns - 1) / kColumns) * (kTile.y + kGap) + kGap);
  for (int index = 0; const ClassicGame& game : games) {
    // Index 10 lands in column 1 of row 1. The tile hangs from the top of the content, so y is
    // negative and grows downwards by one tile and gap per row.
    const Vec2 at{InRow(index % kColumns, kColumns, kTile.x + kGap),
                  -(kGap + kTile.y / 2 + (index / kColumns) * (kTile.y + kGap))};
    // Null for a game without a catalogue entry: its tile stays in the grid, but grey, with the
    // unknown picture and not clickable.
    const MiniGameInfo* info = CatalogueGameOf(game);
    Button& tile = AddButton(scroll.Content(), std::string(game.button), {at, kTile, Anchor::kTop},
                             {info ? Theme::kCream : Theme::kGrey});
    tile.Interactable = info != nullptr;
    Object& face = tile.Self().At("Face");
    face.At("Gloss").SetActive(false);
    AddImage(face, "Icon", {.size = kTile - 40.f}, info ? info->icon : std::string(kUnknownPicture));
    ChoseButtonScript& chooser = tile.Self().Add<ChoseButtonScript>();
    // Points into the list of games, which must therefore outlive the tiles and stay unchanged.
    // The scene below is the fixed choice for a game with a single scene; each game needs at least
    // one for front().
    chooser.Game = &game;
    chooser.MyLevelName = game.scenes.front();
    chooser.BT = tournament;
    chooser.Mytext = AddPickCounter(tile.Self());
    tile.Clicked.Subscribe(chooser, &ChoseButtonScript::MyButton);
    ++index;
  }
  // Filled in the order 5, 7, 9, which is how BigTournament looks a machine up.
  for (int index = 0; const int length : kChampionshipLengths) {
    tournament.RandomGroup[index++] = AddMachine(frame.body, tournament, length);
  }
  menu.BigTournamentCamera = page;
}

void AddVersus(const PanelBuild& build) {
  MenuController& menu = build.menu;
  const ViewFrame frame = AddMenuPanel(build, "VSTournamentCamera", "specials.versus", {3, -2}, "BackToTournamentsVS",
                                       &MenuController::BackToTournamentsVS);
  Object& page = *frame.body.Parent();
  VsTournamentScript& versus = page.Add<VsTournamentScript>();
  PickTray& tray = AddPickTray(frame.body);
  tray.Cleared.Subscribe(versus, &VsTournamentScript::ClearLevels);
  versus.Tray = tray;

  const std::vector<SceneInfo>& scenes = *MiniGamesData::Instance().SpecialScenes("versus");
  SceneShelf& shelf = AddSceneShelf(frame.body);
  // The shelf has to be filled first, since ButtonOf is asked for each scene's tile below.
  shelf.Fill(scenes);
  shelf.SetMargins(0, PickTray::kHeight);
  for (const SceneInfo& scene : scenes) {
    Object& tile = shelf.ButtonOf(scene);
    // The corner counts the picks instead.
    tile.At("Face/Number").SetActive(false);
    ChoseButtonScript& chooser = tile.Add<ChoseButtonScript>();
    // Makes the shared button script use VSScript; BT and Game stay unset for these tiles.
    chooser.IsVS = true;
    chooser.MyLevelName = scene.scene;
    chooser.VSScript = versus;
    chooser.Mytext = AddPickCounter(tile);
    Button& button = tile.Require<Button>();
    button.Clicked.Subscribe(chooser, &ChoseButtonScript::MyButton);
    // A scene that cannot be played keeps its tile but does not react.
    button.Interactable = IsPlayable(scene.scene);
  }
  menu.VSTournamentCamera = page;
}

}  // namespace

// The two cases differ only in the picker that draws their games and in the menu reference that
// receives the panel.
void AddTournamentPanels(const PanelBuild& build) {
  AddKinds(build);
  AddCase<RandomLevel>(build, "RandomCamera", "setup.random", build.menu.RandomCamera);
  AddCase<RandomLevelTanks>(build, "RandomTanksCamera", "setup.tanks", build.menu.RandomTanksCamera);
  AddChampionshipLength(build);
  AddChampionship(build);
  AddVersus(build);
}

}  // namespace tumbrelin
