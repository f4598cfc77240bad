/*
 * Rolls foods out of the pool and across the field. A spawner gives each food its own place and
 * heading, and the food moves along that heading until a finish trigger deactivates it. The
 * spawner keeps references to its foods, and Rolling picks out the active ones for the bots.
 */
#include "minigames/aiming/pie/pie_game_foods_script.h"

#include "minigames/aiming/pie/pie_tags.h"

namespace tumbrelin {

void PieGameFoodsScript::OnCreated() {
  if (StartObject) OnObjectSpawn();
}

void PieGameFoodsScript::OnObjectSpawn() {
  for (const Ref<Object>& food : Foods) food->SetActive(false);
  RandomIndex = Random().Int(0, static_cast<int>(Foods.size()) - 1);
  // A lane can turn the food by 180 degrees, so the picture's own rotation goes back to 0.
  Foods[RandomIndex]->SetActive(true).SetRotation(0);
}

void PieGameFoodsScript::OnFrame() { Self().Move(Self().Up() * speed * Time::Delta()); }

void PieGameFoodsScript::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(PieTags::kFinish)) Self().SetActive(false);
}

void PieGAmeFoodsSpwner::OnCreated() {
  WaitTimer = Random().Float(Min, Max);
  SpawnTimer.Restart();
  // This food leaves SpawnTimer running, so the second one is due WaitTimer seconds after
  // creation.
  CallAfter(kFirstDelay, &PieGAmeFoodsSpwner::SpawnFood);
}

void PieGAmeFoodsSpwner::OnFrame() {
  if (!SpawnTimer.Reached(WaitTimer)) return;
  SpawnFood();
  WaitTimer = Random().Float(Min, Max);
  SpawnTimer.Restart();
}

void PieGAmeFoodsSpwner::SpawnFood() {
  Object* food = ObjectPoller::Instance().SpawnFromPool(PieTags::kFood, Self().Position(), Self().Rotation());
  if (!food) return;
  std::erase_if(spawned_, [](const Ref<Object>& one) { return !one || !one->IsActive(); });
  spawned_.push_back(*food);
}

std::vector<Ref<Object>> PieGAmeFoodsSpwner::Rolling() const {
  std::vector<Ref<Object>> rolling;
  for (const Ref<Object>& food : spawned_) {
    if (food && food->IsActive() && food->HasTag(PieTags::kBox)) rolling.push_back(food);
  }
  return rolling;
}

}  // namespace tumbrelin
