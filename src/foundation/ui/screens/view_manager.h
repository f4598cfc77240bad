#pragma once

#include "foundation/ui/screens/view.h"
#include "foundation/ui/singleton.h"

namespace tumbrelin {

/// Shows one view at a time in its object's rectangle. Each is made on first use and kept. There is no history: a back
/// button names the view to return to.
///
///     ViewManager& views = AddCanvas(scene, "Views").Add<ViewManager>();
///     views.Register<ViewMain>("menu-main", BuildViewMain);
///     views.StartViewId = "menu-main";
class ViewManager : public Singleton<ViewManager> {
 public:
  /// Made, and shown, when the scene starts.
  std::vector<std::string> PreloadedViewIds;
  std::string StartViewId;

  /// `build` adds the widgets below the new view's object, which is named after the id.
  template <class T>
  void Register(std::string id, std::function<void(T&)> build = {}) {
    views_.Add<T>(std::move(id), std::move(build));
  }

  /// Hides the active view, also if it is the one asked for or the id is unknown, and shows that one.
  bool Show(std::string_view id, const ScreenData& inData = {}) { return SwitchTo(views_.Find(id), inData); }
  /// The first made view that is a T, else the first template that is one.
  template <class T>
  bool Show(const ScreenData& inData = {}) {
    return SwitchTo(TemplateOf<T>(), inData);
  }

  /// Null, with a logged error, if there is no such template.
  View* GetView(std::string_view id) { return Load(views_.Find(id)); }
  template <class T>
  T* GetView() {
    return dynamic_cast<T*>(Load(TemplateOf<T>()));
  }

  View* ActiveView() const { return active_view_.Get(); }

 private:
  using Template = ScreenTemplates<View>::Template;

  template <class T>
  const Template* TemplateOf() const {
    for (const Ref<View>& view : loaded_views_) {
      if (dynamic_cast<const T*>(view.Get())) return views_.Find(view->Id());
    }
    return views_.template Find<T>();
  }

  void OnStart() override;
  View* Load(const Template* source);
  bool SwitchTo(const Template* source, const ScreenData& inData);

  ScreenTemplates<View> views_{"Views not contains view"};
  std::vector<Ref<View>> loaded_views_;
  Ref<View> active_view_;
};

}  // namespace tumbrelin
