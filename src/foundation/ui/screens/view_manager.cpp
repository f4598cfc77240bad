#include "foundation/ui/screens/view_manager.h"

namespace tumbrelin {

void ViewManager::OnStart() {
  for (const std::string& id : PreloadedViewIds) GetView(id);
  if (!StartViewId.empty() && !active_view_) Show(StartViewId);
}

View* ViewManager::Load(const Template* source) {
  if (!source) return nullptr;
  for (const Ref<View>& view : loaded_views_) {
    if (view && view->Id() == source->id) return view.Get();
  }
  View& made = source->Make(Self());
  loaded_views_.push_back(made);
  return &made;
}

bool ViewManager::SwitchTo(const Template* source, const ScreenData& inData) {
  // An unknown id leaves the player where they were, not on an empty screen.
  if (!source) return false;
  if (active_view_) active_view_->Hide();
  View* view = Load(source);
  if (!view || view->CurrentState() != View::State::Hidden) return false;
  // Before the show, as a view may pass the player straight on to another.
  active_view_ = view;
  return view->Show(inData);
}

}  // namespace tumbrelin
