#pragma once

#include <string_view>

#include "foundation/ui/effects/simple_animation.h"
#include "foundation/ui/screens/screen_data.h"
#include "foundation/ui/singleton.h"

namespace tumbrelin {

/// The start scene's controller. It waits until consent is settled, asking through the popup "policy" if need be, then
/// plays the intro, and opens the menu once the save is back.
class IntroManager : public Singleton<IntroManager> {
 public:
  float StartDelay = 2.5f;  // seconds that the intro lasts at least
  Ref<SimpleAnimation> Animation;
  Ref<Object> LoadingText;

  /// "intro", "button-next" or "button-prev". Any other name plays nothing.
  static void PlaySound(std::string_view clip, float volume = 0.85f);

 private:
  void OnCreated() override;
  void OnStart() override;

  Routine Loader();
  void Ask(bool consent);
  void OnPolicyClosed(bool cancelled, const ScreenData& answer);
  void SetWaitPolicy(bool wait);

  bool wait_policy_ = true;
};

}  // namespace tumbrelin
