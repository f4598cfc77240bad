#pragma once

#include "engine/base/color.h"
#include "engine/objects/object.h"

namespace tumbrelin {

class Painter;

/// A component that shows something. Drawing never changes the game: a run is the same whether or not it is drawn.
class Drawable : public Component {
 public:
  Color Tint = kWhite;

  virtual void Draw(Painter& painter) const = 0;
};

}  // namespace tumbrelin
