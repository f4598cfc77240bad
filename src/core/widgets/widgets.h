#pragma once

// The pieces that every screen is built from. Each makes one child object, with a `UiRect`, and returns its main
// component, whose `Self()` is that object.

#include "core/localization/in_text_language.h"
#include "core/widgets/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tumbrelin {

/// Where a widget stands: its centre, counted from an anchor of its parent, and its size, in design pixels.
struct Place {
  Vec2 at{0};
  Vec2 size{0};
  Vec2 anchor = Anchor::kCentre;
};

inline Object& AddRect(Object& parent, std::string name, const Place& place) {
  return AddRect(parent, std::move(name), place.at, place.size, place.anchor);
}

Image& AddImage(Object& parent, std::string name, const Place& place, std::string_view picture, Color tint = kWhite);
/// A text that is the same in every language, such as a number or a name.
Text& AddText(Object& parent, std::string name, const Place& place, std::string text, TextStyle style = {});
/// A translated text.
InTextLanguageBase& AddLabel(Object& parent, std::string name, const Place& place, std::string term,
                             TextStyle style = {});

/// A thick card that takes the touches that miss its widgets.
Object& AddPanel(Object& parent, std::string name, const Place& place, Color color = Theme::kPurple);
/// Darkens its whole parent, and blocks what lies under it.
Object& AddBackdrop(Object& parent, std::string name, float darkness = 0.6f);
/// A banner with folded tails that carries a title.
InTextLanguageBase& AddRibbon(Object& parent, std::string name, Vec2 at, float width, std::string term,
                              Color color = Theme::kRed, Vec2 anchor = Anchor::kCentre);
/// A groove with a coloured bar in it; the bar's `Fill` shows the value.
Image& AddBar(Object& parent, std::string name, const Place& place, Color color = Theme::kGreen);
/// Slowly turning rays, to stand behind a prize or a winner.
Object& AddRays(Object& parent, Vec2 at, float diameter, Color color = kWhite.WithAlpha(0.35f));

/// What a button shows: an icon, a term or both. More can be added to its child "Face", which sinks with it.
struct ButtonFace {
  Color color = Theme::kOrange;
  std::string icon;
  std::string term;
  float textSize = 52;
};

Button& AddButton(Object& parent, std::string name, const Place& place, const ButtonFace& face);
/// A square button with its icon over its label, as the menus' side badges are.
Button& AddBadgeButton(Object& parent, std::string name, const Place& place, const ButtonFace& face);

/// Makes a button sink under a finger, swell under the mouse and turn grey while it is not interactable.
class ButtonLook : public Component {
 public:
  Color Tint = Theme::kOrange;
  Ref<Image> Plate;
  Ref<Object> Face;
  Picture Up, Down;
  float Sink = 8;  // pixels

 private:
  void OnCreated() override;
  void OnEnabled() override { Show(1); }
  void OnLateFrame() override { Show(0.35f); }
  void Show(float ease);

  Ref<Button> button_;
  Vec2 rest_{0};
};

/// Makes its object spring up from nothing whenever it is shown, also while the game is paused.
class PopIn : public Component {
 public:
  explicit PopIn(float delay = 0) : delay_(delay) {}

 private:
  void OnCreated() override { rest_ = Self().Scale(); }
  void OnEnabled() override;

  float delay_;
  Vec2 rest_{1};
};

/// Makes its object fade in whenever it is shown, also while the game is paused.
class FadeIn : public Component {
  void OnEnabled() override;
};

}  // namespace tumbrelin
