/*
 * Demangles a type's name and cuts it after the last colon, to give log messages a bare class
 * name.
 */
#include "foundation/ui/screens/screen_templates.h"

#include <cstdlib>

#include <cxxabi.h>

namespace tumbrelin {

std::string ClassName(std::type_index type) {
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  const std::string_view name = full ? full.get() : type.name();
  // Without a colon, npos + 1 wraps to 0 and the whole name is kept.
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace tumbrelin
