#pragma once

#include <string>
#include <vector>

#include "core/catalogue/script_object_singleton.h"
#include "core/session/seat.h"
#include "engine/render/sprite.h"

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

/// The tank models, from data/tanks.json. Tank number n is entry n - 1.
class TanksData3D : public ScriptObjectSingleton<TanksData3D> {
 public:
  TanksData3D();

  const std::vector<TankModel>& Models() const { return models_; }
  /// Null for an unknown name.
  const TankModel* Find(std::string_view name) const;
  /// The tank that a seat has chosen; the first unless its number is a valid one.
  const TankModel& ModelOf(Seat seat) const;

 private:
  std::vector<TankModel> models_;
};

/// What a tank looks like: a hull, the gun "TankHeads/TankHead" or "TankHeads/LaserHead", and the driver's head, which
/// stays upright.
class TankLook : public Component {
 public:
  explicit TankLook(const TankModel& model) : model_(model) {}

  const TankModel& Model() const { return model_; }
  void SetColor(Color color);
  void ShowLaser(bool shown);
  /// For `WearHat`.
  Object& HatPoint() const { return *hat_point_; }

 private:
  void OnAttached() override;
  Object& AddPainted(Object& parent, std::string name, std::string_view picture);

  const TankModel& model_;
  std::vector<Ref<SpriteRenderer>> painted_;
  Ref<Object> TankHead, LaserHead, hat_point_;
};

/// A child, named after the model, that shows it in a colour. It has no hat yet.
TankLook& AddTankLook(Object& parent, const TankModel& model, Color color = kWhite);

}  // namespace tumbrelin
