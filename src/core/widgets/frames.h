#pragma once

// What every popup, view and toast has around its own widgets.

#include "core/widgets/widgets.h"
#include "foundation/ui/screens/popup_manager.h"
#include "foundation/ui/screens/view_manager.h"

namespace tumbrelin {

struct PopupStyle {
  Vec2 size{1000, 680};
  std::string title;  ///< A term; without one there is no ribbon.
  Color ribbon = Theme::kRed;
  Color color = Theme::kPurple;
  /// It has a "CloseButton", which Esc presses, and which cancels it.
  bool closable = true;
  float darkness = 0.65f;
  /// What lies under it is seen blurred, as through frosted glass.
  bool frosted = false;
};

struct PopupFrame {
  /// The parent for the popup's widgets. The ribbon covers its top 80 pixels, and its lip the bottom 30.
  Object& panel;
  Ref<InTextLanguageBase> title;
  Ref<Button> close;
};

/// Dims the screen under a panel that springs up. The panel's is the first of the popup's transitions, and cancelling
/// the popup plays the back sound.
PopupFrame AddPopupFrame(Popup& popup, const PopupStyle& style);
/// The same with no panel, ribbon or button, for a prize that stands free: returns the empty rectangle that springs up.
Object& AddBarePopupFrame(Popup& popup, Vec2 size = kDesignSize, float darkness = 0.8f);

struct ViewFrame {
  /// The parent for the view's widgets: all that lies below the header, at least 1920x910.
  Object& body;
  /// The strip along the top, whose right end is free.
  Object& header;
  InTextLanguageBase& title;
  Ref<Button> back;
};

/// A title and, unless `onBack` is empty, a "BackButton" that Esc presses. The sound is left to `onBack`.
ViewFrame AddViewFrame(View& view, std::string title, Callback<> onBack = {}, Color ribbon = Theme::kRed);
/// The same on a page that is no view, such as a panel of a menu that shows its pages itself.
ViewFrame AddPageFrame(Object& page, std::string title, Callback<> onBack = {}, Color ribbon = Theme::kRed);

/// A strip of a view's body, centred `x` pixels from its middle, that grows with the window's height.
Object& AddViewColumn(Object& body, std::string name, float x, float width);

struct ToastFrame {
  Image& icon;
  InTextLanguageBase& label;
};

/// A card that drops in at the top of the screen, and lets every touch through. `heading` is a term.
ToastFrame AddToastFrame(Popup& toast, std::string heading);

}  // namespace tumbrelin
