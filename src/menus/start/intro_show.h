#pragma once

#include "foundation/ui/effects/simple_animation.h"

namespace tumbrelin {

/// Shows nothing until it is played. Then a ring rises, the title drops in letter by letter and four figures
/// somersault on, one of them badly.
SimpleAnimation& AddIntroShow(Object& canvas);

/// Shows nothing until it is played. Then two poles spring up beside the title and a flag is run up each, to wave
/// there.
SimpleAnimation& AddIntroFlags(Object& canvas);

}  // namespace tumbrelin
