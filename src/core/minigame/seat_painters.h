#pragma once

#include "core/session/palette.h"
#include "engine/render/text.h"

namespace tumbrelin {

/// Colours what a seat's colour should colour: a picture's "_paint" companion if it has one, the fill of a text, the
/// particles yet to be born, and otherwise the whole.
void PaintDrawable(Drawable& drawable, Color color);

/// The base of the components that paint things with a seat's colour, at scene start and on each `GetColor`.
class SeatPainter : public Component {
 public:
  Seat Owner;
  /// With none, it paints what its own object shows.
  std::vector<Ref<Drawable>> Targets;
  /// The number, and the colour, painted last.
  int ColorCount = 0;
  Color NewColor = kWhite;

  explicit SeatPainter(Seat owner = Seat::Red) : Owner(owner) {}

  virtual void GetColor();

 protected:
  /// The colour of `ColorCount` as this painter shows it.
  virtual Color Shade() const { return PaletteColor(ColorCount, 0); }
  void Paint(Color color);
  void OnStart() override { GetColor(); }
};

/// Paints a player, a bullet or a score row.
class PlayerColorCheck : public SeatPainter {
 public:
  bool BlackColorCheck = true;  ///< Shows black as a grey, whose shade the next three choose.
  bool IsTournament = false;    ///< Also makes the colour translucent.
  bool IsBumperCar = false;
  bool IsRythmGame = false;
  bool IsLeaderBoard = false;  ///< Waits for `GetColorLeaderBoard`.
  std::optional<int> CustomAlpha;
  /// On a winner's display: two texts for the seat's name, the first outlined in its colour.
  Ref<Text> TextName1, TextName2;

  using SeatPainter::SeatPainter;

  void GetColor() override;
  /// Paints with a `ColorCount` that the caller has set.
  void GetColorLeaderBoard();

 private:
  Color Shade() const override;
  void OnStart() override;
};

/// Paints a menu image, and again whenever it is shown, as the colour may have changed while it was hidden.
class MenuUiColor : public SeatPainter {
 public:
  using SeatPainter::SeatPainter;

 private:
  void OnEnabled() override { GetColor(); }
};

/// Paints a trail.
class TrailRenderColor : public SeatPainter {
 public:
  using SeatPainter::SeatPainter;

 private:
  void OnCreated() override { GetColor(); }
};

/// Paints particles, before their first burst.
class ParticleColorCheck : public SeatPainter {
 public:
  bool IsRythmGame = false;

  using SeatPainter::SeatPainter;

 private:
  Color Shade() const override;
  void OnCreated() override { GetColor(); }
};

/// Paints a floating score text, whose user sets `Owner` and calls `GetColor`.
class CandyTextColor : public SeatPainter {
 public:
  Ref<Text> MyText;
  bool IsRythmGame = false;

  void GetColor() override;

 private:
  Color Shade() const override;
  void OnStart() override;
};

}  // namespace tumbrelin
