/*
 * Assembles the menu scene from a manager, a backdrop canvas and separate canvases for views and
 * popups, registers the screens and names the first view.
 */
#include "menus/menu_scene.h"

#include "core/session/menu_manager.h"
#include "engine/render/picture_prefetch.h"
#include "menus/decor/backgrounds.h"
#include "menus/menu_screens.h"

namespace tumbrelin {

void BuildMenuScene(Scene& scene) {
  scene.Add("MenuManager").With<MenuManager>();

  AddMenuSky(AddCanvas(scene, "Backdrop", -10));

  ViewManager& views = AddCanvas(scene, "Views").Add<ViewManager>();
  RegisterMenuScreens(views, AddCanvas(scene, "Popups", 10).Add<PopupManager>());
  views.StartViewId = "menu-main";
}

}  // namespace tumbrelin
