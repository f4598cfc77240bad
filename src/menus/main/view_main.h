#pragma once

#include <array>

#include "foundation/ui/screens/view.h"

namespace tumbrelin {

/// "menu-main": the home screen. It begins the three kinds of match, opens every other screen, and shows which rewards
/// are due.
class ViewMain : public View {
 public:
  std::vector<Ref<Object>> Backgrounds;
  /// The first is for Russian, the second for every other language.
  std::array<Ref<Object>, 2> SocialButtons;
  Ref<Object> FreeCoinsButton;
  Ref<Object> SpinGameObject;
  Ref<Object> DailyBadge;
  /// "NEW", on the shop's button until the first visit.
  Ref<Object> CustomStick;

  void OnAdventureGame();
  void OnQuickGame();
  void OnTournamentGame();
  void OnCustomize();
  void OnAchievements();
  void OnLeaders();
  void OnSettings();
  void OnSpin();
  void OnFreeCoins();
  void OnDailyReward();
  void OnNewLevel();
  void OnSocial(std::string_view social);

  /// The developers' shortcuts. One of them wipes all progress: never bind this to anything a player can press.
  void OnTest(int index);

 private:
  void OnShowing(const ScreenData& inData) override;
  void OnHiding() override;

  void RefreshSocial();
  void RefreshSpin();
  void RefreshFreeCoins();
  void RefreshDaily();
};

void BuildViewMain(ViewMain& view);

}  // namespace tumbrelin
