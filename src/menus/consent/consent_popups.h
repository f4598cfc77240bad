#pragma once

#include "foundation/ui/screens/popup_manager.h"

namespace tumbrelin {

/// A yes-or-no question about personalised adverts. It closes with one bool, or with nothing when it is cancelled.
class ConsentPopup : public Popup {
 protected:
  struct Question {
    std::string term;
    bool closable = true;
    /// The names of its two buttons.
    std::string yes = "OnConfirm", no = "OnReject";
  };

  void Build(const Question& question);

 private:
  void Answer(bool yes);
};

/// "personalized", in the start scene: may adverts be personalised? It cannot be cancelled.
class PopupPersonalizedIntro : public ConsentPopup {
  void Initialize() override;
};

/// "menu-personalized-ads", from the settings: switch to personalised adverts?
class PopupPersonalizedAds : public ConsentPopup {
  void Initialize() override;
};

/// "menu-non-personalized-ads", from the settings: switch away from them?
class PopupNonPersonalizedAds : public ConsentPopup {
  void Initialize() override;
};

/// Registers the two questions of the settings.
void RegisterSettingsConsentPopups(PopupHost& popups);

}  // namespace tumbrelin
