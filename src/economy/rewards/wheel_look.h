#pragma once

#include <vector>

#include "core/widgets/widgets.h"

namespace tumbrelin {

/// The fairground wheel as both wheel screens draw it: the disc with its prizes, the hub, the bulbs round the rim and
/// the pointer that kicks as each peg passes. It rocks gently until its first spin; its bulbs chase while it turns and
/// flash once it has paid.
class WheelLook : public Component {
 public:
  enum class Mood { Idle, Turning, Won };

  Ref<Object> Disc;
  /// The prize texts, in sector order.
  std::vector<Ref<Object>> Labels;
  Mood State = Mood::Idle;
  bool Spun = false;

  /// Turns the disc, with a click for every peg that passes the pointer.
  void Turn(float angle);
  /// The prize of a sector, made to jump.
  void Cheer(int sector);

 private:
  friend Object& AddWheel(Object& parent, Vec2 at, float size);
  void OnLateFrame() override;

  Ref<Object> sway_, pointer_;
  std::vector<Ref<Object>> bulbs_;
  int sector_under_pointer_ = 0;
  float pointer_kick_ = 0;
  float idle_time_ = 0;
};

/// The wheel, `size` pixels across, centred at `at`; its `WheelLook` is on the object returned.
Object& AddWheel(Object& parent, Vec2 at, float size);

}  // namespace tumbrelin
