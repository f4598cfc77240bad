#include "menus/menu_scene.h"

#include "core/session/menu_manager.h"
#include "economy/customization/picture_warmer.h"
#include "menus/decor/backgrounds.h"
#include "menus/menu_screens.h"

namespace tumbrelin {

void BuildMenuScene(Scene& scene) {
  scene.Add("MenuManager").With<MenuManager>();

  AddPictureWarmer(scene);
  AddMenuSky(AddCanvas(scene, "Backdrop", -10));

  ViewManager& views = AddCanvas(scene, "Views").Add<ViewManager>();
  RegisterMenuScreens(views, AddCanvas(scene, "Popups", 10).Add<PopupManager>());
  views.StartViewId = "menu-main";
}

}  // namespace tumbrelin
