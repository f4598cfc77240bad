#pragma once

#include <array>
#include <string>

#include "core/localization/language_data.h"
#include "engine/objects/component.h"

namespace tumbrelin {

/// On the older start screen: of several loading texts, each in one language, shows the one of the game's language.
class GameLanguage : public Component {
 public:
  /// By the language of `langArray` at the same place, all hidden.
  std::vector<Ref<Object>> LoadingText;
  std::vector<std::string> langArray{LanguagesArray.begin(), LanguagesArray.end()};

 private:
  void OnStart() override;
};

}  // namespace tumbrelin
