#include "menus/classic/menu/panels.h"

namespace tumbrelin {
namespace {

/// A panel whose screen is still being made: it says so, and leads back.
Ref<Object> AddComingPanel(const PanelBuild& build, std::string name, std::string title, Vec2 place, std::string back,
                           void (MenuController::*onBack)(), std::string icon) {
  const ViewFrame frame = AddMenuPanel(build, std::move(name), std::move(title), place, std::move(back), onBack);
  Object& card = AddPanel(frame.body, "Coming", {{0, 40}, {900, 520}}, Theme::kNight).With<PopIn>();
  AddImage(card, "Icon", {{0, 80}, Vec2(220)}, icon);
  AddLabel(card, "Label", {{0, -120}, {800, 110}}, "classic.coming", {.size = 70, .color = Theme::kGold});
  return *frame.body.Parent();
}

}  // namespace

void AddSidePanels(const PanelBuild& build) {
  MenuController& menu = build.menu;
  menu.AchiveCamera = AddComingPanel(build, "AchiveCamera", "menu.awards", {0, 1}, "AchivScreenBack",
                                     &MenuController::AchivScreenBack, "menu/medal");
  menu.CustomCamera = AddComingPanel(build, "CustomCamera", "menu.shop", {0, -1}, "CustomScreenBack",
                                     &MenuController::CustomScreenBack, "menu/shop");
}

}  // namespace tumbrelin
