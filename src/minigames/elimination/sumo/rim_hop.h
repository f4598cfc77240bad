#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Makes a hazard hop out of the water onto the ring, and back in on the far side.
class RimHop : public Component {
  void OnTriggerEnter(const Contact& contact) override { Hop(contact); }
  void OnTriggerExit(const Contact& contact) override { Hop(contact); }

  void Hop(const Contact& contact);
};

}  // namespace tumbrelin
