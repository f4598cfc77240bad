/*
 * Collects the sprite renderers of a vehicle as its look is built, so that one call recolours them
 * all, the driver's head included. A piece added after that call keeps its own paint until the
 * next.
 */
#include "economy/customization/vehicle_models.h"

#include "core/figure/figure.h"

namespace tumbrelin {

void VehicleLook::SetColor(Color color) {
  for (const Ref<SpriteRenderer>& piece : painted_) piece->Paint = color;
}

Object& VehicleLook::AddPainted(Object& parent, std::string name, std::string_view picture) {
  Object& piece = parent.AddChild(std::move(name));
  painted_.push_back(piece.Add<SpriteRenderer>(picture));
  return piece;
}

void VehicleLook::AddDriver(Object& parent, Vec2 seat, float scale) {
  Object& driver = AddHead(parent, kWhite, seat).SetUpright().SetScale(scale);
  painted_.push_back(driver.Get<SpriteRenderer>());
  // HatPoint dereferences this, so a look must have its driver before anyone asks for it.
  hat_point_ = driver.At("Hat");
}

}  // namespace tumbrelin
