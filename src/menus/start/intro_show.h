#pragma once

#include "foundation/ui/effects/simple_animation.h"

namespace tumbrelin {

/// Shows nothing until it is played. Then a ring rises, the title drops in letter by letter and four figures
/// somersault on, one of them badly.
SimpleAnimation& AddIntroShow(Object& canvas);

}  // namespace tumbrelin
