#pragma once

#include "core/catalogue/script_object_singleton.h"
#include "economy/customization/vehicle_models.h"

namespace tumbrelin {

/// One car of the shop. It faces right and is about a unit long; its points are in units from its centre.
struct CarModel {
  std::string name;    ///< "Car1" and so on.
  std::string sprite;  ///< Its companion takes the seat's colour.
  Vec2 seat{0};        ///< Where the driver's head shows.
  std::vector<Vec2> rearWheels;
  Vec2 exhaust{0};
  std::string engine;  ///< A sound.
  float speed = 0;     ///< The force that drives it in a race.
};

/// The car models, from data/cars.json.
class CarsData3D : public VehicleModels<CarModel>, public ScriptObjectSingleton<CarsData3D> {
 public:
  CarsData3D();

  /// The car that a seat has chosen; the first unless its number is a valid one.
  const CarModel& ModelOf(Seat seat) const;
};

/// What a car looks like: its "Body" and the driver.
class CarLook : public VehicleLook {
 public:
  explicit CarLook(const CarModel& model) : model_(model) {}

  const CarModel& Model() const { return model_; }

 private:
  void OnAttached() override;

  const CarModel& model_;
};

/// A child, named after the model, that shows it in a colour. It has no hat yet.
CarLook& AddCarLook(Object& parent, const CarModel& model, Color color = kWhite);

}  // namespace tumbrelin
