/*
 * Runs the case as a chain of delayed calls, each scheduling the next.
 */
#include "menus/classic/pickers/case_script.h"

#include "core/session/keys.h"
#include "core/session/match.h"
#include "engine/objects/scenes.h"
#include "menus/classic/pickers/random_level.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kOpenSound = "ui/pop";

}  // namespace

void CaseScript::OnEnabled() {
  // Drops calls left from an earlier opening, which would otherwise run a second chain alongside
  // this one.
  CancelCalls();
  Source->Loop = true;
  Source->Play();
  // With the default times the knocks come at 2.5, 3 and 3.5 seconds and the first game loads at
  // 4.
  CallAfter(SpinTime, &CaseScript::Sound1);
}

void CaseScript::OnDisabled() {
  CancelCalls();
  Source->Stop();
}

void CaseScript::Sound1() {
  Source->Stop();
  PlaySound(kOpenSound);
  CallAfter(KnockStep, &CaseScript::Sound2);
}

void CaseScript::Sound2() {
  PlaySound(kOpenSound);
  CallAfter(KnockStep, &CaseScript::Sound3);
}

void CaseScript::Sound3() {
  PlaySound(kOpenSound);
  CallAfter(KnockStep, &CaseScript::OpenLevel);
}

void CaseScript::OpenLevel() {
  Prefs::Set(Keys::kIsCups, static_cast<int>(MatchMode::Tournament));
  Level1name = Level1->LevelName;
  Level2name = Level2->LevelName;
  Level3name = Level3->LevelName;
  // Stored before the load; the first game needs no key because it is loaded here.
  Prefs::Set(Keys::LevelName(2), Level2name);
  Prefs::Set(Keys::LevelName(3), Level3name);
  Scenes::Load(Level1name);
}

}  // namespace tumbrelin
