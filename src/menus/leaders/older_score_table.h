#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/widgets/controls.h"
#include "engine/objects/component.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"

namespace tumbrelin {

/// A seat of this device in the older leaderboard's local table: its place, head, name and total score.
class LocalScore : public Component {
 public:
  static constexpr float kLookDelay = 0.01f;  // seconds

  int PlayerNum = 0;  ///< 1 Red, 2 Blue, 3 Green, 4 Yellow.
  int BoardScore = 0;
  Ref<Text> NumText, NameText, ScoreText;
  std::string PlayerName;
  int HatNum = 0, ColorCount = 1;
  Ref<Image> LineImage;
  Color Color1 = kWhite, Color2 = kWhite;
  Ref<Image> BGImage;
  Color NewColor = kWhite;
  /// The seat's colour key, as "ColorRed".
  std::string PlayerKey;
  bool IsStart = false;
  Ref<Object> Head;

  /// Name, colours and hat from the seat's keys.
  void SetPropertis();
  void SetValue();
  void SetLineColor();
  void SetColor1();
  void SetColor2();
  /// The row's place, from 1: its number and its stripe.
  void ShowPlace(int place);

 private:
  void OnStart() override;
  void OnEnabled() override;
};

/// The local table: the four seats ranked by their totals, equal ones in seat order.
class LocalScoreGroup : public Component {
 public:
  std::array<Ref<LocalScore>, 4> Scores;
  std::vector<Ref<Object>> Players;
  Ref<Object> ContentTransform;
  std::vector<int> scores;

  void Build();

 private:
  void OnStart() override;
};

/// The older leaderboard's three tabs, Local, Top and Week, and the ranking of the last two.
class ScoreButtons : public Component {
 public:
  /// The Top tab's rows (the rivals and the player's all-time row), and the Week tab's.
  std::vector<Ref<Object>> Players, WeekPlayers;
  Ref<Object> ContentTransform, WeekContentTransform;
  /// Per tab, Local, Top and Week: its panel.
  std::array<Ref<Object>, 3> ScorePanel;
  Ref<Tabs> CLBg;  ///< The tab buttons, whose lit one marks the tab shown.
  /// The rivals' names.
  std::vector<std::string> Names;

  void LocalButton();
  void TopButton();
  void WeekButton();

 private:
  void Show(int tab);
  /// Sorts `rows` under `content`, highest score first, and marks their places; true for the weekly table.
  static void Rank(std::vector<Ref<Object>>& rows, Object& content, bool week);
};

}  // namespace tumbrelin
