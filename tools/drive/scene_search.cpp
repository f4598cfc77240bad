/*
 * Finds objects for the driver and the script by path, by name or by component class, and tells
 * where a finger would touch them. `FindByPathEnd` makes a single search, while a `NameSearch` is
 * kept and asked again as frames go by, remembering what it learnt about classes. The pointers
 * that it returns lead into its own list of names, so they last no longer than that list.
 */
#include "drive/scene_search.h"

#include <cxxabi.h>

#include <cstdlib>
#include <sstream>

#include "engine/input/input_feed.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"

namespace tumbrelin {

std::string ClassNameOf(const Component& component) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
  std::string_view name = demangled ? demangled.get() : typeid(component).name();
  // Template arguments go first, or a colon inside them would mislead `rfind`: "a::Box<b::C>"
  // gives "Box". With no colon, npos + 1 is 0 and the whole name stays.
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.rfind(':') + 1));
}

Vec2 CentrePixelOf(const Object& object) {
  const auto* rect = object.Get<UiRect>();
  return Screen::PixelOf(object, rect ? rect->Local().Centre() : Vec2(0));
}

bool IsTappable(const Object& object) {
  const Widget* widget = InputFeed::WidgetAt(CentrePixelOf(object));
  return widget && &widget->Self() == &object;
}

Object* FindByPathEnd(std::string_view end) {
  // The slash on both sides stops half names: "Play" fits "Menu/Play" but not "Menu/RePlay".
  const std::string wholeNames = "/" + std::string(end);
  const auto matches = [&](Object& object) { return ("/" + object.Path()).ends_with(wholeNames); };
  Object* tappable = Scene::Current().FindIf([&](Object& object) { return matches(object) && IsTappable(object); });
  return tappable ? tappable : Scene::Current().FindIf(matches);
}

NameSearch::NameSearch(std::string_view names) {
  std::istringstream alternatives{std::string(names)};
  for (std::string name; std::getline(alternatives, name, '|');) {
    if (!name.empty()) names_.push_back(name);
  }
}

const std::string* NameSearch::Find() {
  const std::string* scene = Match(Scenes::ActiveName());
  return scene ? scene : FindAmong(Scene::Current().Roots());
}

const std::string* NameSearch::Match(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  return found == names_.end() ? nullptr : &*found;
}

const std::string* NameSearch::FindAmong(const std::vector<Object*>& objects) {
  for (const Object* object : objects) {
    if (!object->IsActive()) continue;
    if (const std::string* name = Match(object->Name())) return name;
    for (const auto& component : object->Components()) {
      // A class is demangled once per search. A null entry is an answer too: this class is none of
      // the names.
      const auto [known, isNew] = class_matches_.try_emplace(&typeid(*component));
      if (isNew) known->second = Match(ClassNameOf(*component));
      if (known->second) return known->second;
    }
    if (const std::string* name = FindAmong(object->Children())) return name;
  }
  return nullptr;
}

}  // namespace tumbrelin
