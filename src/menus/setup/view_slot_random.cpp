/*
 * Draws a series by letting three reels run out. OnShowing deals the candidates onto the reels and
 * starts a Spin routine for each; Spin ends in a snap, whose callback ScrollerSnapped records what
 * the reel shows. The reel that completes picked_ids_ starts the series, so that list also counts
 * the reels that have stopped, and holds the ids in the order of stopping.
 */
#include "menus/setup/view_slot_random.h"

#include "core/catalogue/game_draw.h"
#include "core/session/menu_manager.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

// Seconds.
constexpr float kStartDelay = 0.5f;
constexpr float kEndDelay = 1.1f;  // long enough to read the last name
// One time per reel. The gaps of 0.6 seconds are longer than kSnapTime, so the reels come to rest
// one after another.
constexpr float kSpinTimes[] = {1.4f, 2, 2.6f};
constexpr float kSnapTime = 0.18f;

constexpr float kCellSize = 225;    // pixels
constexpr float kTopSpeed = -3400;  // pixels a second; the pictures fall

/// A quick start, full speed, and a long slowing down.
float SpeedAt(float t) {
  // Takes t from 0 to 1 and gives a share of full speed: 0.5 at t 0.06, 1 from 0.12 to 0.5, 0.54
  // at 0.75 and 0.08 at the end. It does not fall to 0, so the reel is still moving when the snap
  // takes over.
  constexpr float kRunUp = 0.12f, kRunOut = 0.5f, kCrawl = 0.08f;
  return std::min(Clamp01(t / kRunUp), Lerp(kCrawl, 1.f, Clamp01((1 - t) / kRunOut)));
}

std::vector<SlotGameData> Candidates(ViewSlotRandom::Type type) {
  const MiniGamesData& catalogue = MiniGamesData::Instance();
  std::vector<SlotGameData> candidates;
  if (type == ViewSlotRandom::Type::Tanks) {
    for (const SceneInfo& map : *catalogue.SpecialScenes("tank-classic")) {
      // The id of a tank map is its scene, because StartSeries puts it into Maps; a game's id goes
      // into Levels.
      candidates.push_back({map.scene, map.icon, "setup.tanks"});
    }
  } else {
    for (const MiniGameInfo& game : SoloGames()) candidates.push_back({game.id, game.icon, game.term});
  }
  return candidates;
}

}  // namespace

void SlotGamesCell::OnAttached() { image_ = AddStretched(Self(), "Icon", {18, 8}).Add<Image>(); }

void ViewSlotRandom::OnShowing(const ScreenData& inData) {
  const std::optional<Type> type = inData.Get<Type>();
  if (!type) return Log::Error("ViewSlotRandom required idData with Type");
  current_type_ = *type;
  picked_ids_.clear();

  // The games are dealt out among the reels, so that wherever each one stops, no game comes twice.
  const std::vector<SlotGameData> candidates = Candidates(*type);
  std::vector<std::string> ids;
  for (const SlotGameData& candidate : candidates) ids.push_back(candidate.id);
  const std::vector<int> deck = DrawGames(ids, std::ssize(ids));
  const bool apart = std::ssize(deck) >= std::ssize(Reels);
  // Dealt in turn, seven cards give the first reel 0, 3 and 6, the second 1 and 4, the third 2 and
  // 5. With fewer cards than reels, each reel gets the whole deck instead, and a game can then
  // come up twice.
  const int reels = apart ? static_cast<int>(Reels.size()) : 1;
  for (int index = 0; const Reel& reel : Reels) {
    reel.scroller->Clear();
    for (int card = apart ? index : 0; card < std::ssize(deck); card += reels) {
      reel.scroller->Add<SlotGamesCell>(candidates[deck[card]], kCellSize);
    }
    reel.scroller->ReloadData();
    reel.scroller->JumpTo(0, 0.5f, 0.5f);
    reel.fanfare->SetActive(false);
    reel.name->Self().SetActive(false);
    StartRoutine(Spin(index++));
  }
}

Routine ViewSlotRandom::Spin(int index) {
  const Reel& reel = Reels[index];
  co_await Wait(kStartDelay);
  reel.audioSource->Play();
  // Here t is the share of this reel's own time, so a longer spin stretches the same speed curve.
  // The volume follows the speed, from 0.15 at rest to 0.4 at full speed.
  for (float t = 0; t < 1; t += Time::Delta() / kSpinTimes[index]) {
    reel.scroller->SetVelocity(SpeedAt(t) * kTopSpeed);
    reel.audioSource->Volume = SpeedAt(t) * 0.25f + 0.15f;
    co_await NextFrame();
  }
  reel.audioSource->Stop();
  // The callback may run after this routine has ended; its reference holds because it points into
  // the Reels member, not to a local.
  reel.scroller->Snap(kSnapTime, [this, &reel](int cell) { ScrollerSnapped(reel, cell); });
}

void ViewSlotRandom::ScrollerSnapped(const Reel& reel, int index) {
  const SlotGameData& picked = reel.scroller->DataAt<SlotGamesCell>(index);
  picked_ids_.push_back(picked.id);
  reel.name->SetTermId(picked.term);
  reel.name->Self().SetActive(true);
  reel.fanfare->SetActive(true);
  Tween::Punch(*reel.scroller->Self().Parent(), 0.06f);
  MenuManager::PlaySound("scroll-open");
  if (picked_ids_.size() == Reels.size()) StartRoutine(StartSeries());
}

Routine ViewSlotRandom::StartSeries() {
  PlaySound("ui/reward", 0.7f);
  co_await Wait(kEndDelay);
  MenuManager& menu = *MenuManager::Instance();
  if (current_type_ == Type::Tanks) {
    menu.Maps = picked_ids_;
    menu.StartGame();
  } else {
    menu.Levels = picked_ids_;
    menu.StartLevels();
  }
}

}  // namespace tumbrelin
