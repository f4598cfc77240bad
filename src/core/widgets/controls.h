#pragma once

// Sliders, switches, tabs, text fields and lists in the game's look, made like the pieces of widgets.h.

#include "core/widgets/widgets.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "foundation/ui/layout/scroll_list.h"

namespace tumbrelin {

/// A dark hollow in a panel, to group things in.
Object& AddWell(Object& parent, std::string name, const Place& place);

/// It ticks as it is dragged. A height of 110 suits a finger.
Slider& AddSlider(Object& parent, std::string name, const Place& place, float min = 0, float max = 1,
                  Color color = Theme::kGreen);

/// `placeholder` is a term, shown while the field is empty.
TextField& AddTextField(Object& parent, std::string name, const Place& place, std::string placeholder = {});

/// An on/off switch.
class Toggle : public Component {
 public:
  /// The player flipped it.
  Event<bool> Changed;

  bool IsOn() const { return on_; }
  /// Silently, raising nothing.
  void SetOn(bool on) { on_ = on; }

 private:
  void OnAttached() override;
  void OnEnabled() override { Show(1); }
  void OnLateFrame() override { Show(0.3f); }
  void Flip();
  void Show(float ease);

  Ref<Image> track_;
  Ref<Object> knob_;
  Ref<Object> tick_;
  bool on_ = false;
  float slide_ = 0;
};

Toggle& AddToggle(Object& parent, std::string name, Vec2 at, bool on = false, Vec2 anchor = Anchor::kCentre);

/// A line of buttons, "Tab0", "Tab1" and so on, of which one is lit. The sound is left to whoever listens.
class Tabs : public Component {
 public:
  /// The player pressed a tab, perhaps the lit one. `Selected` has changed by then.
  Event<int> Pressed;

  void Add(const Place& place, const ButtonFace& face);
  Button& At(int index) const { return *tabs_.at(index).button; }
  int Selected() const { return selected_; }
  /// Raises nothing.
  void Select(int index);

 private:
  struct Tab {
    Ref<Button> button;
    Color lit;
  };

  std::vector<Tab> tabs_;
  int selected_ = 0;
};

/// The tabs share the place equally, along its longer side. A face's colour is that of its tab when lit.
Tabs& AddTabs(Object& parent, std::string name, const Place& place, const std::vector<ButtonFace>& faces);

struct ScrollStyle {
  ScrollAxis axis = ScrollAxis::Vertical;
  bool well = true;
  /// A "ScrollBar" beside it, or under it. It shows only while there is something to scroll.
  bool bar = true;
};

/// Both make a frame with that name, holding a "Viewport" that leaves 18 pixels at each side, and 36 more for a bar. To
/// follow the window, stretch the frame: `Stretch(*list.Self().Parent(), margin)`.
ScrollList& AddScrollList(Object& parent, std::string name, const Place& place, const ScrollStyle& style = {});
ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, const ScrollStyle& style = {});

}  // namespace tumbrelin
