#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// What is left of a candy that nobody ate.
class CandyPoof : public Component {
  void OnEnabled() override;
};

}  // namespace tumbrelin
