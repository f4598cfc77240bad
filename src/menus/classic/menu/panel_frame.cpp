#include "core/widgets/frames.h"
#include "menus/classic/classic_games.h"
#include "menus/classic/menu/panels.h"
#include "menus/classic/pickers/scene_table.h"

namespace tumbrelin {

ViewFrame AddMenuPanel(const PanelBuild& build, std::string name, std::string title, Vec2 place, std::string back,
                       void (MenuController::*onBack)()) {
  Object& page = AddStretched(build.canvas, std::move(name));
  page.Add<PanelPlace>().Place = place;
  Callback<> clicked;
  if (onBack) clicked = {build.menu, onBack};
  ViewFrame frame = AddPageFrame(page, std::move(title), std::move(clicked));
  if (frame.back) frame.back->Self().SetName(std::move(back));
  page.SetActive(false);
  return frame;
}

// The name has room below the picture for two lines, so that a long one breaks rather than shrinks far below its
// neighbours, and stays off the picture when it does.
Button& AddGameTile(Object& parent, const ClassicGame& game, const Place& place, Color color) {
  constexpr float kIcon = 170, kIconAbove = 40;     // pixels
  constexpr float kNameAbove = 44, kNameHigh = 80;  // pixels: its middle from the bottom, and its height
  const MiniGameInfo* info = CatalogueGameOf(game);
  Button& button = AddButton(parent, std::string(game.button), place, {info ? color : Theme::kGrey});
  button.Interactable = info != nullptr;
  Object& face = button.Self().At("Face");
  face.At("Gloss").SetActive(false);
  AddImage(face, "Disc", {{0, kIconAbove - 2}, Vec2(kIcon)}, "ui/disc", kWhite.WithAlpha(0.35f));
  AddImage(face, "Icon", {{0, kIconAbove}, Vec2(kIcon)}, info ? info->icon : std::string(kUnknownPicture));
  AddLabel(face, "Label", {{0, kNameAbove}, {place.size.x - 36, kNameHigh}, Anchor::kBottom},
           info ? info->term : "classic.coming", {.size = 38});
  return button;
}

}  // namespace tumbrelin
