/*
 * Runs the stage between games: it loads the saved totals, reveals the sides one after another,
 * and adds the round's points to the totals in memory. After a pause it saves the totals and
 * either loads the next game or crowns the best sides. A side's points are kept under its first
 * seat throughout, in the save as in `ColorCount`. Subclasses and the scene join in through the
 * virtual hooks and the two events.
 */
#include "meta/tournament/standings.h"

#include "core/save/payment.h"
#include "core/session/keys.h"
#include "core/session/match.h"
#include "core/widgets/theme.h"
#include "meta/tournament/dances.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

// Seconds.
constexpr float kFirstReveal = 0.2f;
constexpr float kBetweenReveals = 2;
constexpr float kAfterLastReveal = 3.5f;
constexpr float kButtonDelay = 2;

}  // namespace

Standings::Standings(std::vector<Side> sides, int gameCount)
    : sides_(std::move(sides)),
      game_count_(gameCount),
      TournamentLevelCount(Prefs::Get(Keys::kTournamentLevelCount) + 1) {}

// Levels count from 1: after game 2 of 3 this looks up level 3, and after game 3 it returns
// nothing. A stored scene that doesn't exist also gives an empty name, which ends the series
// early.
std::string Standings::NextScene() const {
  if (TournamentLevelCount >= game_count_) return {};
  const std::string next = Prefs::Get(Keys::LevelName(TournamentLevelCount + 1));
  return Scenes::Exists(next) ? next : std::string();
}

void Standings::OnStart() {
  for (const Side& side : sides_) {
    ColorCount[side.front()] = Prefs::Get(Keys::PlayerCount(side.front()));
    for (Seat seat : side) {
      Stands[seat].Panel->SetActive(IsShown(seat));
      Stands[seat].CountText->Set(TotalOf(side));
    }
  }
  StartRoutine(Run());
}

Routine Standings::Run() {
  for (std::size_t i = 0; i < sides_.size(); ++i) {
    co_await Wait(i == 0 ? kFirstReveal : kBetweenReveals);
    Reveal(sides_[i]);
  }
  Revealed();
  co_await Wait(kAfterLastReveal);
  EndTournament();
}

void Standings::Reveal(const Side& side) {
  // Above zero brings stars and a dance, zero a sad clip. A negative count lights the stand but
  // plays no sound or clip and leaves the total alone.
  const int points = Prefs::Get(Keys::NewCount(side.front()));
  if (points >= 0) PlaySound(points > 0 ? "tournament/points" : "tournament/no-points");
  if (points > 0) ColorCount[side.front()] += points;

  for (Seat seat : side) {
    if (!IsShown(seat)) continue;
    const SeatStand& stand = Stands[seat];
    stand.BlackLight->SetActive(false);
    if (points == 0) stand.Anim->Play(Dances::SadName(Random().Int(1, Dances::kSadCount)));
    if (points <= 0) continue;

    stand.Stars->SetActive(true);
    stand.PlusObj->SetActive(true);
    stand.CountText->Set(TotalOf(side));
    Tween::Punch(stand.CountText->Self(), 0.6f, 0.5f);
    Effects::RisingText(stand.CountText->Self().Position() + Vec2(0.95f, 0.2f), "+" + std::to_string(points),
                        Theme::kGold, 1.7f, 1.8f);
    const int dance = Random().Int(1, Dances::kCount);
    stand.Anim->Play(Dances::Name(dance));
    OnDance(seat, dance);
  }
}

void Standings::EndTournament() {
  // Saved before the scene changes, because the next standings start from these totals.
  for (const Side& side : sides_) Prefs::Set(Keys::PlayerCount(side.front()), TotalOf(side));
  const std::string next = NextScene();
  if (next.empty()) return Crown();
  // Stored only when the series goes on; the next standings add 1 to it to get their own game
  // number.
  Prefs::Set(Keys::kTournamentLevelCount, TournamentLevelCount);
  Scenes::Load(next);
}

void Standings::Crown() {
  // What the series pays and counts reaches the save in one write.
  const Payment payment;
  PlaySound("round/win");
  PlaySound("fx/crowd");
  // Sides that tie for the best total all win.
  const int best = std::ranges::max(ColorCount);
  std::vector<Seat> winners;
  for (const Side& side : sides_) {
    for (Seat seat : side) {
      if (!IsShown(seat)) continue;
      const bool wins = TotalOf(side) == best;
      Stands[seat].BlackLight->SetActive(!wins);
      Stands[seat].Stars->SetActive(wins);
      Stands[seat].Confetti->SetActive(wins);
      Stands[seat].Anim->Play(wins ? Dances::kWinner : Dances::SadName(1));
      if (wins) winners.push_back(seat);
    }
  }
  OnSeriesOver(winners);
  Crowned();
  CallAfter(kButtonDelay, &Standings::GetButtons);
}

void Standings::MainMenuButton() {
  PlaySound("ui/button");
  Scenes::Load(kMenuScene);
}

}  // namespace tumbrelin
