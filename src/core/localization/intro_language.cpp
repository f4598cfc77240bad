/*
 * Shows the current language's object at creation, then refills the waiting text on a timer.
 */
#include "core/localization/intro_language.h"

#include "engine/objects/object.h"

namespace tumbrelin {

void IntroLanguage::OnCreated() {
  if (const int id = InTextLanguageBase::LanguageGlobalId(); id >= 0) Languages[id]->SetActive(true);
  Points->SetArguments({"."});
  CallEvery(StepSecond, StepSecond, &IntroLanguage::StepDots);
}

void IntroLanguage::StepDots() {
  constexpr int kMostDots = 3;
  // Runs 1, 2, 3, and then 3 % 3 + 1 = 1.
  dots_ = dots_ % kMostDots + 1;
  Points->SetArguments({std::string(dots_, '.')});
}

}  // namespace tumbrelin
