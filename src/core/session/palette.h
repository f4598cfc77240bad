#pragma once

#include <array>

#include "core/session/seat.h"
#include "engine/base/color.h"
#include "engine/prefs/prefs.h"

namespace tumbrelin {

/// The colours that a seat can wear. Colour number n is entry n - 1.
struct ColorManager {
  static constexpr std::array<Color, 24> CustomColor{
      Color::Bytes(255, 10, 1),  Color::Bytes(1, 189, 255),   Color::Bytes(48, 236, 0),    Color::Bytes(255, 208, 1),
      Color::Bytes(251, 127, 0), Color::Bytes(251, 0, 112),   Color::Bytes(201, 0, 251),   Color::Bytes(0, 251, 251),
      Color::Bytes(201, 255, 0), Color::Bytes(175, 60, 45),   Color::Bytes(120, 130, 150), Color::Bytes(223, 235, 255),
      Color::Bytes(0, 215, 155), Color::Bytes(255, 120, 230), Color::Bytes(200, 135, 255), Color::Bytes(255, 185, 135),
      Color::Bytes(165, 0, 255), Color::Bytes(190, 130, 70),  Color::Bytes(0, 160, 65),    Color::Bytes(0, 90, 245),
      Color::Bytes(195, 170, 0), Color::Bytes(80, 0, 170),    Color::Bytes(0, 0, 0),       Color::Bytes(255, 255, 255),
  };
};

/// Black would vanish against the outlines, so it is shown as a grey; this is the usual one, of 255.
inline constexpr int kBlackAsGrey = 85;
/// The lighter grey of black on the rhythm game's dark stage.
inline constexpr int kBlackAsGreyInRhythm = 135;

/// The colour of a number. One outside the palette gives the first.
Color PaletteColor(int number, int blackAs = kBlackAsGrey);

/// The item number under a key, or `fallback` when it is absent or not within 1 to `count`.
int ItemNumber(const IntKey& key, int count, int fallback);

/// The number of the colour that a seat wears; its own (Red 1 to Yellow 4) unless it has chosen a valid one.
int ColorNumberOf(Seat seat);
inline Color ColorOf(Seat seat, int blackAs = kBlackAsGrey) { return PaletteColor(ColorNumberOf(seat), blackAs); }

/// The name that its player has given a seat, or "Player 1" and so on in the current language.
std::string DisplayNameOf(Seat seat);

}  // namespace tumbrelin
