#include "menus/classic/classic_menu_scene.h"

#include "core/session/menu_manager.h"
#include "economy/rewards/legacy_notifications.h"
#include "menus/classic/menu/menu_controller.h"
#include "menus/classic/menu/panels.h"
#include "menus/classic/pickers/cup_for_win_script.h"
#include "menus/decor/backgrounds.h"

namespace tumbrelin {
namespace {

constexpr float kBackgroundOverhang = 220;  // pixels beyond each edge, for the background to drift into

}  // namespace

void BuildClassicMenuScene(Scene& scene) {
  // The session launcher is not used here, but it applies the volumes, plays the music and sees to the weekly score
  // as it does under the newer menu.
  scene.Add("MenuManager").With<MenuManager>();
  Object& root = scene.Add("MenuController");
  // Before the cup chooser stores its count.
  root.Add<DeleteBoardGameKeys>();
  MenuController& menu = root.Add<MenuController>();
  root.Add<TumbrelinNotifications>();

  Object& backdrop = AddCanvas(scene, "Backdrop", -10);
  Object& background = AddStretched(backdrop, "BackgroundCanvas", Vec2(-kBackgroundOverhang));
  AddMenuSky(background);
  AddFairground(background);
  menu.BackgroundCanvas = background;

  const PanelBuild build{AddCanvas(scene, "Panels"), menu};
  AddMainPanel(build);
  AddQuickPanels(build);
  AddMapPanels(build);
  AddTournamentPanels(build);
  AddAdventurePanels(build);
  AddSidePanels(build);
}

}  // namespace tumbrelin
