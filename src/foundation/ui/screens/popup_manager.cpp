#include "foundation/ui/screens/popup_manager.h"

namespace tumbrelin {

bool PopupHost::Open(Popup* popup, const ScreenData& inData, PopupClosed closed, bool immediate) {
  if (!popup) return false;
  // Before the show, as a popup may hide at once.
  active_popups_.push_back(popup);
  popup->Hidden.Subscribe(*this, [this, popup] { OnPopupHiding(*popup); });
  return popup->Show(inData, std::move(closed), immediate);
}

void PopupHost::OnPopupHiding(Popup& popup) {
  std::erase(active_popups_, Ref(popup));
  popup.Self().Destroy();
}

}  // namespace tumbrelin
