/*
 * Shows a card for each kind of tournament, stores the tapped kind in the MenuManager and opens
 * the screen that gathers its games or scenes. A championship first asks for its number of games
 * and versus goes to its own scene screen, while the other two share the slot machine.
 */
#include "menus/setup/view_tournament_pick.h"

#include "core/widgets/frames.h"
#include "menus/decor/backgrounds.h"
#include "menus/decor/card.h"
#include "menus/decor/card_scenes.h"
#include "menus/navigation.h"
#include "menus/setup/availability.h"
#include "menus/setup/view_request.h"
#include "menus/setup/view_slot_random.h"

namespace tumbrelin {
namespace {

// One row describes one card, and Initialize needs no more than that. A new kind also needs its
// own branch in OnTournamentPick, or it ends up at the slot machine with all games.
struct Kind {
  TournamentState state;
  const char *name, *term, *hint;
  Color color;
  void (*scene)(Object&);
};
constexpr Kind kKinds[] = {
    {TournamentState::Random, "Random", "setup.random", "setup.random.hint", Theme::kBlue, CardScenes::Slots},
    {TournamentState::Championship, "Championship", "setup.championship", "setup.championship.hint", Theme::kCoral,
     CardScenes::Podium},
    {TournamentState::Versus, "Versus", "specials.versus", "setup.versus.hint", Theme::kPink, CardScenes::Versus},
    {TournamentState::Tanks, "Tanks", "setup.tanks", "setup.tanks.hint", Theme::kGreen, CardScenes::Tank}};

}  // namespace

void ViewTournamentPick::Initialize() {
  AddFairground(Self());
  Object& body = AddViewFrame(*this, "menu.tournament", {*this, &ViewTournamentPick::OnBack}).body;
  View::Initialize();
  for (int index = 0; const Kind& kind : kKinds) {
    // Cards 430 wide at steps of 455 leave gaps of 25. Each enters 0.05 after the one before it.
    const Card card = AddCard(body, kind.name, {{InRow(index, std::ssize(kKinds), 455), 40}, {430, 600}},
                              {kind.color, kind.term, kind.hint, 56, index * 0.05f, CanPlay(kind.state)});
    kind.scene(card.stage);
    card.button.Clicked.Subscribe(*this, [state = kind.state] { OnTournamentPick(state); });
    ++index;
  }
}

void ViewTournamentPick::OnTournamentPick(TournamentState kind) {
  MenuManager::Instance()->Tournament = kind;
  if (kind == TournamentState::Championship) return GoForward("menu-request", {ViewRequest::Type::GamesCount});
  if (kind == TournamentState::Versus) return GoForward("menu-scene-versus-pick");
  using enum ViewSlotRandom::Type;
  GoForward("menu-slot-random", {kind == TournamentState::Tanks ? Tanks : All});
}

// The plain players question is enough here, since ViewRequest opens this screen only for a
// tournament, never for an adventure.
void ViewTournamentPick::OnBack() { GoBack("menu-request", {ViewRequest::Type::PlayersCount}); }

}  // namespace tumbrelin
