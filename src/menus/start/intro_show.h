#pragma once

#include "foundation/ui/effects/simple_animation.h"

namespace tumbrelin {

/// An empty ring, and the act that fills it when played: the title drops in letter by letter and four figures
/// somersault on, one of them badly.
SimpleAnimation& AddIntroShow(Object& canvas);

}  // namespace tumbrelin
