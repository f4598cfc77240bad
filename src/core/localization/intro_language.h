#pragma once

#include "core/localization/in_text_language.h"

namespace tumbrelin {

/// On the start screen: shows the object that belongs to the game's language, and counts the dots of a waiting text.
class IntroLanguage : public Component {
 public:
  /// By language id, all hidden.
  std::array<Ref<Object>, LanguagesArray.size()> Languages;
  /// Its text has {0} for the dots.
  Ref<InTextLanguageBase> Points;
  float StepSecond = 0.25f;

 private:
  void OnCreated() override;
  void StepDots();

  int dots_ = 0;
};

}  // namespace tumbrelin
