#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/localization/in_text_language.h"
#include "core/widgets/controls.h"
#include "economy/rewards/older_rewards.h"
#include "engine/base/random.h"
#include "engine/objects/component.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"

namespace tumbrelin {

class ScoreButtons;

/// One row of the older leaderboard: a made-up rival, or the player (the Red seat) with their all-time or weekly
/// score. A rival's look is what the controller gives it; the player's comes from the seat's own keys.
class LeaderBoardScript : public Component {
 public:
  bool IsWeek = false;
  bool IsMyPlayer = false;
  bool IsStart = false;
  /// The stripes of rivals' rows, alternating down the table.
  Color Color1 = kWhite, Color2 = kWhite;
  /// The pictures of the first places: stars on the all-time table, cups on the weekly one.
  std::vector<std::string> StarSprites;
  std::vector<Color> StarMetals;
  Ref<Image> StarImg;
  Ref<Object> MyOutline;
  /// The place, from 1, that the player's weekly row last showed.
  int TrophyNum = 0;
  std::string PlayerName;
  Ref<Text> NameText, ScoreText, NumText;
  Ref<Object> MyImg;  ///< The head, in the row's colour and hat.
  Ref<Image> BGImg;
  Color NewColor = kWhite;
  int BoardScore = 0;
  int ColorCount = 1;  ///< A palette number, 1 to 24.
  int HatNum = 0;

  void SetColor1();
  void SetColor2();
  /// Stores the player's weekly place in "MyTrophy".
  void SetTrophy();
  /// The row's place in its sorted table, from 1.
  void ShowPlace(int place);
  /// Shows what the fields hold; the player's row first reads its seat's look, and its score when `withScore`.
  void Show(bool withScore = true);

 private:
  void OnStart() override;
  void OnEnabled() override;
};

/// The older panel menu's leaderboard. Each time the menu starts, the made-up rivals gain at random, the more the
/// longer the player was away by the web time; an eight-day window of that clock is a week, and when one passes the
/// player's last seen weekly place 1 to 4 pays a trophy.
class LeaderBoardController : public Component {
 public:
  static constexpr int kAllTimeRows = 14;
  static constexpr std::array kTrophyCoins{10000, 5000, 3000, 1000};

  /// The rivals' rows: the first `kAllTimeRows` all-time, the rest weekly.
  std::vector<Ref<class LeaderBoardScript>> LeaderBoardScript;
  /// [0] the player's all-time row, [1] their weekly one.
  std::array<Ref<class LeaderBoardScript>, 2> PlayerScript;
  Ref<class ScoreButtons> ScoreButtons;
  int minScore = 50, maxScore = 10000, maxScoreWeek = 2000, stepSize = 50;
  bool IsNewWeek = false;
  int myNum = 0;
  int CurCoins = 0;
  /// 18 ticks rising by 0.05, to the amount rounded.
  CoinCountUp CountUp;
  bool CheckBonus = false;
  std::string GameKey;
  Ref<Object> WeekTrophyCanvas;
  std::array<Ref<Object>, 4> TextObject, TrophyObject;
  Ref<Text> CoinsText;
  /// [0] the week's header, [1] the notice that there is no connection.
  std::array<Ref<Object>, 2> WeekGroups;
  Ref<Tabs> LeaderButtons;
  Ref<InTextLanguageBase> DaysText;

  void CloseGiftCanvas();
  void BonusButton();
  void PlayCount();

  /// The most a rival gains after so many seconds away; exactly a week leaves it `unchanged`.
  static int GainBound(float seconds, int unchanged);

  /// The gains and the week, as when the menu starts; the tests call it with their own stream.
  void SetUp(RandomStream& random);
  /// What the menu runs as it starts, whether or not the leaderboard is ever opened.
  void Begin();

 private:
  void OnFrame() override;
  void OnStep() override;
  /// A random score below `most`, in whole steps.
  int ScoreUpTo(int most, RandomStream& random) const;
  void NewWeek(RandomStream& random);
  void StoreRow(int row) const;
  void RedrawRow(int row, int hats, int most, RandomStream& random);
  void Gain(int row, RandomStream& random);
  void GetMoreCoins();

  std::string shown_days_;
};

/// "Leader" + row + "Color" and the rest: how a rival is kept.
struct LeaderKeys {
  IntKey color, hat, score;
  StringKey name;
  static LeaderKeys Of(int row);
};

/// The rows of an older table on their parent, and the panel that holds it all; the menu puts the panel where it
/// wants it.
struct OlderLeaderBoard {
  Ref<LeaderBoardController> controller;
  Ref<class ScoreButtons> tabs;
  Ref<Object> panel;
};

/// Builds the older leaderboard in `body`, which it fills: the tabs, the week's header, the three tables and the trophy
/// panel over them.
OlderLeaderBoard AddOlderLeaderBoard(Object& body);

}  // namespace tumbrelin
