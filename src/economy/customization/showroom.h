#pragma once

#include "core/widgets/widgets.h"
#include "economy/customization/item_previews.h"
#include "engine/render/particles.h"

namespace tumbrelin {

/// The big, live preview of an outfit: the figure on a podium, or the car or tank on a turntable.
class Showroom : public Component {
 public:
  /// The size that it is laid out for.
  static constexpr Vec2 kSize{640, 580};

  /// Shows whichever of the three wears that kind of item.
  void Show(CustomizeType type, const Outfit& outfit);
  /// Greets an item that has just been put on.
  void Celebrate();

 private:
  void OnAttached() override;

  Ref<Object> podium_, turntable_;
  Ref<CustomPlayer> player_;
  Ref<CustomVehicle> vehicle_;
  Ref<Particles> sparkles_;
};

Showroom& AddShowroom(Object& parent, Vec2 at);

/// A burst of stars, for an item that is bought or put on.
Particles& AddSparkles(Object& parent, Vec2 at, float zoom);

}  // namespace tumbrelin
