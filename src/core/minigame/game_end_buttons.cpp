/*
 * Pays for a finished round and runs the end panel. `PayRound` draws and banks the coins once,
 * whether the round or `OnCreated` calls it first. The player can then triple them through a
 * reward ad, which may report back by callback or by a saved flag that `OnStep` watches. In a
 * series a bar also runs down, and bar, button and reward meet in `LoadNextLevel`. The flags
 * `counted_`, `paid_` and `left_` keep the round, the bonus and the departure from happening
 * twice.
 */
#include "core/minigame/game_end_buttons.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/match.h"
#include "core/session/wallet.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/objects/scenes.h"
#include "engine/time/time.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kGameKey = "X3CoinsGift";
constexpr float kBarDelay = 1;      // seconds
// The whole bar takes at least 2.8 seconds. `OnFrame` drops the excess time at each step, so at 60
// frames a second a step takes two frames and the bar about 3.3 seconds.
constexpr float kBarStep = 0.028f;  // seconds for each hundredth of the bar

/// An achievement for playing alone, and the stretch of "GamesCount" that leads to it.
struct Milestone {
  int achievement, from, target;
};
constexpr Milestone kMilestones[] = {{1, 0, 3}, {12, 3, 100}, {16, 100, 500}};

}  // namespace

bool GameEndButtons::PayRound() {
  if (std::exchange(counted_, true)) return false;
  if (!LevelNameKey.name.empty()) Prefs::Add(LevelNameKey, 1);
  CoinsValue = Random().Int(MinValue, MaxValue - 1);
  Wallet::Earn(CoinsValue);
  if (Lineup::Current().IsSolo()) CountSoloRound();
  Prefs::Add(Keys::kGamesPlayed, 1);
  return true;
}

void GameEndButtons::OnCreated() {
  {
    const Payment payment;
    PayRound();
  }
  if (IsTournament) CallAfter(kBarDelay, &GameEndButtons::SetTime);
  CoinsText->Set("+" + std::to_string(CoinsValue));
  PlaySound("ui/coin");

  if (MobileAdsManager* ads = MobileAdsManager::Instance()) {
    ShowOffer(ads->RewardAdState() == AdState::Loaded);
    // An ad that loads after the offer was taken does not bring it back.
    ads->OnRewardAdLoaded.Subscribe(*this, [this] { ShowOffer(!CheckBonus); });
  }
}

void GameEndButtons::CountSoloRound() {
  // Read once, so a round counts towards one milestone at most: 2 becomes 3 and unlocks
  // achievement 1, and the next stretch starts with the following round.
  const int before = Prefs::Get(Keys::kGamesCount);
  for (const auto [achievement, from, target] : kMilestones) {
    if (!Achievements::IsLocked(achievement) || before < from || before >= target) continue;
    Prefs::Set(Keys::kGamesCount, before + 1);
    if (before + 1 == target) Achievements::Unlock(achievement);
  }
}

void GameEndButtons::ShowOffer(bool available) {
  X3Button->SetActive(available);
  DisableX3Button->SetActive(!available);
}

void GameEndButtons::SetTime() {
  StartTimer = true;
  WaitingButton->SetActive(false);
  NoButton->SetActive(true);
}

void GameEndButtons::OnFrame() {
  if (!StartTimer || MobileAdsManager::IsAdvertOnScreen()) return;
  if (steps_left_ <= 0) return LoadNextLevel();
  Timer += Time::Delta();
  if (Timer < kBarStep) return;
  Timer = 0;
  TimeLine->Fill = --steps_left_ / 100.f;
}

void GameEndButtons::BonusButton() {
  if (left_ || std::exchange(CheckBonus, true)) return;
  Prefs::Set(Keys::kRewardName, Keys::Reward(kGameKey).name);
  MobileAdsManager::Instance()->ShowRewardAd({}, {*this, &GameEndButtons::GetMoreCoins});
  ShowOffer(false);
  PlaySound("ui/button");
}

void GameEndButtons::OnStep() {
  if (!CheckBonus || Prefs::Get(Keys::Reward(kGameKey)) != 1) return;
  GetMoreCoins();
  // Cleared even if the callback has paid already, so that one reward is not read again.
  Prefs::Set(Keys::Reward(kGameKey), 0);
}

void GameEndButtons::GetMoreCoins() {
  const Payment payment;
  if (std::exchange(paid_, true)) return;
  PlaySound("ui/cash");
  // The first share was paid in `PayRound`: for 20 coins this adds 40 and the text shows +60.
  Wallet::Earn(2 * CoinsValue);
  CoinsText->Set("+" + std::to_string(3 * CoinsValue));
  Tween::Punch(CoinsText->Self(), 0.5f, 0.5f);
  if (IsTournament) LoadNextLevel();
}

void GameEndButtons::NoThanks() {
  PlaySound("ui/button");
  LoadNextLevel();
}

void GameEndButtons::LoadNextLevel() {
  // An empty bar gets here on each frame, and the button or the reward may come too; the first
  // call does the loading.
  if (std::exchange(left_, true)) return;
  if (CurrentMode() != MatchMode::Board) return Scenes::Load("TournamentScene");
  // A board that the match did not name is the first one, rather than a panel with no way on.
  Scenes::Load(Prefs::Get(Keys::kAdventureMap) == 2 ? "BoardGame2" : "BoardGame");
}

void GameEndButtons::MainMenuButton() {
  PlaySound("ui/button");
  Scenes::Load(kMenuScene);
}

void GameEndButtons::RestartButton() {
  PlaySound("ui/button");
  Scenes::Reload();
}

}  // namespace tumbrelin
