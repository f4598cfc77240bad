/*
 * CheckRate raises a stored count up to kAsk, and RateScript opens its panel when it reads exactly
 * that value. The two share nothing but the prefs. FaceBookScript stands apart and shows one of
 * two social buttons by language.
 */
#include "menus/classic/rate/rate_script.h"

#include "core/save/game_data.h"
#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "engine/objects/object.h"
#include "foundation/tools/links.h"

namespace tumbrelin {
namespace {

constexpr int kAsk = 2, kNever = 3;
constexpr float kFirstWait = 2, kSecondWait = 0.2f;  // seconds

}  // namespace

void CheckRate::OnStart() { StartRoutine(Count()); }

Routine CheckRate::Count() {
  co_await Wait(kFirstWait);
  RateCount = Prefs::Get(Keys::kRateCount);
  co_await Wait(kSecondWait);
  // The count goes 0, 1, 2 and stays at 2. A stored kNever fails the test; without it, std::min
  // would pull 3 back to 2 and the panel would return.
  if (RateCount <= kAsk) Prefs::Set(Keys::kRateCount, std::min(RateCount + 1, kAsk));
}

void RateScript::OnStart() {
  RateCount = Prefs::Get(Keys::kRateCount);
  RandomCount = Prefs::Get(Keys::kRandomCount);
  if (RateCount != kAsk) return;
  // At 0 the first wording appears with the later button and 1 is stored, so the next asking takes
  // this branch with the other wording and the no button.
  if (RandomCount == 1) {
    for (const Ref<Object>& text : Text2) text->SetActive(true);
    NoButton->SetActive(true);
  } else if (RandomCount == 0) {
    for (const Ref<Object>& text : Text1) text->SetActive(true);
    Prefs::Set(Keys::kRandomCount, 1);
    LaterButton->SetActive(true);
  }
  MenuManager::PlaySound("scroll-open");
  RatePanel->SetActive(true);
}

void RateScript::Close(int rateCount, bool forward) {
  Prefs::Set(Keys::kRateCount, rateCount);
  MenuManager::PlaySound(forward ? "button-next" : "button-prev");
  RatePanel->SetActive(false);
  GameData::SaveData();
}

void RateScript::Later() {
  // Storing 1 leaves a single count by CheckRate before kAsk is reached again.
  Close(1, false);
  Prefs::Save();
}

void RateScript::RateNow() {
  Close(kNever, true);
  OpenLink(Link::Store);
}

void RateScript::NoThanks() { Close(kNever, false); }

void FaceBookScript::OnStart() {
  const bool russian = Prefs::Get(Keys::kLanguage) == "Russian";
  SocialButtons[russian ? 0 : 1]->SetActive(true);
}

void FaceBookScript::VKButton() {
  MenuManager::PlaySound("button-next");
  OpenLink(Link::VK);
}

void FaceBookScript::FAceBookButton() {
  MenuManager::PlaySound("button-next");
  OpenLink(Link::Facebook);
}

}  // namespace tumbrelin
