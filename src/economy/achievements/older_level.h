#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/widgets/widgets.h"

namespace tumbrelin {

/// The older menu's statistics: the time played, the games, tournaments and adventures finished, the coins earned and
/// spent, and the most played game, the last in the list among equals.
class ProfileScript : public Component {
 public:
  /// The time played, then the five counters, each shown as a number.
  Ref<InTextLanguageBase> Stat1;
  std::array<Ref<Text>, 5> Stats;
  Ref<Image> LevelImg;
  std::string UnkowImg = "profile/unknown_game";
  Ref<InTextLanguageBase> LevelName;
  /// Per game: the key that counts its rounds, its picture and its name.
  std::vector<std::string> LevelNames, Levels, LevelTerms;
  std::vector<int> LevelCounts;
  int LastSecond = -1;

  void UpdateCoins();

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// The older menu's level badge: it glows while a level-up waits and then pays it at a touch, with a doubling by its
/// own rewarded advert; otherwise it opens the profile.
class LevelController : public Component {
 public:
  static constexpr std::string_view kBonusKind = "X2CoinsLevel";

  int CurLevel = 0;
  float CurPoints = 0;
  float NeedPoint = 50;
  int CurCoins = 200;
  int BonusValue = 0;
  Ref<Text> LevelNumText, ProfileLevelNumText, LevelUpText, CoinsText;
  Ref<Image> PointLine, ProfilePointLine, Medal, ProfileMedal, LevelUpMedal;
  Ref<Object> LightCircle, LevelAnimation, NewLevelPanel, ProfileCanvas;
  /// The rank's name on the level-up panel and in the profile.
  Ref<InTextLanguageBase> RankText, ProfileRankText;
  Ref<class ProfileScript> ProfileScript;
  std::string GameKey;

  void GetLevel();
  void OpenLevel();
  void BackToMain();
  void CloseCanvas();
  void BonusButton();
  void GetMoreCoins();
  bool CanLevelUp() const;

 private:
  void OnStart() override;
  void ShowLevel();
  void Refresh();
};

struct OlderLevel {
  LevelController& level;
  ProfileScript& profile;
};

/// The level badge at `place` on `menu`, and its level-up panel and the profile over all of `screen`.
OlderLevel AddOlderLevel(Object& menu, const Place& place, Object& screen);

}  // namespace tumbrelin
