/*
 * Activates the first loading text whose place in langArray holds the stored language; without a
 * match none is activated.
 */
#include "menus/classic/start/game_language.h"

#include "core/session/keys.h"
#include "engine/objects/object.h"

namespace tumbrelin {

void GameLanguage::OnStart() {
  const std::string language = Prefs::Get(Keys::kLanguage);
  // The shorter list bounds the search.
  const std::size_t count = std::min(LoadingText.size(), langArray.size());
  for (std::size_t index = 0; index < count; ++index) {
    if (language == langArray[index]) {
      LoadingText[index]->SetActive(true);
      return;
    }
  }
}

}  // namespace tumbrelin
