/*
 * Resolves what a seat shows from its stored choices, with a fallback for each, so that callers
 * need not check the stored values themselves.
 */
#include "core/session/palette.h"

#include "core/localization/language_data.h"
#include "core/session/keys.h"

namespace tumbrelin {
namespace {

constexpr int kColors = ColorManager::CustomColor.size();

}  // namespace

Color PaletteColor(int number, int blackAs) {
  // Numbers 0 and 25 both fall outside the 24 colours and give entry 0.
  const Color color = ColorManager::CustomColor[number >= 1 && number <= kColors ? number - 1 : 0];
  return color == kBlack ? Color::Bytes(blackAs, blackAs, blackAs) : color;
}

int ItemNumber(const IntKey& key, int count, int fallback) {
  const int number = Prefs::Get(key);
  return number >= 1 && number <= count ? number : fallback;
}

// Yellow has index 3, so without a valid choice it gets colour 4.
int ColorNumberOf(Seat seat) { return ItemNumber(Keys::SeatColor(seat), kColors, Index(seat) + 1); }

std::string DisplayNameOf(Seat seat) {
  const std::string name = Prefs::Get(Keys::SeatName(seat));
  return name.empty() ? Translate("round.player", {std::to_string(Index(seat) + 1)}) : name;
}

}  // namespace tumbrelin
