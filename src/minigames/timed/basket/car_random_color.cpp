/*
 * Tints a car's sprite at the start with a randomly drawn palette colour; `ColorCount` counts from
 * 1, and `AlphaCount` runs to 255, so 51 gives an alpha of 0.2.
 */
#include "minigames/timed/basket/car_random_color.h"

#include "core/session/palette.h"

namespace tumbrelin {

void CarRandomColor::OnStart() {
  ColorCount = Random().Int(1, kColours);
  NewColor = ColorManager::CustomColor[ColorCount - 1].WithAlpha(AlphaCount / 255);
  SR->Tint = NewColor;
}

}  // namespace tumbrelin
