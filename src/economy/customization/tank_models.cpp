/*
 * Reads the tank catalogue from its data file when the catalogue object is made, and builds a
 * tank's look from one entry: a hull, two guns of which one shows at a time, and a driver.
 */
#include "economy/customization/tank_models.h"

#include "core/session/keys.h"
#include "engine/base/json.h"

namespace tumbrelin {
namespace {

constexpr float kDriverScale = 0.48f;

}  // namespace

TanksData3D::TanksData3D() {
  // The order of entries matters: a seat's stored number n picks entry n - 1, so moving an entry
  // changes which tank that number means.
  for (const Json& entry : ReadJsonAsset("data/tanks.json")) {
    models_.push_back({.name = entry.at("name"),
                       .sprite = entry.at("sprite"),
                       .head = entry.at("head"),
                       .shell = entry.at("shell"),
                       .wreck = entry.at("wreck"),
                       .flash = entry.at("flash"),
                       .seat = entry.at("seat").get<Vec2>(),
                       .shotPoints = entry.at("shotPoints").get<std::vector<Vec2>>(),
                       .laserPoints = entry.at("laserPoints").get<std::vector<Vec2>>(),
                       .bladeTrail = entry.at("bladeTrail"),
                       .engine = entry.at("engine"),
                       .shot = entry.at("shot")});
  }
}

const TankModel& TanksData3D::ModelOf(Seat seat) const { return Chosen(Keys::SeatTank(seat)); }

void TankLook::OnAttached() {
  AddPainted(Self(), "Hull", model_.sprite);
  Object& heads = Self().AddChild("TankHeads");
  TankHead = AddPainted(heads, "TankHead", model_.head);
  LaserHead = AddPainted(heads, "LaserHead", "tanks/laser_head").SetActive(false);
  // The driver hangs beside the two guns and not under either, so it stays in view when ShowLaser
  // swaps them.
  AddDriver(heads, model_.seat, kDriverScale);
}

void TankLook::ShowLaser(bool shown) {
  TankHead->SetActive(!shown);
  LaserHead->SetActive(shown);
}

TankLook& AddTankLook(Object& parent, const TankModel& model, Color color) {
  // The look keeps a reference to the model, which therefore has to outlive it. The colour comes
  // after, because SetColor reaches just the pieces that are already built.
  TankLook& look = parent.AddChild(model.name).Add<TankLook>(model);
  look.SetColor(color);
  return look;
}

}  // namespace tumbrelin
