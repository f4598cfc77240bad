#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/objects/object.h"

namespace tumbrelin {

/// The name of a component's class, without its namespaces.
std::string ClassNameOf(const Component& component);

/// The middle of an object's rectangle if it has one, and otherwise its origin.
Vec2 CentrePixelOf(const Object& object);

/// Whether a finger on its middle would work a widget of this object.
bool IsTappable(const Object& object);

/// The active object whose path ends in these whole names. Of several, the first tappable one, or else the first.
Object* FindByPathEnd(std::string_view end);

/// Looks for the scene, an active object or a component class by name, cheaply enough to do so in every frame.
class NameSearch {
 public:
  /// Alternatives are joined by '|'.
  explicit NameSearch(std::string_view names);

  /// A name that is there now, or null.
  const std::string* Find();

 private:
  const std::string* Match(std::string_view name) const;
  const std::string* FindAmong(const std::vector<Object*>& objects);

  std::vector<std::string> names_;
  std::unordered_map<const std::type_info*, const std::string*> class_matches_;
};

}  // namespace tumbrelin
