/*
 * Builds the wheel from nested objects and animates it. Disc, bulbs and hub hang on the sway
 * object and rock together, the disc alone turns inside it, and the pointer stands outside both.
 * The popup that owns the wheel drives `Turn` and sets `State` and `Spun`; the late frame derives
 * the rocking, the pointer's kick and the bulbs' pattern from them and from unscaled time.
 */
#include "economy/rewards/wheel_look.h"

#include <fmt/core.h>

#include "economy/rewards/fortune_wheel.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

using namespace FortuneWheel;

constexpr float kSectorDegrees = 360.f / kSectors;
constexpr int kBulbs = 16;
constexpr float kSwayDegrees = 2.5f, kSwaySeconds = 2.4f;
const Color kBulbLit = Theme::kCream, kBulbDim = Color::Hex(0xb0814a);

}  // namespace

Object& AddWheel(Object& parent, Vec2 at, float size) {
  // Laid out for a wheel of 780 pixels, and scaled to the one asked for.
  const float scale = size / 780;
  Object& wheel = AddRect(parent, "Wheel", {at, Vec2(size)});
  WheelLook& look = wheel.Add<WheelLook>();
  AddImage(wheel, "Shadow", {Vec2(12, -26) * scale, Vec2(size)}, "ui/disc", kInk.WithAlpha(0.3f));
  look.sway_ = AddRect(wheel, "Sway", {.size = Vec2(size)});
  // The rim turns with the sectors, which no one can see; the bulbs on it stand still.
  look.Disc = AddImage(*look.sway_, "Disc", {.size = Vec2(size)}, "rewards/wheel").Self();
  for (int sector = 0; sector < kSectors; ++sector) {
    // The middle of the sector, counted from the top of the wheel; adding 90 below turns the
    // direction from the right-hand axis to the top.
    const float angle = (sector + 0.5f) * kSectorDegrees;
    const Vec2 spot = Direction(90 + angle) * 215.f * scale;
    // Read from the hub outwards, as on a fairground wheel.
    Text& label = AddText(*look.Disc, fmt::format("Prize{}", sector), {spot, Vec2(220, 96) * scale},
                          std::to_string(kSectorPrizes[sector]), {.size = 80 * scale});
    label.Self().SetLocalRotation(90 + angle);
    look.Labels.push_back(label.Self());
  }
  for (int bulb = 0; bulb < kBulbs; ++bulb) {
    // The 16 bulbs stand 22.5 degrees apart, starting at the top.
    const Vec2 spot = Direction(90 + bulb * 360.f / kBulbs) * 376.f * scale;
    look.bulbs_.push_back(
        AddImage(*look.sway_, fmt::format("Bulb{}", bulb), {spot, Vec2(40 * scale)}, "rewards/bulb").Self());
  }
  AddImage(*look.sway_, "Hub", {.size = Vec2(170 * scale)}, "rewards/wheel_hub");
  look.pointer_ = AddRect(wheel, "Pointer", {{0, size / 2 + 30 * scale}, Vec2(120, 10) * scale});
  // The picture hangs below the centre of the rect that gets rotated, so a kick swings it like a
  // flap.
  AddImage(*look.pointer_, "Flapper", {Vec2(0, -58) * scale, Vec2(112, 150) * scale}, "rewards/wheel_pointer");
  return wheel;
}

void WheelLook::Turn(float angle) {
  Disc->SetLocalRotation(angle);
  // Counts the sectors passed over all turns, not an index within one, so it changes at every peg.
  // An angle of minus two and a half sectors gives 2. A call that skips several pegs still clicks
  // once.
  const int under = static_cast<int>(std::floor(-angle / kSectorDegrees));
  if (under == sector_under_pointer_) return;
  sector_under_pointer_ = under;
  pointer_kick_ = 1;
  PlaySound("ui/tick", 0.55f, 0.95f + RandomLook().Float(0, 0.1f));
}

void WheelLook::Cheer(int sector) {
  // An index without a label is ignored.
  if (sector >= 0 && sector < std::ssize(Labels)) Tween::Punch(*Labels[sector], 0.6f, 0.6f).Unscaled();
}

void WheelLook::OnLateFrame() {
  idle_time_ += Time::UnscaledDelta();
  constexpr float kKickDegrees = 24, kKickFade = 10;  // per second
  // A full kick fades in a tenth of a second. Squaring it below makes the pointer drop back fast
  // at first: 24 degrees at 1, but 6 at 0.5.
  pointer_kick_ = std::max(0.f, pointer_kick_ - kKickFade * Time::UnscaledDelta());
  pointer_->SetLocalRotation(kKickDegrees * pointer_kick_ * pointer_kick_);

  // The idle rocking finishes its swing and rests once the wheel is spun.
  const float sway = kSwayDegrees * std::sin(idle_time_ * 6.2832f / kSwaySeconds);
  const float current = sway_->LocalRotation();
  // Once spun, the rocking snaps to 0 when it comes within 0.2 degrees of the middle, and a
  // rotation of 0 then keeps it there.
  sway_->SetLocalRotation(Spun && (std::abs(sway) < 0.2f || current == 0) ? 0 : sway);

  const bool won = State == Mood::Won, turning = State == Mood::Turning;
  const int beat = static_cast<int>(idle_time_ * (won ? 8 : turning ? 14 : 2.5f));
  for (int bulb = 0; bulb < kBulbs; ++bulb) {
    // After a win all bulbs blink together. While turning, every fourth is lit and the pattern
    // moves one bulb per beat: beat 0 lights 0, 4, 8 and 12, beat 1 lights 3, 7, 11 and 15. When
    // idle, odd and even bulbs take turns.
    const bool lit = won ? beat % 2 == 0 : turning ? (bulb + beat) % 4 == 0 : (bulb + beat) % 2 == 0;
    bulbs_[bulb]->Require<Image>().Tint = lit ? kBulbLit : kBulbDim;
  }
}

}  // namespace tumbrelin
