/*
 * Builds a page of map buttons for each classic game that has a panel number, and stores it in the
 * controller's Cam under that number, which is where the controller looks once the players are
 * settled. Most of the work is in AddMapList, which turns a list of maps into a shelf of buttons
 * that load their scenes. The race adds two tabs over a single list, and the tanks three tabs that
 * each bring up a list of their own.
 */
#include "menus/classic/classic_games.h"
#include "menus/classic/menu/panels.h"
#include "menus/classic/pickers/scene_table.h"
#include "menus/decor/card.h"
#include "menus/setup/scene_shelf.h"

namespace tumbrelin {
namespace {

constexpr float kTabsHeight = 160, kTabWidth = 480;

/// The scenes that a map list shows, kept as long as its shelf.
struct MapList : Component {
  // Holds one entry for each map, in the same order, which the naming of the buttons relies on.
  std::vector<SceneInfo> Scenes;
};

/// A shelf of map buttons, each named after its handler and loading its scene.
Object& AddMapList(Object& body, std::string name, const std::vector<ClassicMap>& maps, MenuController& menu,
                   float bottom) {
  Object& holder = AddStretched(body, std::move(name));
  MapList& list = holder.Add<MapList>();
  for (const ClassicMap& map : maps) {
    const SceneInfo* info = CatalogueSceneOf(map.scene);
    // A map missing from the catalogue still gets an entry, with its scene name and the unknown
    // picture, so the indices of the two lists stay in step.
    list.Scenes.push_back(info ? *info : SceneInfo{map.scene, std::string(kUnknownPicture), map.scene});
  }
  SceneShelf& shelf = AddSceneShelf(holder);
  // Comes after the last push_back, because a growing vector moves its entries.
  shelf.Fill(list.Scenes);
  shelf.SetMargins(0, bottom);
  for (const ClassicMap& map : maps) {
    // The index is the distance of the map from the start of its vector, which works because the
    // loop takes references and not copies.
    Object& button = shelf.ButtonOf(list.Scenes[&map - maps.data()]);
    button.SetName(map.button);
    Button& press = button.Require<Button>();
    // A map that cannot be played stays on the shelf, but its button does not respond.
    press.Interactable = IsPlayable(map.scene);
    press.Clicked.Subscribe(menu, [&menu, scene = map.scene] { menu.MapButton(scene); });
  }
  return holder;
}

struct Tab {
  Ref<Object> yes, no;
};

/// A tab named after its handler. Its "Yes" look shows while it is chosen, its "No" look otherwise.
Tab AddTab(Object& row, std::string name, int index, int count, const ButtonFace& face, Callback<> pressed) {
  // The tab is 124 high, so its top edge is 62 above the middle. The "Yes" bar spans 65 to 83 and
  // floats just over it, while the "No" look is a dark veil across the whole tab. Both start
  // visible, and the caller sets which one stays.
  Button& button = AddButton(row, std::move(name), {{InRow(index, count, kTabWidth + 16), 0}, {kTabWidth, 124}}, face);
  button.Clicked.Subscribe(std::move(pressed));
  Object& yes = AddImage(button.Self(), "Yes", {{0, 74}, {kTabWidth - 60, 18}}, "ui/pill", Theme::kGold).Self();
  Object& no = AddImage(button.Self(), "No", {.size = {kTabWidth, 124}}, "ui/pill", kInk.WithAlpha(0.35f)).Self();
  return {yes, no};
}

Object& AddTabRow(Object& body, std::string name) {
  // The middle of the row is 86 above the bottom, so it spans 24 to 148 and fits in the 160 that
  // the lists keep clear.
  return AddRect(body, std::move(name), {{0, kTabsHeight / 2 + 6}, {1600, 124}, Anchor::kBottom});
}

void AddRacePanel(const PanelBuild& build, const ClassicGame& game, const ViewFrame& frame) {
  MenuController& menu = build.menu;
  // Both tabs share this list; pressing one changes the stored game mode and not the maps.
  AddMapList(frame.body, "Maps", game.maps[0], menu, kTabsHeight);
  Object& row = AddTabRow(frame.body, "RaceModes");
  const ButtonFace faces[] = {{Theme::kGreen, "ui/icon_flag", "setup.laps", 44},
                              {Theme::kGreen, "fx/fireball", "setup.knockout", 44}};
  for (int mode = 0; mode < 2; ++mode) {
    const Tab tab = AddTab(row, fmt::format("GameMode{}Race", mode + 1), mode, 2, faces[mode],
                           {menu, [&menu, mode] { menu.GameModeRace(mode); }});
    menu.GameModeRaceYes[mode] = tab.yes;
    menu.GameModeRaceNo[mode] = tab.no;
    // Set directly, since GameModeRace would also play a sound and write the key.
    tab.yes->SetActive(mode == 0);
    tab.no->SetActive(mode != 0);
  }
}

void AddTankPanel(const PanelBuild& build, const ClassicGame& game, const ViewFrame& frame) {
  MenuController& menu = build.menu;
  // The lists in the order of the tabs that show them: battles, deathmatches, flags.
  constexpr int kListOfTab[] = {0, 2, 1};
  const ButtonFace faces[] = {{Theme::kGreen, "ui/star", "specials.tank-classic", 40},
                              {Theme::kGreen, "fx/fireball", "specials.tank-death-match", 40},
                              {Theme::kGreen, "menu/pennant", "specials.tank-flag", 40}};
  Object& row = AddTabRow(frame.body, "TankModes");
  for (int mode = 0; mode < 3; ++mode) {
    const int list = kListOfTab[mode];
    // The index into the game's maps comes out equal to the list's number: mode 1 gives 2 and mode
    // 2 gives 1. The game therefore needs three lists of maps.
    Object& maps =
        AddMapList(frame.body, fmt::format("TankMaps{}", list), game.maps[mode == 0 ? 0 : 3 - mode], menu, kTabsHeight);
    menu.TankMaps[list] = maps;
    maps.SetActive(mode == 0);
    const Tab tab = AddTab(row, fmt::format("GameMode{}Tank", mode + 1), mode, 3, faces[mode],
                           {menu, [&menu, mode] { menu.GameModeTank(mode); }});
    menu.GameModeTankYes[mode] = tab.yes;
    menu.GameModeTankNo[mode] = tab.no;
    tab.yes->SetActive(mode == 0);
    tab.no->SetActive(mode != 0);
  }
}

}  // namespace

void AddMapPanels(const PanelBuild& build) {
  MenuController& menu = build.menu;
  for (const ClassicGame& game : ClassicGames()) {
    // Panel 0 marks a game that loads its scene without a choice of map.
    if (game.panel == 0) continue;
    const ViewFrame frame = AddMenuPanel(build, fmt::format("MapPanel{}", game.panel), "setup.pick-level", {4, 0},
                                         "BackToPlayers", &MenuController::BackToPlayers);
    if (const MiniGameInfo* info = CatalogueGameOf(game)) frame.title.SetTermId(info->term);
    if (game.panel == kTankPanel) {
      AddTankPanel(build, game, frame);
    } else if (game.button == "RaceGameButton") {
      // The race is told by its button's name, so renaming that button would leave its page
      // without tabs.
      AddRacePanel(build, game, frame);
    } else {
      AddMapList(frame.body, "Maps", game.maps[0], menu, 60);
    }
    menu.Cam[game.panel] = *frame.body.Parent();
  }
}

}  // namespace tumbrelin
