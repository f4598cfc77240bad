/*
 * Moves gold between the vault's floor, the players' hands and the seats' rings. A player's
 * trigger takes loose gold or a bag and puts a pooled copy in its hands; that copy's own trigger
 * hands it to the home ring, which scores and stands a bag in a random free slot. Snatching runs
 * the other way: the bag tells its ring to drop a point and free the slot. Ring and bag find slots
 * again by name, so a ring's slots need distinct names.
 */
#include "minigames/timed/bank/vault.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/timed_score_controller.h"
#include "minigames/timed/chicken/chicken_tags.h"

namespace tumbrelin {
namespace {

inline constexpr std::string_view kGoldPool = "PlayerGold";

}  // namespace

void BankPlayerLevel2::OnPlayStarted() {
  if (IsAIPlayer) PathScript->SetEnabled(true);
}

void BankPlayerLevel2::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  if (IsAIPlayer) PathScript->Stop();
  PathScript->SetEnabled(false);
}

void BankPlayerLevel2::Think() {
  Object* thing = Target();
  if (IsHaveGold) {
    PathScript->Target = HomeTransform->Self();
  } else if (thing) {
    lookTimer += Time::Delta();
    // The timer is not set back, so once it has reached 0.45 seconds every later target is taken
    // at once.
    if (lookTimer >= kLookTime) PathScript->Target = *thing;
  }
  // Without anything in sight it keeps to where it was going.
  if (PathScript->Velocity() != Vec2(0)) Pace();
}

void BankPlayerLevel2::OnContactEnter(const Contact& contact) {
  if (!IsMove || !contact.other->HasTag(kPlayerTag)) return;
  const Vec2 away = Self().Position() - contact.point;
  // A contact at the player's very middle gives no direction, and normalizing it would divide by
  // zero.
  if (Length(away) > 0.00001f) Self().Require<Body>().AddForce(Normalized(away) * force);
}

void BankPlayerLevel2::OnTriggerEnter(const Contact& contact) {
  // Touches by the held gold's collider are no pick-ups, and full hands take nothing more.
  if (!IsMove || IsHaveGold || contact.ownCollider->Self().Get<MyGoldScript>()) return;
  Object& gold = contact.otherCollider->Self();
  if (!gold.HasTag(ChickenTags::kChikken)) return;
  if (auto* bag = gold.Get<PlayerBagScript>()) {
    // Never its own.
    if (bag->Spawner->i == Owner) return;
    bag->RemoveBag();
  } else {
    gold.SetActive(false);
  }
  TakeGold(gold);
}

void BankPlayerLevel2::TakeGold(Object& gold) {
  IsHaveGold = true;
  PlaySound("bank/gold", 0.7f);
  ObjectPoller& pool = ObjectPoller::Instance();
  pool.SpawnFromPool(ChickenTags::kSpark, gold.Position(), gold.Rotation());
  // Never a copy that someone else is carrying.
  Object* carried = pool.SpawnUnused(kGoldPool, GoldTransform->Position(), 0);
  carried->SetParent(GoldTransform.Get());
  MyGold_ = *carried;
}

void RingLevel2Script::OnStart() {
  for (Object* slot : Transforms->Children()) MyPoints.push_back(*slot);
  PointCount = 0;
}

// The controller is given only the difference: with 3 on the board and 4 counted it adds 1, and
// after a snatch, with 2 counted, it adds -1.
void RingLevel2Script::ShowScore() { Controller->AddScore(i, PointCount - Controller->ScoreOf(i)); }

void RingLevel2Script::AddPoint() {
  if (Controller->IsGameOver()) return;
  ++PointCount;
  PlaySound(MoneyCound, 0.8f);
  ShowScore();
  Effects::RisingScore(Self().Position() + Vec2(0, 0.8f), 1, i);
  // With no slot free the point stands, but there is no bag to place, and the draw below would
  // have an empty range.
  if (MyPoints.empty()) return;
  const int pick = Random().Int(0, FreeSlots() - 1);
  Object& slot = *MyPoints[pick];
  PointName = slot.Name();
  // Never a bag that stands in a ring.
  Object* bag = ObjectPoller::Instance().SpawnUnused(Tag, slot.Position(), slot.Rotation());
  PlayerBagScript& script = bag->Require<PlayerBagScript>();
  script.Spawner = *this;
  script.PointName = PointName;
  // A reused bag may still be marked from an earlier snatch, and `RemoveBag` would then ignore the
  // next one.
  script.IsActive = false;
  MyPoints.erase(MyPoints.begin() + pick);
}

void RingLevel2Script::RemovePoint() {
  --PointCount;
  ShowScore();
}

void RingLevel2Script::AddNewPoint() {
  if (std::ranges::any_of(MyPoints, [&](const Ref<Object>& slot) { return slot->Name() == AddName; })) return;
  for (Object* slot : Transforms->Children()) {
    if (slot->Name() == AddName) MyPoints.push_back(*slot);
  }
}

void PlayerBagScript::RemoveBag() {
  if (IsActive) return;
  IsActive = true;
  // Set before `AddNewPoint`, which looks the slot up by this name.
  Spawner->AddName = PointName;
  Spawner->RemovePoint();
  Spawner->AddNewPoint();
  Self().SetActive(false);
}

void MyGoldScript::OnTriggerEnter(const Contact& contact) {
  auto* ring = contact.other->Get<RingLevel2Script>();
  auto* player = Self().GetInParents<BankPlayerLevel2>();
  if (!ring || !player || !player->IsMove || ring != player->HomeTransform.Get()) return;
  ring->AddPoint();
  player->Delivered();
  // Let go before it is put away, so that the pooled copy no longer hangs on this player.
  Self().SetParent(nullptr);
  Self().SetActive(false);
}

}  // namespace tumbrelin
