#pragma once

#include "foundation/ui/screens/screen_data.h"
#include "foundation/ui/screens/screen_templates.h"

namespace tumbrelin {

/// A full-screen page of the menu. It never shows or hides itself: it asks the `ViewManager` for another one.
class View : public Component {
 public:
  enum class State { None, Hidden, Shown };
  enum class SafeArea { None, Top, Bottom, Left, Right, TopAndBottom, LeftAndRight };

  /// The edges that stay clear of a notch, and a factor on how far.
  SafeArea SafeEdges = SafeArea::None;
  float SafeMultiplier = 1;
  /// If there are any, these are moved in, and not the view's own rectangle.
  std::vector<Ref<UiRect>> ChildSafeArea;

  const std::string& Id() const { return id_; }
  State CurrentState() const { return state_; }

  /// False, doing nothing, if it is that way already.
  bool Show(const ScreenData& inData = {});
  bool Hide();

 protected:
  /// Once, after its builder, while it is still inactive. An override calls this first: it applies the safe area.
  virtual void Initialize();
  /// Both run while its object is active.
  virtual void OnShowing(const ScreenData& /*inData*/) {}
  virtual void OnHiding() {}

 private:
  friend class ScreenTemplates<View>;

  std::string id_;
  State state_ = State::Hidden;
};

}  // namespace tumbrelin
