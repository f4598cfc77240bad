#pragma once

#include <functional>
#include <vector>

#include "economy/achievements/view_achievements.h"

// The older menu's achievements: a row for each achievement of the catalogue, collected ones first, then those waiting
// to be collected, then the locked ones. Collecting pays the reward once.

namespace tumbrelin {

class AchievementsGroup;
class CheckForAchieves;

/// One achievement's row. A tap opens it on its description; its collect button pays the reward.
class AchievementsScript : public Component {
 public:
  static constexpr float kCloseHeight = 180, kOpenHeight = 280;  // pixels
  static constexpr float kRowWidth = 1490;                       // pixels
  static constexpr float kOpenDelay = 0.05f, kResize = 0.25f;    // seconds
  static constexpr float kFlashSeconds = 0.5f;
  static constexpr float kVolume = 0.65f;

  const AchievementInfo* Info = nullptr;
  /// Shows the row as unlocked whatever its key holds.
  bool IsTest = false;
  AchievementRow Row;
  /// Told of every payment, for the statistics.
  std::function<void()> UpdateCoins;
  Ref<class AchievementsGroup> AchievementsGroup;

  /// The state shown.
  AchievementState AchieveNum = AchievementState::Locked;
  /// 0 closed, 1 open.
  int index = 0;

  void AchivmentButton();
  void GetAchieve();
  void CloseAchive();

 private:
  void OnEnabled() override;
  void OpenAchive();
  void Resize(bool open);

  Tween resize_;
  float openness_ = 0;
  bool opening_ = false;  // tapped, and about to open unless another row is tapped first
};

/// Keeps its rows in order: by state, highest first, equals as they were.
class AchievementsGroup : public Component {
 public:
  static constexpr float kSortDelay = 0.1f;  // seconds after it is shown

  std::vector<Ref<AchievementsScript>> AS;
  /// The list's content, whose layout places the rows in the order of its children.
  Ref<Object> Achievements;
  Ref<Text> CountText;

  void CloseAchivments();
  void GetPos();

 private:
  void OnEnabled() override;
};

/// What the menu needs to reach in the built screen.
struct OlderAchievements {
  Ref<AchievementsGroup> group;
  Ref<CheckForAchieves> checks;
};

/// Fills `body` with the older achievements; the coin counter goes in the top right corner of its parent.
OlderAchievements AddOlderAchievements(Object& body);

}  // namespace tumbrelin
