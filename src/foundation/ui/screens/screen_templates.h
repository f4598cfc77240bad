#pragma once

#include <typeindex>

#include "engine/base/log.h"
#include "engine/ui/rect.h"

namespace tumbrelin {

/// The class's name without its namespace.
std::string ClassName(std::type_index type);

/// The views or popups that a manager can make, in the order they were registered.
template <class Screen>
class ScreenTemplates {
 public:
  struct Template {
    std::string id;
    std::function<Screen&(Object&)> build;
    /// Throws a null pointer of the template's class. A handler for a pointer to a base class catches it too, which is
    /// how `IsA` learns what the class is a kind of without making a copy.
    void (*throwKind)();

    template <class T>
    bool IsA() const {
      try {
        throwKind();
      } catch (T*) {
        return true;
      } catch (...) {
      }
      return false;
    }

    /// A fresh copy that fills `parent`: built and initialised, but inactive.
    Screen& Make(Object& parent) const {
      Screen& screen = build(AddStretched(parent, id).SetActive(false));
      screen.id_ = id;
      screen.Initialize();
      return screen;
    }
  };

  /// `missing` opens the error that is logged when there is no such template.
  explicit ScreenTemplates(std::string_view missing) : missing_(missing) {}

  template <class T>
  void Add(std::string id, std::function<void(T&)> build) {
    templates_.push_back({std::move(id),
                          [build = std::move(build)](Object& object) -> Screen& {
                            T& screen = object.Add<T>();
                            if (build) build(screen);
                            return screen;
                          },
                          [] { throw static_cast<T*>(nullptr); }});
  }

  const Template* Find(std::string_view id) const {
    const auto found = std::ranges::find(templates_, id, &Template::id);
    if (found != templates_.end()) return &*found;
    Log::Error("{} with id: {}!", missing_, id);
    return nullptr;
  }
  /// The first template whose class is a T.
  template <class T>
  const Template* Find() const {
    const auto found = std::ranges::find_if(templates_, [](const Template& t) { return t.template IsA<T>(); });
    if (found != templates_.end()) return &*found;
    Log::Error("{} with type: {}!", missing_, ClassName(typeid(T)));
    return nullptr;
  }

 private:
  std::string_view missing_;
  std::vector<Template> templates_;
};

}  // namespace tumbrelin
