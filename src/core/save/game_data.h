#pragma once

#include <chrono>

#include "core/save/save_object.h"
#include "foundation/ui/singleton.h"

namespace tumbrelin {

/// Keeps a copy of the player's progress in the save file and in the cloud slot, and at launch restores the newer of
/// the two. It also counts the time played. Between saves the preference store is the live state.
class GameData : public SingletonPersistent<GameData> {
 public:
  /// Saves, if both copies have been read. For the menus.
  static void Save();
  /// Saves, if the file has been read. For the end of a round, which must not wait for a slow cloud.
  static void SaveData();

  bool IsFileRead() const { return file_read_; }
  /// The cloud has answered too, or the player is not signed in.
  bool Initialized() const { return initialized_; }
  int SaveNum() const { return saved_.JsonSaveNum; }
  /// In all runs together, without pauses.
  std::chrono::seconds TimePlaying() const { return std::chrono::seconds(static_cast<std::int64_t>(elapsed_time_)); }

  /// Reads both copies now, without the waits of the start scene.
  void LoadAtOnce();
  /// Forgets what it has read, and reads both copies as at launch.
  void StartOver();

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  Routine Load();
  void LoadFile();
  void LoadCloud();
  void Restore(const SaveObject& record);
  void CarryOnFrom(int saveNum);
  void SaveIfChanged();
  void Write();
  void Upload();
  /// Uploads the last record written, if it is newer than the cloud copy's text.
  void UploadOver(const std::string& cloudText, bool justSaved);

  /// The saved keys as they were at the last save or restore.
  SaveObject saved_;
  double elapsed_time_ = 0;  // seconds
  bool file_read_ = false;
  bool initialized_ = false;
};

}  // namespace tumbrelin
