/*
 * Ranks the three tables of the older leaderboard. The local table is built from the seats' stored
 * scores when it starts, and its rows fetch name, colour and hat a moment later. The other two are
 * sorted again at each press of their tabs, by the BoardScore held in the rows. Ranking the weekly
 * one also stores the player's place, which decides the prize when the week ends.
 */
#include "menus/leaders/older_score_table.h"

#include <algorithm>

#include "core/session/keys.h"
#include "core/session/palette.h"
#include "economy/customization/item_previews.h"
#include "economy/wallet/coin_counter.h"
#include "engine/audio/audio.h"
#include "menus/leaders/older_leader_board.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kTabClip = "ui/pop";

template <class Row>
int ScoreOf(const Ref<Object>& row) {
  // A missing row or script counts as 0, which sorts it among the lowest scores.
  const Row* script = row ? row->Get<Row>() : nullptr;
  return script ? script->BoardScore : 0;
}

}  // namespace

// A seat's row.

void LocalScore::OnStart() {
  // The delay leaves time for LocalScoreGroup::Build to set PlayerNum; while that is still 0,
  // SetPropertis leaves name and hat untouched.
  CallAfter(kLookDelay, &LocalScore::SetPropertis);
  IsStart = true;
}

void LocalScore::OnEnabled() {
  if (IsStart) CallAfter(kLookDelay, &LocalScore::SetPropertis);
}

void LocalScore::SetPropertis() {
  if (PlayerNum < 1 || PlayerNum > 4) {
    // Only the background, from the key it knows.
    if (!PlayerKey.empty() && BGImage) BGImage->Tint = PaletteColor(Prefs::Get(IntKey{PlayerKey}));
    return;
  }
  const Seat seat = kSeats[PlayerNum - 1];
  PlayerName = DisplayNameOf(seat);
  ColorCount = ColorNumberOf(seat);
  HatNum = Prefs::Get(Keys::SeatHat(seat));
  PlayerKey = Keys::SeatColor(seat).name;
  NewColor = PaletteColor(ColorCount);
  if (NameText) NameText->Set(PlayerName);
  if (Head) DressHead(*Head, {.color = NewColor, .hat = HatNum});
  if (BGImage) BGImage->Tint = NewColor.WithAlpha(0.8f);
}

void LocalScore::SetValue() {
  if (ScoreText) ScoreText->Set(GroupDigits(BoardScore));
}

void LocalScore::SetColor1() {
  if (LineImage) LineImage->Tint = Color1;
}

void LocalScore::SetColor2() {
  if (LineImage) LineImage->Tint = Color2;
}

void LocalScore::SetLineColor() {
  // Odd places take the first stripe, even ones the second.
  const Object* parent = Self().Parent();
  const int place =
      parent ? static_cast<int>(std::ranges::find(parent->Children(), &Self()) - parent->Children().begin()) + 1 : 1;
  place % 2 == 1 ? SetColor1() : SetColor2();
}

void LocalScore::ShowPlace(int place) {
  if (NumText) NumText->Set(place);
  place % 2 == 1 ? SetColor1() : SetColor2();
}

// The local table.

void LocalScoreGroup::OnStart() { Build(); }

// Rows are gathered in seat order, so the stable sort keeps equal seats in it: scores 300, 500,
// 300 and 0 for seats 1 to 4 give the order 2, 1, 3, 4. Empty slots get no place.
void LocalScoreGroup::Build() {
  scores.clear();
  for (Seat seat : kSeats) scores.push_back(Prefs::Get(Keys::Score(seat)));
  Players.clear();
  for (int i = 0; i < std::ssize(Scores); ++i) {
    if (!Scores[i]) continue;
    Scores[i]->PlayerNum = i + 1;
    Scores[i]->BoardScore = scores[i];
    Scores[i]->SetValue();
    Players.push_back(Scores[i]->Self());
  }
  std::ranges::stable_sort(Players, std::greater{}, ScoreOf<LocalScore>);
  for (int place = 0; place < std::ssize(Players); ++place) {
    Players[place]->SetSiblingIndex(place);
    Players[place]->Require<LocalScore>().ShowPlace(place + 1);
  }
}

// The tabs.

void ScoreButtons::Show(int tab) {
  for (int i = 0; i < std::ssize(ScorePanel); ++i) {
    if (ScorePanel[i]) ScorePanel[i]->SetActive(i == tab);
  }
  if (CLBg) CLBg->Select(tab);
  PlaySound(kTabClip);
}

void ScoreButtons::LocalButton() { Show(0); }

void ScoreButtons::TopButton() {
  Show(1);
  if (ContentTransform) Rank(Players, *ContentTransform, false);
}

void ScoreButtons::WeekButton() {
  Show(2);
  if (WeekContentTransform) Rank(WeekPlayers, *WeekContentTransform, true);
}

// Drops rows that are gone before sorting, since the loop uses each one without a check. The list
// itself is sorted in place, so equal scores keep the order of the previous ranking.
void ScoreButtons::Rank(std::vector<Ref<Object>>& rows, Object& content, bool week) {
  std::erase_if(rows, [](const Ref<Object>& row) { return !row || !row->Get<LeaderBoardScript>(); });
  std::ranges::stable_sort(rows, std::greater{}, ScoreOf<LeaderBoardScript>);
  for (int place = 0; place < std::ssize(rows); ++place) {
    Object& row = *rows[place];
    if (row.Parent() != &content) row.SetParent(&content, false);
    row.SetSiblingIndex(place);
    LeaderBoardScript& script = row.Require<LeaderBoardScript>();
    script.ShowPlace(place + 1);
    place % 2 == 0 ? script.SetColor1() : script.SetColor2();
    if (week && script.IsMyPlayer) {
      script.TrophyNum = place + 1;
      // The weekly place is saved here alone, so a change of rank counts once the player presses
      // the Week tab.
      script.SetTrophy();
    }
  }
}

}  // namespace tumbrelin
