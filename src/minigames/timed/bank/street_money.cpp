/*
 * Runs the street's money. Fixed places show their money on a timer, and `ActivateObject` starts
 * the next wait after a pick-up. The spawner drops boxes at points taken from a list of free ones,
 * and `AddPoint` puts a point back by name. Carried money leaves everything but cars to its base
 * class, while notes and the bot's eye run on their own counters.
 */
#include "minigames/timed/bank/street_money.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/chicken/chicken_tags.h"
#include "minigames/timed/chicken/chikken_player.h"

namespace tumbrelin {
namespace {

constexpr float kFirstWait[] = {0.5f, 1.5f};  // seconds
constexpr float kNoteTurn = 50;               // degrees either way

}  // namespace

void SpawnMoney::OnStart() {
  ActivationWait = Random().Float(kFirstWait[0], kFirstWait[1]);
  CallAfter(ActivationWait, [this] { MyMoney->SetActive(true); });
}

void SpawnMoney::ActivateObject() {
  ActivationWait = Random().Float(MinValue, MaxValue);
  CallAfter(ActivationWait, [this] {
    MyMoney->SetActive(true);
    Effects::Sparkle(MyMoney->Position(), kWhite);
  });
}

void MoneySpawner::OnStart() {
  Points = SpawnPoints;
  SpawnTimer.Restart();
  SpawnBox();
}

void MoneySpawner::OnFrame() {
  // The first box falls in `OnStart`, so the other three come about 0.7, 1.4 and 2.1 seconds
  // later.
  if (!SpawnTimer.Reached(kEvery) || SpawnCount_ >= kMostBoxes) return;
  SpawnTimer.Restart();
  SpawnBox();
}

void MoneySpawner::SpawnBox() {
  // Counted before the points are checked, so a try without a free point also uses up one of the
  // four.
  ++SpawnCount_;
  if (Points.empty()) return;
  const int pick = Random().Int(0, static_cast<int>(Points.size()) - 1);
  const Ref<Object> point = Points[pick];
  PointName = point->Name();
  Scene::Current().Spawn(Box, point->Position(), point->Rotation()).SetName(PointName);
  Points.erase(Points.begin() + pick);
}

void MoneySpawner::AddPoint() {
  // A point that is already free is left alone, or two boxes could be dropped on it.
  if (std::ranges::any_of(Points, [&](const Ref<Object>& point) { return point->Name() == AddName; })) return;
  for (const Ref<Object>& point : SpawnPoints) {
    if (point->Name() == AddName) Points.push_back(point);
  }
}

void MyMoneyScript::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(ChickenTags::kCar)) return MyChikkenScript::OnTriggerEnter(contact);
  auto* player = Self().GetInParents<ChikkenPlayer>();
  if (!player || !player->IsMove || !player->IsHaveChikken) return;
  // The money goes with the carrier's knock-down.
  player->HitMoney();
}

void NoteSpawner::OnFrame() {
  Timer += Time::Delta();
  if (Timer < kEvery) return;
  Timer = 0;
  ObjectPoller::Instance().SpawnFromPool(NoteTag, Self().Position(), Self().Rotation());
}

void NotesScript::OnEnabled() {
  Self().SetRotation(Self().Rotation() + RandomLook().Float(-kNoteTurn, kNoteTurn));
  Self().Require<Body>().SetVelocity(Self().Right() * speed);
}

void BankSense::OnStep() {
  // With 20 it looks at steps 0, 20, 40 and so on. Testing for more than 0 first keeps the
  // remainder from dividing by zero.
  const bool looks = interval == -1 || (interval > 0 && steps_ % interval == 0);
  ++steps_;
  if (!looks) return;
  if (Object* nearest = Look(&Colliders)) Puck = *nearest;
}

}  // namespace tumbrelin
