#include "minigames/racing/tank/shell_panel.h"

#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "minigames/kit/seat_controls.h"

namespace tumbrelin {

void ShellPanel::OnLateFrame() {
  constexpr float kFaint = 0.35f;
  constexpr float kLoadPop = 1.3f;  // the scale of a shell just loaded, settling to 1
  Self().SetOpacity(Tank && !Tank->IsDeath() ? 1 : kFaint);
  if (!Tank) return;
  // Only the shells that a click would fire are shown, so that an empty magazine shows an empty panel.
  for (int i = 0; i < TankPlayer::kMagazine; ++i) {
    const bool isLoaded = i < Tank->BulletCount();
    Object& icon = *Icons[i];
    if (isLoaded && !icon.IsActiveSelf()) icon.SetScale(Vec2(kLoadPop));
    icon.SetActive(isLoaded);
    if (isLoaded && icon.Scale().x > 1) icon.SetScale(Vec2(std::max(1.f, icon.Scale().x - 2 * Time::Delta())));
  }
}

ShellPanel& AddShellPanel(Object& hud, TankPlayer& tank) {
  // Pixels.
  constexpr Vec2 kInset{388, 54}, kSize{226, 84}, kIcon{36, 58};
  constexpr float kPitch = 37;

  const Vec2 corner = kSeatCorners[tank.Owner];
  const Place place{-corner * kInset, kSize, (corner + 1.f) / 2.f};
  Object& plate = AddImage(hud, "Bullets" + NameOf(tank.Owner), place, "ui/pill", Theme::kNight).Self();
  ShellPanel& panel = plate.Add<ShellPanel>();
  panel.Tank = tank;
  for (int i = 0; i < TankPlayer::kMagazine; ++i) {
    Image& icon = AddImage(plate, "Shell", {{(i - TankPlayer::kMagazine / 2) * kPitch, 1}, kIcon}, "tankfield/ammo");
    icon.Paint = ColorOf(tank.Owner);
    panel.Icons[i] = icon.Self();
  }
  return panel;
}

}  // namespace tumbrelin
