#pragma once

#include "core/session/menu_manager.h"
#include "foundation/ui/screens/view.h"

namespace tumbrelin {

/// "menu-tournament-pick": which of the four kinds of tournament?
class ViewTournamentPick : public View {
  void Initialize() override;
  static void OnTournamentPick(TournamentState kind);
  void OnBack();
};

}  // namespace tumbrelin
