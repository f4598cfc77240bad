#pragma once

#include "foundation/ui/screens/popup.h"
#include "foundation/ui/singleton.h"

namespace tumbrelin {

/// Makes a fresh popup for every show, stacks them in its object's rectangle, and destroys each once it has hidden. A
/// second host, for toasts say, derives from `SingletonPersistent<Itself, PopupHost>`.
class PopupHost : public Component {
 public:
  /// `build` adds the widgets below the new popup's object, which is named after the id.
  template <class T>
  void Register(std::string id, std::function<void(T&)> build = {}) {
    popups_.Add<T>(std::move(id), std::move(build));
  }

  /// False, with a logged error, if there is no such template.
  bool Show(std::string_view id, const ScreenData& inData = {}, PopupClosed closed = {}, bool immediate = false) {
    return Open(GetPopup(id), inData, std::move(closed), immediate);
  }
  template <class T>
  bool Show(const ScreenData& inData = {}, PopupClosed closed = {}, bool immediate = false) {
    return Open(GetPopup<T>(), inData, std::move(closed), immediate);
  }

  /// A new, hidden copy, or null.
  Popup* GetPopup(std::string_view id) { return Make(popups_.Find(id)); }
  template <class T>
  T* GetPopup() {
    return dynamic_cast<T*>(Make(popups_.template Find<T>()));
  }

  /// Those between their show and the end of their hide, the topmost last.
  const std::vector<Ref<Popup>>& ActivePopups() const { return active_popups_; }

 private:
  Popup* Make(const ScreenTemplates<Popup>::Template* source) { return source ? &source->Make(Self()) : nullptr; }
  bool Open(Popup* popup, const ScreenData& inData, PopupClosed closed, bool immediate);
  void OnPopupHiding(Popup& popup);

  ScreenTemplates<Popup> popups_{"Popups not contains popup"};
  std::vector<Ref<Popup>> active_popups_;
};

/// The scene's own popups. Give it a canvas above the views'.
///
///     AddCanvas(scene, "Popups", 10).Add<PopupManager>().Register<PopupBuy>("menu-buy", BuildPopupBuy);
///     PopupManager::Instance()->Show("menu-buy", {cost}, {*this, &ViewCustomization::OnBuyClosed});
class PopupManager : public Singleton<PopupManager, PopupHost> {};

}  // namespace tumbrelin
