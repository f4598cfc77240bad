/*
 * Loads the car list from JSON when the catalogue is constructed, looks up the car a seat has
 * chosen, and builds a car's look on a child object.
 */
#include "economy/customization/car_models.h"

#include "core/session/keys.h"
#include "engine/base/json.h"

namespace tumbrelin {

CarsData3D::CarsData3D() {
  for (const Json& entry : ReadJsonAsset("data/cars.json")) {
    models_.push_back({.name = entry.at("name"),
                       .sprite = entry.at("sprite"),
                       .seat = entry.at("seat").get<Vec2>(),
                       .rearWheels = entry.at("rearWheels").get<std::vector<Vec2>>(),
                       .exhaust = entry.at("exhaust").get<Vec2>(),
                       .engine = entry.at("engine"),
                       .speed = entry.at("speed")});
  }
}

const CarModel& CarsData3D::ModelOf(Seat seat) const { return Chosen(Keys::SeatCar(seat)); }

void CarLook::OnAttached() {
  constexpr float kDriverScale = 0.48f;
  AddPainted(Self(), "Body", model_.sprite);
  AddDriver(Self(), model_.seat, kDriverScale);
}

CarLook& AddCarLook(Object& parent, const CarModel& model, Color color) {
  // The look keeps a reference to the model, not a copy, so the model must outlive it, as an entry
  // of the catalogue does.
  CarLook& look = parent.AddChild(model.name).Add<CarLook>(model);
  look.SetColor(color);
  return look;
}

}  // namespace tumbrelin
