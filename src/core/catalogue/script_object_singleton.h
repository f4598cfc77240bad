#pragma once

#include "engine/base/services.h"

namespace tumbrelin {

/// The base of the data catalogues. `T`'s constructor reads its asset, on first use.
template <class T>
class ScriptObjectSingleton {
 public:
  static const T& Instance() { return Services::Get<T>(); }
};

}  // namespace tumbrelin
