#include "menus/menu_scene.h"

#include "core/session/menu_manager.h"
#include "core/widgets/widgets.h"
#include "menus/menu_screens.h"

namespace tumbrelin {

void BuildMenuScene(Scene& scene) {
  scene.Add("MenuManager").With<MenuManager>();

  Object& backdrop = AddCanvas(scene, "Backdrop", -10);
  AddStretched(backdrop, "Sky").Add<Image>("start/sky").Cover = true;
  AddRays(backdrop, {0, 150}, 2900, kWhite.WithAlpha(0.16f));

  ViewManager& views = AddCanvas(scene, "Views").Add<ViewManager>();
  RegisterMenuScreens(views, AddCanvas(scene, "Popups", 10).Add<PopupManager>());
  views.StartViewId = "menu-main";
}

}  // namespace tumbrelin
