/*
 * Registers the menu's screens under string ids, by which the rest of the menu opens them. Some
 * entries also pass a builder function that lays the screen out, and two groups of popups are
 * added by helpers of their own.
 */
#include "menus/menu_screens.h"

#include "economy/achievements/popup_new_level.h"
#include "economy/achievements/view_achievements.h"
#include "economy/customization/popup_buy.h"
#include "economy/customization/popup_change_name.h"
#include "economy/customization/view_customization.h"
#include "economy/rewards/reward_popups.h"
#include "menus/consent/consent_popups.h"
#include "menus/leaders/view_leaders.h"
#include "menus/main/view_main.h"
#include "menus/profile/view_profile.h"
#include "menus/settings/popup_settings.h"
#include "menus/setup/popup_random_games.h"
#include "menus/setup/view_quick.h"
#include "menus/setup/view_request.h"
#include "menus/setup/view_scene_pick.h"
#include "menus/setup/view_scene_versus_pick.h"
#include "menus/setup/view_slot_random.h"
#include "menus/setup/view_tournament.h"
#include "menus/setup/view_tournament_pick.h"

namespace tumbrelin {

// The ids are plain strings, so the compiler does not notice when one differs from its use in
// GoForward, GoBack or OpenPopup: rename both together. "menu-main" is also the scene's start
// view, and ViewMain fetches "menu-customization" by id to load its pictures early.
void RegisterMenuScreens(ViewManager& views, PopupManager& popups) {
  // The main view, the way to a match, and the settings.
  views.Register<ViewMain>("menu-main", BuildViewMain);
  // Registered without a builder, unlike the main view, whose widgets come from BuildViewMain.
  views.Register<ViewRequest>("menu-request");
  views.Register<ViewQuick>("menu-quick");
  views.Register<ViewTournamentPick>("menu-tournament-pick");
  views.Register<ViewTournament>("menu-tournament");
  views.Register<ViewScenePick>("menu-scene-pick");
  views.Register<ViewSceneVersusPick>("menu-scene-versus-pick");
  views.Register<ViewSlotRandom>("menu-slot-random", BuildSlotMachine);
  popups.Register<PopupRandomGames>("menu-random-games");
  popups.Register<PopupSettings>("menu-settings");
  RegisterSettingsConsentPopups(popups);

  // Rewards, achievements and the profile level.
  RegisterRewardPopups(popups);
  views.Register<ViewAchievements>("menu-achievements");
  popups.Register<PopupNewLevel>("menu-new-level");

  // The shop, the profile and the leaderboard.
  views.Register<ViewCustomization>("menu-customization");
  popups.Register<PopupBuy>("menu-buy");
  popups.Register<PopupIconBuy>("menu-icon-buy");
  popups.Register<PopupChangeName>("menu-change-name");
  views.Register<ViewProfile>("menu-profile");
  views.Register<ViewLeaders>("menu-leaders");
}

}  // namespace tumbrelin
