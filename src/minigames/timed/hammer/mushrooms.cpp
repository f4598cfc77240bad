/*
 * Grows mushrooms on a set of fixed points and turns hammer blows on them into score. The spawner
 * takes a free point, brings an object out of the gold or plain pool, and hands it the point's
 * number and a reference to itself. When the mushroom goes it gives that number back, so both
 * classes work on one stock of free points. Waves keep calling themselves after a random wait
 * until the round is over.
 */
#include "minigames/timed/hammer/mushrooms.h"

#include "core/widgets/theme.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/timed_score_controller.h"
#include "minigames/timed/hammer/hammer_tags.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kGoldPool = HammerTags::kItem1, kPlainPool = HammerTags::kItem2;

bool IsOver() { return RoundController::Current().IsGameOver(); }

}  // namespace

void MashroomSpawner::OnEnabled() {
  // Switching the spawner off and on must not start a second chain of waves, nor reset `Points`
  // while mushrooms still stand on some.
  if (std::exchange(started_, true)) return;
  Points = SpawnPoints(SpawnPosition);
  CallAfter(kFirstDelay, &MashroomSpawner::FirstSpawn);
}

void MashroomSpawner::FirstSpawn() {
  Grow(kPlainPool);
  CallAfter(Random().Float(kFirstWaveLeast, kFirstWaveMost), &MashroomSpawner::SpawnWaves);
}

// A wave that finds every point taken still calls the next one, or the mushrooms would stop for good.
void MashroomSpawner::SpawnWaves() {
  if (IsOver()) return;
  // Draws of 70 to 100 give gold, which is 31 in 100.
  Grow(Random().Int(1, 100) >= kGoldFrom ? kGoldPool : kPlainPool);
  CallAfter(Random().Float(kWaveLeast, kWaveMost), &MashroomSpawner::SpawnWaves);
}

bool MashroomSpawner::Grow(std::string_view pool) {
  const std::optional<int> point = Points.Take();
  if (!point) return false;
  Object* mushroom = ObjectPoller::Instance().SpawnFromPool(pool, Points.PlaceOf(*point));
  if (!mushroom) return false;
  MushroomScript& script = mushroom->Require<MushroomScript>();
  // Written at each spawn, since a pooled object may have stood on another point before.
  script.PointName = *point;
  script.Spawner = *this;
  return true;
}

void MushroomScript::OnObjectSpawn() {
  constexpr float kPop = 0.35f;  // seconds
  Self().SetRotation(static_cast<float>(Random().Int(0, 359)));
  ScoreCount = IsGold ? 10 : 5;
  Picture->SetScale(0.2f);
  Tween::Scale(*Picture, 1, kPop).Eased(Ease::OutBack);
  Effects::Dust(Self().Position(), Color::Hex(0xd9f5a0));
  if (IsGold) Effects::Sparkle(Self().Position() + Vec2(0, 0.4f), Theme::kGold);
  PlaySound("hammer/pop", 0.35f, RandomLook().Float(0.9f, 1.15f));
}

void MushroomScript::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(HammerTags::kRocket)) return;
  const SeatPlayer* striker = contact.other->GetInParents<SeatPlayer>();
  // If the controller turns the score down, the mushroom stays up and keeps its point.
  if (!striker || !RoundController::Current<TimedScoreController>().AddScore(striker->Owner, ScoreCount)) return;
  const Vec2 place = Self().Position();
  Effects::RisingScore(place + Vec2(0, 0.9f), ScoreCount, striker->Owner);
  Effects::Shards(place + Vec2(0, 0.3f),
                  IsGold ? std::vector{Theme::kGold, kWhite} : std::vector{Color::Hex(0xff5a4e), kWhite});
  if (IsGold) Effects::Sparkle(place + Vec2(0, 0.4f), Theme::kGold);
  PlaySound("hammer/squash", 0.8f, RandomLook().Float(0.9f, 1.1f));
  PlaySound(IsGold ? "round/bonus" : "round/score", 0.45f);
  RemoveMushroom();
}

void MushroomScript::RemoveMushroom() {
  Effects::Poof(Self().Position() + Vec2(0, 0.2f), kWhite, 0.8f);
  // A mushroom that no spawner placed still has -1 here and no point to return.
  if (Spawner && PointName >= 0) Spawner->AddPoint(PointName);
  Self().SetActive(false);
}

}  // namespace tumbrelin
