#include "minigames/kit/seat_row.h"

#include "core/minigame/seat_painters.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "minigames/kit/round_banners.h"
#include "minigames/kit/seat_controls.h"

namespace tumbrelin {

void SeatRow::ShowFirst(int count) const {
  for (int i = 0; i < static_cast<int>(Icons.size()); ++i) {
    const bool shown = i < count;
    if (Icons[i]->IsActiveSelf() == shown) continue;
    Icons[i]->SetActive(shown);
    if (shown) Tween::Punch(*Icons[i], 0.3f);
  }
}

void SeatRow::Dim() const {
  constexpr float kFaint = 0.35f;
  Plate->SetOpacity(kFaint);
}

SeatRow AddSeatRow(Object& hud, Seat seat, std::string name, int count, std::string_view picture, Vec2 iconSize) {
  // Pixels: beside the seat's control, which stands 156 in from both edges of its corner, and clear of its key caps,
  // which reach 251 in along the bottom of a button.
  constexpr float kNear = 264, kUp = 54;
  constexpr float kGap = 8, kMargin = 36;
  const float pitch = iconSize.x + kGap;
  const Vec2 size{pitch * static_cast<float>(count) + kMargin, iconSize.y + 26};

  const Vec2 corner = kSeatCorners[seat];
  const Place place{-corner * Vec2(kNear + size.x / 2, kUp), size, (corner + 1.f) / 2.f};
  SeatRow row{AddImage(hud, name + NameOf(seat), place, "ui/pill", Theme::kNight).Self().With<GivesWay>(), {}};
  for (int i = 0; i < count; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * pitch;
    Image& icon = AddImage(*row.Plate, "Icon", {{x, 1}, iconSize}, picture);
    // A picture with no part set aside for the seat's colour is tinted whole.
    PaintDrawable(icon, ColorOf(seat));
    row.Icons.push_back(icon.Self());
  }
  return row;
}

}  // namespace tumbrelin
