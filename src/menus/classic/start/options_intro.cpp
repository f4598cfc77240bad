/*
 * Applies the stored mute switch when created and the stored volumes on start. OffAllSound and
 * OnAllSound change field, mixer and prefs together, so the choice holds for the next run.
 */
#include "menus/classic/start/options_intro.h"

#include "core/session/keys.h"
#include "core/settings/volumes.h"
#include "engine/base/services.h"
#include "engine/objects/object.h"

namespace tumbrelin {
namespace {

struct NewestOptionsIntro {
  Ref<OptionsIntro> instance;
};

Ref<OptionsIntro>& Newest() { return Services::Get<NewestOptionsIntro>().instance; }

}  // namespace

OptionsIntro* OptionsIntro::Instance() { return Newest().Get(); }

void OptionsIntro::OnCreated() {
  Newest() = *this;
  Self().KeepAcrossScenes();
  AudioCheck = Prefs::Get(Keys::kAudioCheck);
  if (AudioCheck == 0) Mixer::SetListenerVolume(1);
  if (AudioCheck == 1) Mixer::SetListenerVolume(0);
}

void OptionsIntro::OnStart() { Volumes::ApplyStored(); }

void OptionsIntro::OnDestroyed() {
  // An older component can be destroyed after a newer one has registered; without the test it
  // would clear the newer one's entry.
  if (Newest().Get() == this) Newest() = {};
}

void OptionsIntro::OffAllSound() {
  AudioCheck = 1;
  Mixer::SetListenerVolume(0);
  Prefs::Set(Keys::kAudioCheck, 1);
}

void OptionsIntro::OnAllSound() {
  AudioCheck = 0;
  Mixer::SetListenerVolume(1);
  Prefs::Set(Keys::kAudioCheck, 0);
}

}  // namespace tumbrelin
