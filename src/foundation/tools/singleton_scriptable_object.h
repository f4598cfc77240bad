#pragma once

#include <string>
#include <string_view>

#include "engine/base/services.h"

namespace tumbrelin {

/// The text of data/services/`name`.json, or that of an empty object when there is no such asset.
std::string ReadSettingsAsset(std::string_view name);

/// The base of a service's settings, which are read on first use from the asset `T::Name` by `T::Parse`. The game never
/// changes them; a test may.
template <class T>
class SingletonScriptableObject {
 public:
  static T& Instance() {
    T* loaded = Services::Find<T>();
    return loaded ? *loaded : Services::Provide<T>(std::make_shared<T>(T::Parse(ReadSettingsAsset(T::Name))));
  }
};

}  // namespace tumbrelin
