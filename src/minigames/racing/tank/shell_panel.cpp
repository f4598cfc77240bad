#include "minigames/racing/tank/shell_panel.h"

#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "minigames/kit/seat_controls.h"

namespace tumbrelin {

void ShellPanel::OnLateFrame() {
  constexpr float kFaint = 0.35f;
  Self().SetOpacity(Tank && !Tank->IsDeath() ? 1 : kFaint);
  if (!Tank) return;
  for (int i = 0; i < TankPlayer::kMagazine; ++i) {
    const bool isLoaded = i < Tank->BulletCount();
    Icons[i]->SetActive(i <= Tank->BulletCount()).SetOpacity(isLoaded ? 1 : kFaint);
    const Vec2 size(isLoaded ? 1 : 0.9f * Tank->Reloaded());
    if (Icons[i]->Scale() != size) Icons[i]->SetScale(size);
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
