/*
 * Shows a toast for the achievement named in the screen data, then hides it after HideDelay.
 * Initialize builds the frame; each showing fills it, picks a row among the sibling toasts and
 * starts an unscaled timer, which runs on while game time stands still.
 */
#include "economy/achievements/popup_achievement.h"

#include "core/widgets/frames.h"
#include "economy/achievements/achievements_data.h"
#include "engine/audio/audio.h"

namespace tumbrelin {

void PopupAchievement::Initialize() {
  const ToastFrame frame = AddToastFrame(*this, "achievements.unlocked");
  label_ = frame.label;
  icon_ = frame.icon;
  frame.icon.Self().With<PopIn>(0.25f);
}

void PopupAchievement::OnShowing(const ScreenData& inData) {
  const AchievementInfo* info = AchievementsData::Instance().Find(inData.Get<std::string>().value_or(""));
  if (!info) {
    Hide(true, {}, true);
    return;
  }
  label_->SetTermId(info->label);
  icon_->SetPicture(info->icon);
  TakeFreeRow();
  PlaySound("ui/achievement");
  Tween::Delayed(*this, HideDelay).Unscaled().Then([this] { Hide(false); });
}

// One round can unlock several achievements at once, and each should be readable.
void PopupAchievement::TakeFreeRow() {
  constexpr int kLastRow = 2;
  constexpr float kRowHeight = 180;
  const std::vector<PopupAchievement*> toasts = Self().Parent()->GetAllInChildren<PopupAchievement>();
  // With rows 0 and 1 taken it stops at row 2, 360 below the first; that row isn't tested, so
  // further toasts share it.
  int row = 0;
  while (row < kLastRow && std::ranges::count(toasts, row, &PopupAchievement::row_) > 0) ++row;
  row_ = row;
  Transitions.front().showInfo.to.y -= row * kRowHeight;
  Transitions.front().hideInfo.from.y -= row * kRowHeight;
}

}  // namespace tumbrelin
