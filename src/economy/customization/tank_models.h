#pragma once

#include "core/catalogue/script_object_singleton.h"
#include "economy/customization/vehicle_models.h"

namespace tumbrelin {

/// One tank of the shop. It faces right and is about a unit long; its points are in units from its centre.
struct TankModel {
  std::string name;  ///< "Tank1" and so on.
  // Pictures. The first three have a companion that takes the seat's colour.
  std::string sprite, head, shell, wreck, flash;
  Vec2 seat{0};  ///< Where the driver's head shows.
  std::vector<Vec2> shotPoints, laserPoints;
  bool bladeTrail = false;
  std::string engine, shot;  ///< Sounds.
};

/// The tank models, from data/tanks.json.
class TanksData3D : public VehicleModels<TankModel>, public ScriptObjectSingleton<TanksData3D> {
 public:
  TanksData3D();

  /// The tank that a seat has chosen; the first unless its number is a valid one.
  const TankModel& ModelOf(Seat seat) const;
};

/// What a tank looks like: a hull, the gun "TankHeads/TankHead" or "TankHeads/LaserHead", and the driver.
class TankLook : public VehicleLook {
 public:
  explicit TankLook(const TankModel& model) : model_(model) {}

  const TankModel& Model() const { return model_; }
  void ShowLaser(bool shown);

 private:
  void OnAttached() override;

  const TankModel& model_;
  Ref<Object> TankHead, LaserHead;
};

/// A child, named after the model, that shows it in a colour. It has no hat yet.
TankLook& AddTankLook(Object& parent, const TankModel& model, Color color = kWhite);

}  // namespace tumbrelin
