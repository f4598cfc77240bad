#pragma once

#include "foundation/ui/screens/popup.h"

namespace tumbrelin {

/// "menu-daily-reward": the five steps of the daily streak, with today's to collect. It is shown with
/// `{step, collected today}`, and closes with `{true}` once it has handed out its reward, which then shows in
/// "menu-coins-reward" or "menu-pinata". Whoever moves the streak on at that close saves nothing: the popup saves.
class PopupDailyReward : public Popup {
 public:
  static constexpr int kCoins[] = {100, 250, 500};
  std::string DailyHeaderTerm = "rewards.daily-prize";

  void OnCollect();

 private:
  struct RewardSection {
    int day = 0;
    Ref<Object> card;
    Ref<Object> select;
    Ref<Object> correct;
  };

  void Initialize() override;
  void OnShowing(const ScreenData& inData) override;
  void AddSection(Object& panel, int day);

  std::vector<RewardSection> sections_;
  Ref<Object> enabled_button_, disabled_button_;
  int day_ = 0;
  bool collected_ = false;
};

}  // namespace tumbrelin
