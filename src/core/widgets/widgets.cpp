/*
 * Builds the basic pieces of a screen as child objects and animates buttons and appearing objects.
 * Larger pieces are made out of smaller ones: a label is a text with a language component added,
 * and a badge button is a plain button whose "Face" is filled differently. `AddButton` hands its
 * plate and face to a `ButtonLook`, which then restyles them every frame from the button's state.
 * `PopIn` and `FadeIn` start over each time their object is enabled, on unscaled time.
 */
#include "core/widgets/widgets.h"

#include "engine/anim/tween.h"

namespace tumbrelin {

Image& AddImage(Object& parent, std::string name, const Place& place, std::string_view picture, Color tint) {
  return AddRect(parent, std::move(name), place).Add<Image>(picture, tint);
}

Text& AddText(Object& parent, std::string name, const Place& place, std::string text, TextStyle style) {
  return AddRect(parent, std::move(name), place).Add<Text>(std::move(text), style);
}

// The text starts empty, as the language component added to the same object is given the term.
// Callers get that component, so they can change the term later.
InTextLanguageBase& AddLabel(Object& parent, std::string name, const Place& place, std::string term, TextStyle style) {
  return AddText(parent, std::move(name), place, {}, style).Self().Add<InTextLanguageBase>(std::move(term));
}

Object& AddPanel(Object& parent, std::string name, const Place& place, Color color) {
  Object& panel = AddImage(parent, std::move(name), place, "ui/panel", color).Self();
  panel.Require<UiRect>().Blocks = true;
  return panel;
}

Object& AddBackdrop(Object& parent, std::string name, float darkness) {
  Object& backdrop = AddStretched(parent, std::move(name)).With<Image>("", kInk.WithAlpha(darkness));
  backdrop.Require<UiRect>().Blocks = true;
  return backdrop;
}

InTextLanguageBase& AddRibbon(Object& parent, std::string name, Vec2 at, float width, std::string term, Color color,
                              Vec2 anchor) {
  Object& ribbon = AddImage(parent, std::move(name), {at, {width, 170}, anchor}, "ui/ribbon", color).Self();
  // The title gets 230 pixels less than the ribbon, which keeps it off the tails: a ribbon of 760
  // leaves 530 for the text.
  return AddLabel(ribbon, "Title", {{0, 20}, {width - 230, 100}}, std::move(term), {.size = 66});
}

Image& AddBar(Object& parent, std::string name, const Place& place, Color color) {
  Object& groove = AddImage(parent, std::move(name), place, "ui/bar", kInk).Self();
  // Inset by 6 pixels so that the groove shows around the bar. The bar is what is returned, as its
  // `Fill` and `Tint` are what callers change.
  return AddStretched(groove, "Bar", Vec2(6)).Add<Image>("ui/bar", color);
}

Object& AddRays(Object& parent, Vec2 at, float diameter, Color color) {
  constexpr float kSecondsATurn = 24;
  Object& rays = AddImage(parent, "Rays", {at, Vec2(diameter)}, "ui/rays", color).Self();
  // Linear easing keeps the speed even, at 15 degrees a second, where any other would slow or jerk
  // at each turn's end.
  Tween::Rotate(rays, -360, kSecondsATurn).Eased(Ease::Linear).Loop().Unscaled();
  return rays;
}

Button& AddButton(Object& parent, std::string name, const Place& place, const ButtonFace& face) {
  constexpr float kLip = 14, kMargin = 22;
  Object& object = AddRect(parent, std::move(name), place);
  Button& button = object.Add<Button>();
  ButtonLook& look = object.Add<ButtonLook>();
  look.Tint = face.color;
  look.Up = Picture("ui/button");
  look.Down = Picture("ui/button_down");
  look.Plate = AddStretched(object, "Plate").Add<Image>("ui/button", face.color);

  // What is left inside the margins and above the lip: a button of 390 by 110 has a room of 346 by
  // 74.
  const Vec2 room = place.size - Vec2(2 * kMargin, kLip + kMargin);
  Object& content = AddRect(object, "Face", {{0, kLip / 2}, room});
  look.Face = content;
  AddImage(content, "Gloss", {{0, room.y / 2 - 6}, {room.x - 16, 9}}, "ui/bar", kWhite.WithAlpha(0.35f));
  // The icon is square and must fit both sides of the room, with a lower cap when it shares it
  // with a label. In a room of 346 by 74 it gets 74; without an icon it is 0, and the label takes
  // the full width less 8.
  const float icon = face.icon.empty() ? 0 : std::min({room.x, room.y, face.term.empty() ? 120.f : 84.f});
  // Alone, the icon is centred; beside a label it touches the room's left edge. With the 74 above,
  // its centre is at (74 - 346) / 2 = -136, and the label, 264 wide, is centred at 37 in what
  // remains.
  if (icon > 0) AddImage(content, "Icon", {{face.term.empty() ? 0 : (icon - room.x) / 2, 0}, Vec2(icon)}, face.icon);
  if (!face.term.empty()) {
    AddLabel(content, "Label", {{icon / 2, 0}, {room.x - icon - 8, room.y}}, face.term, {.size = face.textSize});
  }
  return button;
}

Button& AddBadgeButton(Object& parent, std::string name, const Place& place, const ButtonFace& face) {
  // Only the colour is passed on, so `AddButton` adds neither icon nor label, and both are laid
  // out here instead. All measures come from the width, so `place` should be square.
  Button& button = AddButton(parent, std::move(name), place, {face.color});
  Object& content = button.Self().At("Face");
  const float side = place.size.x;
  AddImage(content, "Icon", {{0, side * 0.04f}, Vec2(side * 0.72f)}, face.icon);
  AddLabel(content, "Label", {{0, -side * 0.44f}, {side - 8, 50}}, face.term, {.size = face.textSize});
  return button;
}

void ButtonLook::OnCreated() {
  button_ = Self().Require<Button>();
  // `Show` sinks the face from this position, so `Face` has to be set before this runs, and moving
  // the face afterwards has no lasting effect.
  rest_ = Face->LocalPosition();
}

// `ease` is the share of the remaining way to the wanted scale covered by one call. Enabling
// passes 1, so a button appears in its final state, and each later frame passes 0.35.
void ButtonLook::Show(float ease) {
  constexpr float kHoverScale = 1.04f;
  const bool held = button_->IsHeld();
  const Picture picture = held ? Down : Up;
  if (Plate->GetPicture().Name() != picture.Name()) Plate->SetPicture(picture.Name());
  Plate->Tint = button_->Interactable ? Tint : Theme::kGrey;
  Face->SetLocalPosition(rest_ - Vec2(0, held ? Sink : 0)).SetOpacity(button_->Interactable ? 1 : 0.55f);

  const float wanted = button_->Interactable && button_->IsHovered() && !held ? kHoverScale : 1;
  // Easing alone would come ever closer without arriving, so the last 0.002 is skipped. From 1
  // towards 1.04 the first frame gives 1.014.
  const float scale = std::abs(Face->Scale().x - wanted) < 0.002f ? wanted : Lerp(Face->Scale().x, wanted, ease);
  Face->SetScale(scale);
  Plate->Self().SetScale(scale);
}

void PopIn::OnEnabled() {
  // A spring still running from the last showing would otherwise fight the new one over the scale.
  // The target is `rest_`, read at creation, as the current scale may be anything between.
  Tween::KillAll(Self());
  Tween::Scale(Self().SetScale(0), rest_, 0.32f).Eased(Ease::OutBack).Delay(delay_).Unscaled();
}

void FadeIn::OnEnabled() { Tween::Fade(Self().SetOpacity(0), 1, 0.22f).Unscaled(); }

}  // namespace tumbrelin
