#pragma once

#include "core/minigame/seat_painters.h"
#include "engine/render/sprite.h"

namespace tumbrelin {

inline constexpr int kHatCount = 57;

/// Shows a seat's hat on its object, which stands at the centre of a head. The fire hat burns.
class HatsController : public Component {
 public:
  Seat Owner;
  /// The hat shown; 0 is none.
  int HatNum = 0;
  /// A winner's display lights the fire hat a little later.
  bool IsWin = false;

  explicit HatsController(Seat owner = Seat::Red) : Owner(owner) {}

  /// Shows the hat that the seat wears.
  void GetHat();
  /// Shows `HatNum`, which the caller has set, and stops following the seat.
  void GetHatBoard();

 private:
  void OnAttached() override;
  void OnStart() override;

  Ref<SpriteRenderer> hat_;
  Ref<Object> fire_;
  bool shown_ = false;
};

/// Paints the coloured parts of the hat on its object.
class HatsColor : public SeatPainter {
 public:
  bool IsLeaderBoard = false;  ///< Waits for `GetColorLeaderBoard`.

  using SeatPainter::SeatPainter;

  void GetColor() override;
  /// Paints with a `ColorCount` that the caller has set; 0 picks one.
  void GetColorLeaderBoard();

 private:
  void OnStart() override;
  void PaintHat(int blackAs);
};

/// Lights a hat's fire when it starts, or for a winner a moment later.
class FireHatParticlesTournament : public Component {
 public:
  Ref<Object> FireObject;
  bool IsWin = false;

 private:
  void OnStart() override;
};

/// Puts a seat's hat, in its colour, on a hat point.
HatsController& WearHat(Object& hatPoint, Seat seat);
/// For previews: shows any hat, or with 0 none, on a hat point that follows no seat. It replaces the one shown before.
void ShowHat(Object& hatPoint, int number, Color color);

}  // namespace tumbrelin
