#pragma once

#include "engine/base/services.h"

namespace tumbrelin {

/// The platform's implementation of an interface. Where it has provided none, the run's `Fake` stands in, which a test
/// scripts through `Services::Get<Fake>()`.
template <class Interface, class Fake>
Interface& ProvidedOr() {
  Interface* provided = Services::Find<Interface>();
  return provided ? *provided : Services::Get<Fake>();
}

}  // namespace tumbrelin
