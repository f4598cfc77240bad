#pragma once

#include "core/widgets/controls.h"
#include "foundation/ui/screens/view.h"
#include "menus/leaders/leaders_record.h"

namespace tumbrelin {

enum class LeaderType { Local, All, Week };

/// A row of the leaderboard.
struct LeaderData {
  int rank = 0;  ///< From 1.
  std::string name;
  int score = 0;
  int hat = 0;  ///< A hat's number; 0 is none.
  Color color = kWhite;
  LeaderType type = LeaderType::Local;
  /// The player's own row, the Red seat's; in the local tab, any seat's.
  bool isPlayer = false;

  static constexpr float kSize = 139;  // pixels
};

/// The titles over the rows.
struct LeadersHeaderData {
  static constexpr float kSize = 83;  // pixels
};

/// A place: its trophy, star or number, the figure's head in its colour and hat, the name and the score.
class LeadersCell : public Cell<LeaderData> {
 public:
  static constexpr float kTrophySize = 100, kStarSize = 88;  // pixels

  void RefreshCellView() override;

 private:
  void OnAttached() override;

  Ref<Image> panel_image_, glow_panel_image_, rank_image_;
  Ref<Text> rank_text_, name_text_, score_text_;
  Ref<Object> head_;
};

class LeadersHeader : public Cell<LeadersHeaderData> {
  void OnAttached() override;
};

/// "menu-leaders": the four seats of this device by their scores, and, with network time, the player against made-up
/// rivals of all time and of this week. On the last day of a week the player's place in the top four earns a trophy.
class ViewLeaders : public View {
 public:
  static constexpr std::array kTrophyCoins{10000, 5000, 3000, 1000};

  void OnBack();
  void SetState(LeaderType type);

  LeaderType ActiveType() const { return active_leader_type_; }
  const Leaders& Record() const { return leaders_; }
  const std::vector<LeaderData>& Rows(LeaderType type) const;

 private:
  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void ReloadScrollView();
  void ReloadList();
  void CheckWeeklyTrophy();

  Ref<ScrollList> leaders_scroller_;
  Ref<Tabs> tabs_;
  Ref<Object> week_group_, internet_group_;
  Ref<InTextLanguageBase> in_days_text_, in_weeks_text_;
  std::array<std::vector<LeaderData>, 3> data_;
  LeaderType active_leader_type_ = LeaderType::All;
  Leaders leaders_;
  bool leaders_loaded_ = false;
};

/// The rows of a tab, ranked: by score, highest first; among equals, seats in their order and rivals before the player.
std::vector<LeaderData> RankLeaders(std::vector<LeaderData> rows, LeaderType type);

}  // namespace tumbrelin
