/*
 * Builds a podium with a figure and a turntable with a vehicle once, when attached, and afterwards
 * just switches between them by the kind of item. Show and Celebrate use the parts made there, so
 * they need the component to be attached first.
 */
#include "economy/customization/showroom.h"

#include "engine/anim/tween.h"

namespace tumbrelin {

void Showroom::OnAttached() {
  constexpr float kSecondsATurn = 14;
  AddRays(Self(), {0, 10}, 660, Theme::kGold.WithAlpha(0.45f));

  podium_ = AddStage(Self(), "Podium", {0, -180}, 1.9f).Sprite("shop/podium");
  player_ = podium_->AddChild("Player").Add<CustomPlayer>();

  turntable_ = AddStage(Self(), "Turntable", Vec2(0), 3.15f).SetActive(false);
  Object& disc = turntable_->AddChild("Disc").Sprite("shop/turntable");
  // The vehicle is a child of this disc and turns with it, at about 26 degrees a second. The
  // linear ease lets each loop run into the next without a change of speed.
  Tween::Rotate(disc, 360, kSecondsATurn).Eased(Ease::Linear).Loop();
  vehicle_ = disc.AddChild("Vehicle").SetScale(1.12f).Add<CustomVehicle>();

  sparkles_ = AddSparkles(Self(), Vec2(0), 1.7f);
}

void Showroom::Show(CustomizeType type, const Outfit& outfit) {
  // Cars and tanks share one stage and one vehicle; colours, hats and effects are all worn by the
  // figure.
  const bool drives = type == CustomizeType::Car || type == CustomizeType::Tank;
  podium_->SetActive(!drives);
  turntable_->SetActive(drives);
  if (type == CustomizeType::Car) {
    vehicle_->SetCar(outfit);
  } else if (type == CustomizeType::Tank) {
    vehicle_->SetTank(outfit);
  } else {
    player_->SetStickMan(outfit);
  }
}

void Showroom::Celebrate() {
  sparkles_->Emit(14);
  // Figure and vehicle both react, whichever stage is up, so the kind last shown need not be
  // remembered.
  player_->Cheer();
  Tween::Punch(vehicle_->Self(), 0.25f, 0.45f);
}

Showroom& AddShowroom(Object& parent, Vec2 at) {
  return AddRect(parent, "Showroom", at, Showroom::kSize).Add<Showroom>();
}

Particles& AddSparkles(Object& parent, Vec2 at, float zoom) {
  return AddStage(parent, "Sparkles", at, zoom)
      .Add<Particles>(ParticleStyle{.picture = "fx/star",
                                    .colors = {kWhite, Theme::kGold},
                                    .life = {0.45f, 0.75f},
                                    .speed = {3, 6},
                                    .radius = 0.4f,
                                    .size = {0.5f, 0.9f},
                                    .endSize = 0.3f,
                                    .spin = {-240, 240},
                                    .drag = 3.5f});
}

}  // namespace tumbrelin
