#include "core/save/game_data.h"

#include <climits>

#include "core/save/payment.h"
#include "core/save/save_system.h"
#include "core/save/saved_keys.h"
#include "core/save/seat_defaults.h"
#include "core/session/keys.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "foundation/social/mobile_social_platform.h"

namespace tumbrelin {
namespace {

// Seconds of game time, in which the sign-in can finish.
constexpr float kFileDelay = 3.2f;
constexpr float kCloudDelay = 0.5f;

const char* Word(bool ok) { return ok ? "True" : "False"; }

}  // namespace

void GameData::OnCreated() {
  SingletonPersistent::OnCreated();
  if (Instance() != this) return;
  Payment::GuardPaidKeys();
  MobileSocialPlatform::Activate();
  MobileSocialPlatform::Authenticate({*this, [](bool ok) { Log::Info("Authenticate is {}.", Word(ok)); }});
}

void GameData::OnStart() {
  if (Instance() == this && !file_read_) StartRoutine(Load());
}

Routine GameData::Load() {
  co_await Wait(kFileDelay);
  LoadFile();
  co_await Wait(kCloudDelay);
  LoadCloud();
}

void GameData::LoadAtOnce() {
  StopRoutines();
  if (!file_read_) LoadFile();
  MobileSocialPlatform::FinishRequests();
  LoadCloud();
  MobileSocialPlatform::FinishRequests();
}

void GameData::StartOver() {
  StopRoutines();
  file_read_ = initialized_ = false;
  StartRoutine(Load());
}

void GameData::LoadFile() {
  file_read_ = true;
  if (const std::optional<SaveObject> record = SaveSystem::Load()) return Restore(*record);
  if (!Prefs::Has(Keys::SeatColor(Seat::Red))) {
    SetDefaultLooks();
    SetDefaultNames();
  }
  CarryOnFrom(0);
}

void GameData::LoadCloud() {
  if (!MobileSocialPlatform::CloudSaveAvailable()) {
    initialized_ = true;
    return;
  }
  const auto onRead = [this](bool ok, const std::string& text) {
    initialized_ = true;
    if (!ok) return;
    if (text.empty()) Log::Info("The cloud slot is empty");
    const std::optional<SaveObject> record = SaveObject::Parse(text);
    // Whichever copy is behind catches up now. Otherwise a launch without the cloud would bring the older file back,
    // and a save that missed its upload would never reach the player's other machines.
    // Two counters at their largest value no longer tell which is newer; the cloud holds the last upload of all.
    const bool saturated = SaveNum() == INT_MAX && record && record->JsonSaveNum == INT_MAX;
    if (record && (record->JsonSaveNum > SaveNum() || (saturated && *record != saved_))) {
      Restore(*record);
      SaveSystem::Save(*record);
    } else {
      UploadOver(text, false);
    }
  };
  MobileSocialPlatform::LoadGame({*this, onRead});
}

void GameData::Restore(const SaveObject& record) {
  const KeysRestored restoring;
  record.ToPrefs();
  if (!Prefs::IsSet(Keys::SeatColor(Seat::Red))) SetDefaultLooks();
  CarryOnFrom(record.JsonSaveNum);
}

void GameData::CarryOnFrom(int saveNum) {
  SavedKeys::Instance().ReadIntoRange();
  saved_ = SaveObject::FromPrefs(saveNum);
  elapsed_time_ = std::max(0, Prefs::Get(Keys::kTimeInGame));
}

void GameData::OnFrame() {
  if (file_read_) elapsed_time_ += Time::Delta();
}

void GameData::Save() {
  if (Instance() && Instance()->initialized_) Instance()->Write();
}

void GameData::SaveData() {
  if (Instance() && Instance()->file_read_) Instance()->Write();
}

void GameData::OnApplicationPause(bool paused) {
  if (paused) SaveIfChanged();
}

void GameData::OnApplicationQuit() {
  SaveIfChanged();
  MobileSocialPlatform::FinishRequests();
}

// Time played is no reason to save: merely opening the game must not make a stale machine's record the newest.
void GameData::SaveIfChanged() {
  if (file_read_ && SaveObject::FromPrefs(SaveNum()) != saved_) Write();
}

void GameData::Write() {
  Prefs::Set(Keys::kTimeInGame, static_cast<int>(std::min<double>(elapsed_time_, INT_MAX)));
  saved_ = SaveObject::FromPrefs(std::min(SaveNum(), INT_MAX - 1) + 1);
  SaveSystem::Save(saved_);
  Upload();
}

void GameData::Upload() {
  if (!MobileSocialPlatform::CloudSaveAvailable()) return;
  const auto onRead = [this](bool ok, const std::string& text) {
    if (ok) UploadOver(text, true);
  };
  MobileSocialPlatform::LoadGame({*this, onRead});
}

void GameData::UploadOver(const std::string& cloudText, bool justSaved) {
  std::optional<SaveObject> cloud = cloudText.empty() ? SaveObject() : SaveObject::Parse(cloudText);
  // What cannot be read holds nothing to keep, or it would stop every upload from now on.
  if (!cloud) {
    Log::Warning("The cloud save is damaged, and the next save replaces it");
    cloud.emplace();
  }
  // Once the counter has reached its largest value, it can no longer tell which is newer: the latest save is.
  const bool newer = cloud->JsonSaveNum < SaveNum() || (justSaved && SaveNum() == INT_MAX);
  if (!newer) return;
  MobileSocialPlatform::SaveGame(saved_.ToText(), {*this, [](bool ok) { Log::Info("SaveGame is {}.", Word(ok)); }});
}

}  // namespace tumbrelin
