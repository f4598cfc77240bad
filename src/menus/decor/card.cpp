/*
 * Assembles a card as a button whose face holds a light disc, an empty stage over it and a label
 * below. The caller fills the stage through the returned references, which belong to the button's
 * own objects.
 */
#include "menus/decor/card.h"

namespace tumbrelin {

Card AddCard(Object& parent, std::string name, const Place& place, const CardStyle& style) {
  constexpr float kDisc = 320, kHintHeight = 76, kMargin = 56;  // pixels
  Button& button = AddButton(parent, std::move(name), place, {.color = style.color});
  button.Self().With<PopIn>(style.delay);
  button.Interactable = style.available;

  Object& face = button.Self().At("Face");
  // A hint pushes the label up from 52 to 128 pixels, and the disc and stage follow at half that
  // rate, from 46 to 84.
  const float labelY = 52 + (style.hint.empty() ? 0 : kHintHeight);
  const Vec2 middle(0, (labelY + 40) / 2);
  AddImage(face, "Disc", {middle, Vec2(kDisc)}, "ui/disc", kWhite.WithAlpha(0.3f));
  Object& stage = AddStage(face, "Stage", middle);

  const float width = place.size.x - kMargin;
  if (!style.hint.empty()) {
    AddLabel(face, "Hint", {{0, 50}, {width, kHintHeight}, Anchor::kBottom}, style.hint,
             {.size = 32, .color = kInk, .outline = kClear, .wrap = true});
  }
  if (!style.available) AddImage(button.Self(), "Lock", {middle, Vec2(150)}, "ui/icon_lock");
  const Place label{{0, labelY}, {width, style.textSize * 1.3f}, Anchor::kBottom};
  return {button, stage, AddLabel(face, "Label", label, style.term, {.size = style.textSize})};
}

}  // namespace tumbrelin
