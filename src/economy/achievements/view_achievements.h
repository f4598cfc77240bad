#pragma once

#include "core/widgets/controls.h"
#include "economy/achievements/achievements_data.h"
#include "engine/anim/tween.h"
#include "foundation/ui/screens/view.h"

namespace tumbrelin {

class ViewAchievements;

/// A row of the achievements list.
struct AchievementData {
  static constexpr float kSizeCollapse = 180, kSizeExpand = 280;      // pixels
  static constexpr float kTimeExpand = 0.25f, kTimeCollapse = 0.25f;  // seconds

  const AchievementInfo* info = nullptr;
  Ref<ViewAchievements> view;
  /// Where the row is going: it flips as the row starts to open or close.
  bool expanded = false;

  float Size() const { return expanded ? kSizeExpand : kSizeCollapse; }
  static constexpr float SizeDifference() { return kSizeExpand - kSizeCollapse; }
};

/// The list's first row: how many have been collected, and how to learn more.
struct AchievementHeaderData {
  static constexpr float kSize = 209;
};

/// The face of an achievement's row: its icon, title, reward and progress, the button that collects it, and the
/// description that opening the row shows.
struct AchievementRow {
  static constexpr Color kCollapsedColor = Color::Bytes(95, 0, 200);
  static constexpr Color kExpandedColor = Color::Bytes(125, 75, 220);
  static constexpr Color kTextNormalColor = Color::Bytes(255, 223, 83);
  static constexpr float kCollectedAlpha = 83.f / 255;

  Ref<Image> panel, icon, coin, progress, white;
  Ref<Button> collect;
  Ref<Object> nonCollect, mark, unlock, arrow, outline;
  Ref<Text> coinText, counter;
  Ref<InTextLanguageBase> label, description;

  /// Shows the achievement in a state, with a bar filled so far.
  void Show(const AchievementInfo& info, AchievementState state, float progress) const;
  /// From 0, closed, to 1, open.
  void ShowOpenness(float openness) const;
};

/// Builds a row's face on `row`, which clips it, with the collect button named `collectName`.
AchievementRow AddAchievementRow(Object& row, std::string collectName);

/// One achievement: its icon, title, reward and progress, and the button that collects it. A tap opens the row on its
/// description.
class AchievementsCell : public Cell<AchievementData> {
 public:
  static constexpr Color kCollapsedColor = AchievementRow::kCollapsedColor;
  static constexpr Color kExpandedColor = AchievementRow::kExpandedColor;

  void RefreshCellView() override;
  /// Eases its look to the row's state, with no sound.
  void Expanded(bool expand);

 private:
  void OnAttached() override;
  void OnRecycled() override;
  void OnClick();
  void OnCollect();
  void ShowOpenness(float openness);

  AchievementRow row_;
  Tween sequence_;
  float openness_ = 0;
  AchievementState achieve_num_ = AchievementState::Locked;
  bool locked_ = false;
};

/// The plate over the list: a trophy, how many are unlocked, and how to learn more. Returns the count's text.
Text& AddAchievementsHeader(Object& header);
/// "12 / 45": the achievements unlocked or collected, of all.
std::string UnlockedCount();

class AchievementsHeaderCell : public Cell<AchievementHeaderData> {
  void OnAttached() override;
  void RefreshCellView() override;

  Ref<Text> count_;
};

/// "menu-achievements": every achievement, collected first, then those waiting to be collected, then the rest by
/// progress. Collecting pays the reward, and every third collected asks for a review.
class ViewAchievements : public View {
 public:
  void OnBack();
  /// A row is about to open or close; at most one is open.
  void Toggle(int dataIndex);
  void CollectSound();
  void ExpandSound();

  ScrollList& Scroller() const { return *achievement_scroller_; }

 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void ReloadScrollView();
  void ResizeRow(int dataIndex, bool expand, bool animated);

  Ref<ScrollList> achievement_scroller_;
};

/// Every achievement in the order that the view lists them: by state, highest first, then by progress. Equals keep
/// the catalogue's order.
std::vector<const AchievementInfo*> SortedAchievements();

/// Asks for a review after every third collected achievement.
void CheckForReview();

}  // namespace tumbrelin
