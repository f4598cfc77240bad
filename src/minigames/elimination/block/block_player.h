#pragma once

#include "minigames/kit/pit_walker.h"

namespace tumbrelin {

/// A seat on the crumbling floor. A human walks by the stick; a bot walks from one walking point to another, round the
/// holes. Whoever walks into a hole falls through it and is out.
class BlockPlayer : public PitWalker {
 public:
  static constexpr float kReach = 0.5f;  ///< Units from a walking point at which a bot picks the next.

 private:
  void Think() override;

  Ref<Object> Target;
};

}  // namespace tumbrelin
