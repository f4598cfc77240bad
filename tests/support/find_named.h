#pragma once

#include <string_view>

#include "engine/objects/object.h"

namespace tumbrelin {

/// The first descendant of that name, in tree order, active or not; null if there is none.
inline Object* FindNamed(Object& root, std::string_view name) {
  for (Object* child : root.Children()) {
    if (child->Name() == name) return child;
    if (Object* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace tumbrelin
