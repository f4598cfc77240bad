#pragma once

// How the menus show items and the seats that wear them. These components go on a stage (`AddStage`).

#include "core/figure/figure.h"
#include "economy/customization/customize_data.h"
#include "economy/customization/vehicle_models.h"

namespace tumbrelin {

/// All that a seat wears.
struct Outfit {
  Color color = kWhite;
  int car = 1, tank = 1, hat = 0, effect = 0;

  static Outfit Of(Seat seat);
  /// The same with an item tried on.
  Outfit With(const CustomInfo& item) const;
};

/// What the shop shows of the first items of one kind, to read ahead.
std::vector<std::string> PicturesOf(CustomizeType type, std::size_t items = SIZE_MAX);

/// Paints a head from `AddHead`, and puts the hat on it.
void DressHead(Object& head, const Outfit& outfit);

/// The picture of one item, about a unit and a half across and centred on its object.
class Custom : public Component {
 public:
  /// `color` is that of the seat it is shown for.
  void Show(const CustomInfo& item, Color color);

 private:
  Ref<Object> picture_;
};

/// A figure in an outfit, standing on its object. With an effect it runs on the spot, so that the effect streams out.
class CustomPlayer : public Component {
 public:
  void SetStickMan(const Outfit& outfit);
  /// Jumps for joy for a moment.
  void Cheer();
  Figure& Body() const { return *figure_; }

 private:
  void OnAttached() override;
  void OnEnabled() override { Rest(); }
  void SetEffect(int number);
  void Rest();

  Ref<Figure> figure_;
  Ref<Object> effect_;
  int effect_number_ = 0;
  Timer cheering_;
};

/// Dresses as a seat whenever it is shown.
class AutoCustomPlayer : public CustomPlayer {
 public:
  explicit AutoCustomPlayer(Seat player) : player_(player) {}

 private:
  void OnEnabled() override { SetStickMan(Outfit::Of(player_)); }

  Seat player_;
};

/// An outfit's car or tank, with its driver and the driver's hat.
class CustomVehicle : public Component {
 public:
  void SetCar(const Outfit& outfit);
  void SetTank(const Outfit& outfit);

 private:
  void Dress(VehicleLook& look, const Outfit& outfit);

  Ref<Object> model_;
};

}  // namespace tumbrelin
