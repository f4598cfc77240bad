/*
 * Runs a seat's table as a cycle driven by two flags and two timers. `IsCanMove` brings the cook
 * to the counter, where the table's collider is switched on and an order is drawn. Callers set
 * `OtherName` and then call `RemoveFromList`; the second ingredient taken closes the table and
 * starts the bake, after which `PizzaMove` sends the cook to the back and `IsCanMove` is set
 * again. The first `IsCanMove` has to come from outside.
 */
#include "minigames/timed/kitchen/cooking_table_script.h"

#include "core/figure/figure_clips.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/timed_score_controller.h"
#include "minigames/timed/kitchen/kitchen_tags.h"

namespace tumbrelin {
namespace {

using namespace KitchenTags;

/// Each dish by its two ingredients, in the order they are asked for.
constexpr std::array<std::array<std::string_view, 2>, CookingTableScript::kDishes> kDishIngredients{{
    {kTomato, kCheese},
    {kLattuce, kMeat},
    {kLattuce, kTomato},
    {kMeat, kTomato},
    {kLattuce, kCheese},
}};

// Switches on the picture with this name and leaves the others as they are, so it relies on them
// being hidden already: they are built hidden, and `HideAll` clears them after each dish.
void ShowOnly(Object& place, std::string_view name) {
  for (Object* picture : place.Children()) {
    if (picture->Name() == name) picture->SetActive(true);
  }
}

void HideAll(Object& place) {
  for (Object* picture : place.Children()) picture->SetActive(false);
}

}  // namespace

void CookingTableScript::OnStart() {
  Mycollider2D = Self().Require<Collider>();
  // The collider doubles as the table's open sign, read by `IsOpen`, so it stays off until the
  // cook arrives.
  Mycollider2D->SetEnabled(false);
  CookMan->SetPosition(TransformPoints[1]);
}

bool CookingTableScript::IsOpen() const { return Mycollider2D && Mycollider2D->IsEnabled(); }

bool CookingTableScript::Wants(std::string_view ingredient) const {
  return !ingredient.empty() && std::ranges::find(ReceptNames, ingredient) != ReceptNames.end();
}

bool CookingTableScript::WalkTowards(Vec2 point) {
  const Vec2 way = point - CookMan->Position();
  if (Dot(way, way) < 1e-10f) {
    StepTimer = 0;
    Cook->Anim().Play(FigureClips::kIdle);
    return true;
  }
  Heading->SetRotation(IsLevel2 ? -AngleOf(way) : AngleOf(way));
  // The last step is cut to the distance left, so the cook lands exactly on the point and the next
  // call reports the arrival. At speed 2.2 and 0.02 s a frame a full step is 0.044 units.
  CookMan->Move(Length(way) <= Speed * Time::Delta() ? way : Normalized(way) * Speed * Time::Delta());
  Cook->Anim().Play(PizzaMove ? FigureClips::kCarry : FigureClips::kRun);
  StepTimer += Time::Delta();
  if (StepTimer >= kStepEvery) {
    PlaySound(RandomLook().Pick({"fx/step1", "fx/step2"}), 0.35f);
    StepTimer = 0;
  }
  return false;
}

void CookingTableScript::OnFrame() {
  std::erase_if(ReceptNames, [](const std::string& name) { return name.empty(); });
  if (IsCanMove && WalkTowards(TransformPoints[0])) {
    IsCanMove = false;
    SpeechCloud->SetActive(true);
    Mycollider2D->SetEnabled(true);
    NewRecept();
  }
  if (PizzaMove && WalkTowards(TransformPoints[1])) {
    IsCanMove = true;
    PizzaMove = false;
    Pizza->SetActive(false);
  }
  // A developers' shortcut: the table takes what is being brought.
  if (Input::WasPressed(DebugKey::Space)) RemoveFromList();
}

void CookingTableScript::NewRecept() {
  const int dish = Random().Int(0, kDishes - 1);
  Recept[dish]->SetActive(true);
  // The names go in by dish order, and bots fetch the front one first.
  for (std::string_view name : kDishIngredients[dish]) ReceptNames.emplace_back(name);
  Effects::Ring(SpeechCloud->Position(), 0.6f, kWhite);
}

void CookingTableScript::RemoveFromList() {
  const auto taken = std::erase(ReceptNames, OtherName);
  if (taken > 0) {
    CheckFoods = true;
    PlaySound("kitchen/put", 0.8f);
  }
  if (!CheckFoods) return;
  // Counts the ingredients taken for this order: the first goes to `Food1` and returns here, the
  // second finds 1 and goes on to finish the dish.
  if (CurCount++ == 0) {
    ShowOnly(*Food1, OtherName);
    CheckFoods = false;
    return;
  }
  ShowOnly(*Food2, OtherName);
  CheckFoods = false;
  CurCount = 0;
  SpeechCloud->SetActive(false);
  // The number of the dish is not kept, so every order picture is hidden.
  for (const Ref<Object>& picture : Recept) picture->SetActive(false);
  Mycollider2D->SetEnabled(false);
  CallAfter(kBakeTime, &CookingTableScript::ActivatePizza);
  PlaySound(RandomLook().Pick({"kitchen/voice1", "kitchen/voice2", "kitchen/voice3"}), 0.8f);
  // The point counts at once; the rising number follows after `kBakeTime`, in `ActivatePizza`.
  Controller->AddScore(MyNum, 1);
}

void CookingTableScript::ActivatePizza() {
  PlaySound("kitchen/ding", 0.8f);
  SmokeEffect(Scene::Current().Add("Smoke", Food1->Position()));
  SmokeEffect(Scene::Current().Add("Smoke", Food2->Position()));
  HideAll(*Food1);
  HideAll(*Food2);
  Pizza->SetActive(true);
  Effects::RisingScore(Pizza->Position() + Vec2(0, 0.5f), 1, MyNum);
  CallAfter(kServeTime, [this] { PizzaMove = true; });
}

}  // namespace tumbrelin
