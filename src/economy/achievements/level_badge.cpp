/*
 * Builds a medal, a progress bar and glowing rays, and keeps them in step with the stored profile.
 * `Refresh` reads the profile every frame, so nobody has to report a level change. `OnAttached`
 * must have built the parts before the first refresh.
 */
#include "economy/achievements/level_badge.h"

#include "economy/achievements/profile_level.h"
#include "engine/anim/tween.h"

namespace tumbrelin {

void LevelBadge::OnAttached() {
  constexpr Vec2 kMedalAt{-150, 0};
  bar_ = AddBar(Self(), "Progress", {{48, 0}, {226, 46}});
  glow_ = AddRays(Self(), kMedalAt, 330, Theme::kGold);
  medal_ = AddImage(Self(), "Medal", {kMedalAt, Vec2(170)}, {});
  number_ = AddText(medal_->Self(), "Level", {.size = {76, 70}}, "", {.size = 52});
  Object& arrow = AddImage(medal_->Self(), "LevelUp", {{0, -6}, Vec2(76)}, "ui/icon_next", Theme::kGreen).Self();
  Tween::Move(arrow.SetLocalRotation(90), {0, 10}, 0.35f).Eased(Ease::InOutSine).Loop(-1, true).Unscaled();
  arrow_ = arrow;
}

void LevelBadge::Refresh() {
  const ProfileLevel profile = ProfileLevel::Current();
  const bool ready = profile.CanLevelUp();
  bar_->Fill = profile.Progress();
  bar_->Tint = ready ? Theme::kGold : Theme::kGreen;
  glow_->SetActive(ready);
  arrow_->SetActive(ready);
  // The arrow and the number share the medal's middle, so just one of them shows at a time.
  number_->Self().SetActive(!ready);
  if (profile.level == shown_level_) return;
  // `shown_level_` starts at -1, so the first refresh fills in the medal without a punch; only a
  // change seen later gets one.
  if (shown_level_ >= 0) Tween::Punch(medal_->Self(), 0.5f, 0.7f).Unscaled();
  shown_level_ = profile.level;
  medal_->SetPicture(RankPicture(profile.level));
  number_->Set(profile.level);
}

Button& AddLevelBadge(Object& parent, std::string name) {
  Button& button = AddButton(parent, std::move(name), {{270, -85}, {390, 110}, Anchor::kTopLeft}, {Theme::kNight});
  // Placed on the "Face", so the whole badge sinks with the button.
  button.Self().At("Face").Add<LevelBadge>();
  return button;
}

}  // namespace tumbrelin
