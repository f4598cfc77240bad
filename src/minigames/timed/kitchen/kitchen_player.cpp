#include "minigames/timed/kitchen/kitchen_player.h"

#include "minigames/timed/kitchen/cooking_table_script.h"
#include "minigames/timed/kitchen/food_num.h"
#include "minigames/timed/kitchen/kitchen_tags.h"

namespace tumbrelin {

void PlateScript::OnStart() { KitchenPlayer_ = *Self().GetInParents<KitchenPlayer>(); }

void PlateScript::OnTriggerEnter(const Contact& contact) {
  KitchenPlayer& player = *KitchenPlayer_;
  if (!player.IsMove) return;
  if (contact.otherCollider->Self().HasTag(KitchenTags::kBox)) {
    if (auto* box = contact.other->Get<FoodNum>()) TakeFrom(*box);
    return;
  }
  auto* table = contact.other->Get<CookingTableScript>();
  if (!table || !contact.other->HasTag(KitchenTags::kFinish) || !table->IsOpen()) return;
  if (table->Wants(FoodID)) {
    table->OtherName = FoodID;
    table->RemoveFromList();
    FoodID.clear();
    player.DeactivateAllFood();
  } else if (player.IsAIPlayer) {
    player.DeactivateFoodAI();
  }
  if (player.IsAIPlayer) player.Puck = nullptr;
}

void PlateScript::TakeFrom(const FoodNum& box) {
  KitchenPlayer& player = *KitchenPlayer_;
  // A bot on its way home with what its order wants passes other boxes by.
  if (player.IsAIPlayer && player.IsHaveFood) return;
  FoodID = box.FoodId;
  if (player.FoodID == FoodID) return;
  player.FoodID = FoodID;
  player.ActivateFood();
}

bool PlateScript::Touches(const Object& box) const {
  const auto* own = Self().Get<Collider>();
  const auto* other = box.Get<Collider>();
  return own && other && own->IsTouching(*other);
}

void KitchenPlayer::OnPlayStarted() {
  if (IsAIPlayer) PathScript->SetEnabled(true);
}

void KitchenPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  PathScript->Stop();
  PathScript->SetEnabled(false);
}

void KitchenPlayer::ShowFood() {
  for (const Ref<Object>& picture : FoodObject) picture->SetActive(false);
  if (!FoodID.empty()) FoodObject[FoodNum]->SetActive(true);
}

void KitchenPlayer::ActivateFood() {
  if (IsAIPlayer && !CookScript->ReceptNames.empty()) {
    if (CookScript->ReceptNames.front() == FoodID) {
      IsHaveFood = true;
    } else {
      RejectFood();
      NewTarget();
    }
  }
  FoodNum = std::max(0, IngredientIndex(FoodID));
  ShowFood();
  PlaySound("kitchen/pick", 0.6f);
}

void KitchenPlayer::DeactivateAllFood() {
  FoodID.clear();
  FoodNum = 0;
  IsHaveFood = false;
  ShowFood();
}

void KitchenPlayer::DeactivateFoodAI() {
  FoodID.clear();
  FoodNum = 0;
  IsHaveFood = false;
}

void KitchenPlayer::RejectFood() {
  DeactivateFoodAI();
  // Off the plate too: a plate that shows nothing gives nothing.
  Plate->FoodID.clear();
  ShowFood();
}

void KitchenPlayer::NewTarget() {
  if (ReceptNames.empty()) return;
  const int index = IngredientIndex(ReceptNames.front());
  Puck = index < 0 ? nullptr : Targets[index]->Puck;
}

void KitchenPlayer::Think() {
  Sensors();
  if (PathScript->Velocity() != Vec2(0)) Pace();
}

void KitchenPlayer::Sensors() {
  ReceptNames = CookScript->ReceptNames;
  if (ReceptNames.empty()) {
    PathScript->Target = CentreTansform;
    return;
  }
  // Something taken on the way while the order was empty is weighed now, so that it never waits at a box for what it
  // already holds.
  if (!FoodID.empty() && !IsHaveFood) {
    if (ReceptNames.front() == FoodID) {
      IsHaveFood = true;
    } else {
      RejectFood();
    }
  }
  if (!Puck) {
    NewTarget();
  } else if (!IsHaveFood && Plate->Touches(*Puck)) {
    // Already at the box, since before it was wanted: no touch begins, so it takes it now.
    if (auto* box = Puck->Get<tumbrelin::FoodNum>()) Plate->TakeFrom(*box);
  } else if (!IsHaveFood) {
    lookTimer += Time::Delta();
    if (lookTimer >= kLookTime) PathScript->Target = Puck;
  }
  if (IsHaveFood) PathScript->Target = HomeTransform;
}

}  // namespace tumbrelin
