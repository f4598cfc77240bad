#pragma once

#include "engine/objects/event.h"
#include "foundation/ui/screens/screen_data.h"
#include "foundation/ui/screens/screen_templates.h"
#include "foundation/ui/screens/transition.h"

namespace tumbrelin {

/// Called as a popup starts to hide: `{*this, [this](bool cancelled, const ScreenData& outData) { ... }}`.
using PopupClosed = Callback<bool, const ScreenData&>;

/// A dialog over the current view. Every show makes a fresh one, which is destroyed once it has hidden. It animates on
/// unscaled time, and takes no input while it hides.
class Popup : public Component {
 public:
  enum class State { None, Hidden, Hiding, Shown, Showing };

  /// They run side by side. `OnShowing` may still change them.
  std::vector<Transition> Transitions;
  /// Played by an animated show, and by `Hide(true)`; either may be empty.
  std::string ShowSound;
  std::string CancelSound;
  /// Its hide has finished.
  Event<> Hidden;

  const std::string& Id() const { return id_; }
  State CurrentState() const { return state_; }
  /// Showing or shown.
  bool IsOpen() const { return state_ == State::Showing || state_ == State::Shown; }

  /// False, doing nothing, unless it is hidden.
  bool Show(const ScreenData& inData = {}, PopupClosed closed = {}, bool immediate = false);
  /// For close buttons (true) and confirm buttons (false). A class that overrides it also says `using Popup::Hide`.
  virtual void Hide(bool cancelled);
  /// Hands `outData` to the close callback. False, doing nothing, unless it is open.
  bool Hide(bool cancelled, const ScreenData& outData, bool immediate = false);

 protected:
  /// Once, after its builder, while it is still inactive.
  virtual void Initialize() {}
  /// Its object is active by now. It may hide at once.
  virtual void OnShowing(const ScreenData& /*inData*/) {}
  /// After the close callback.
  virtual void OnHiding() {}

 private:
  friend class ScreenTemplates<Popup>;

  void RunTransitions(TransitionInfo Transition::*direction, bool immediate, const std::function<void()>& done);

  std::string id_;
  State state_ = State::Hidden;
  PopupClosed callback_;
  Tween sequence_;
};

}  // namespace tumbrelin
