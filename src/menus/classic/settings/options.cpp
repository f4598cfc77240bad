/*
 * Fills the settings panel from the stored prefs and passes changes on. OnStart sets the sliders
 * and picks the advert buttons by time zone and stored answer, and OnFrame keeps the silence marks
 * in step with the sliders. The yes and no buttons of both advert panels end in AnswerRequest.
 */
#include "menus/classic/settings/options.h"

#include "core/save/game_data.h"
#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "core/settings/volumes.h"
#include "engine/objects/object.h"
#include "foundation/tools/links.h"
#include "menus/classic/start/advert_consent.h"

namespace tumbrelin {

void Options::OnStart() {
  SoundSlider->SetValue(Prefs::Get(Keys::kSoundV), false);
  MusicSlider->SetValue(Prefs::Get(Keys::kMusicV), false);
  if (AsksAboutAdverts()) {
    PolicyButton->SetActive(true);
    // The request buttons wait until the start scene's question has been answered. A stored 0 then
    // offers removal and 1 offers adding, never both.
    if (Prefs::Get(Keys::kCCPAid) == 1) {
      const int request = Prefs::Get(Keys::kAdsRequest);
      if (request == 0) AdsRemoveRequestButton->SetActive(true);
      if (request == 1) AdsAddRequestButton->SetActive(true);
    }
  } else {
    OtherButton->SetActive(true);
  }
}

void Options::OnFrame() {
  SoundNone->SetActive(SoundSlider->Value() <= kSilent);
  MusicNone->SetActive(MusicSlider->Value() <= kSilent);
}

void Options::SetSoundLevel(float SoundLvl) { Volumes::Set(MixerGroup::Sound, SoundLvl); }

void Options::SetMusicLevel(float MusicLvl) { Volumes::Set(MixerGroup::Music, MusicLvl); }

void Options::OpenOption() {
  OptionsPanel->SetActive(true);
  MenuManager::PlaySound("button-next");
}

void Options::CloseOptionsPanel() {
  OptionsPanel->SetActive(false);
  MenuManager::PlaySound("button-prev");
  GameData::SaveData();
}

void Options::OpenAddRequest() {
  AddPanel->SetActive(true);
  MenuManager::PlaySound("button-next");
}

void Options::OpenRemoveRequest() {
  RemovePanel->SetActive(true);
  MenuManager::PlaySound("button-next");
}

// `refused` is the state that results, not the button pressed: No on the remove panel and Yes on
// the add panel both pass false. `forward` affects the sound alone.
void Options::AnswerRequest(const Ref<Object>& panel, bool refused, bool forward) {
  // This has to be stored before TellAdvertManager runs, since that reads the answer back from the
  // prefs.
  Prefs::Set(Keys::kAdsRequest, refused ? 1 : 0);
  panel->SetActive(false);
  MenuManager::PlaySound(forward ? "button-next" : "button-prev");
  AdsRemoveRequestButton->SetActive(!refused);
  AdsAddRequestButton->SetActive(refused);
  // The stored answer alone would leave the adverts as they were.
  TellAdvertManager();
}

void Options::ConfidenceButton() {
  MenuManager::PlaySound("button-next");
  OpenLink(Link::PrivacyPolicy);
}

}  // namespace tumbrelin
