#pragma once

// The builders of the older menu's panels. Each panel is a page of the canvas, hidden until `MenuController` shows it.

#include <string>

#include "core/widgets/frames.h"
#include "menus/classic/menu/menu_controller.h"

namespace tumbrelin {

struct ClassicGame;

/// How wide the frame of a grid of games is, of which this much goes to its margins and its scroll bar. Every window
/// has at least 1920 design pixels across, and the frame keeps clear of its edges.
constexpr float kGridWidth = 1850, kGridMargins = 90;

struct PanelBuild {
  Object& canvas;
  MenuController& menu;
};

/// A hidden page with a title and, if `back` is a handler, a back button named after it. `place` is where the page
/// lies among the others, for the background to follow.
ViewFrame AddMenuPanel(const PanelBuild& build, std::string name, std::string title, Vec2 place, std::string back = {},
                       void (MenuController::*onBack)() = nullptr);

/// A game's tile: its icon and name, or a question mark and "Coming soon" while it is not built.
Button& AddGameTile(Object& parent, const ClassicGame& game, const Place& place, Color color);

/// Four cards, `prefix` and 1 to 4, that answer how many play.
void AddPlayerCardsNamed(Object& body, const std::string& prefix, Callback<int> chosen);
/// Two cards, `prefix` and "Yes" or "No", that answer whether bots play; they show the humans chosen.
void AddBotCards(Object& body, const std::string& prefix, Callback<bool> chosen);

void AddMainPanel(const PanelBuild& build);
void AddQuickPanels(const PanelBuild& build);
void AddMapPanels(const PanelBuild& build);
void AddTournamentPanels(const PanelBuild& build);
void AddAdventurePanels(const PanelBuild& build);
void AddSidePanels(const PanelBuild& build);

}  // namespace tumbrelin
