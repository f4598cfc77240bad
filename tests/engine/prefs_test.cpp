/*
 * Checks that preferences and stored files survive restarts, damage, unusable folders and writes
 * that were cut off. Most tests give a Runtime a temporary data folder, prepare files there
 * beforehand or restart on the same folder, and then look at what lies on disk. Storage::Flush
 * comes before such a look wherever a write may still be pending.
 */
#include "engine/prefs/prefs.h"

#include <unistd.h>

#include <climits>

#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/storage.h"
#include "engine/runtime.h"
#include "support/log_watch.h"
#include "support/pipe_in_place.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

const IntKey kCount{"Count"};
const FloatKey kLevel{"Level"};
const StringKey kName{"Name"};

TEST(Prefs, ValuesKeepTheirTypesAcrossRunsAndAreWrittenSoonAfterAChange) {
  const TempFolder folder;
  {
    Runtime runtime({.dataFolder = folder.Path()});
    Prefs::Set(kCount, INT_MAX - 1);
    Prefs::Set(kLevel, 2);
    // Running on for a second lets the change be written without a shutdown. The name is set after
    // the flush, so its survival depends on the end of the runtime saving it.
    runtime.RunFor(1);
    Storage::Flush();
    EXPECT_TRUE(folder.Has("prefs.json"));
    Prefs::Set(kName, "Zoë \"{0}\"");
  }
  Runtime runtime({.dataFolder = folder.Path()});
  // Adding 5 to INT_MAX - 1 stops at INT_MAX and does not wrap around.
  EXPECT_EQ(Prefs::Add(kCount, 5), INT_MAX);
  EXPECT_EQ(Prefs::Get(kLevel), 2.f);
  // The stored value is a float, so an integer key of the same name does not see it and gets its
  // fallback.
  EXPECT_EQ(Prefs::Get(IntKey{"Level"}, 7), 7);
  EXPECT_EQ(Prefs::Get(kName), "Zoë \"{0}\"");
}

TEST(Prefs, ADamagedFileIsSetAside) {
  // In turn: an empty file, one cut off in the middle, a value of the wrong type, bytes that are
  // no text, and one over the size limit.
  for (const std::string& contents :
       {std::string(), std::string("{\"Count\": 3, \"Na"), std::string("{\"Count\": [1]}"), std::string("\xff\x01junk"),
        std::string(Storage::kLargestFile + 9, '[')}) {
    const TempFolder folder;
    folder.Write("prefs.json", contents);
    Runtime runtime({.dataFolder = folder.Path()});
    // Even the cut-off file, whose count could still be made out, yields nothing: a damaged file
    // is set aside whole.
    EXPECT_FALSE(Prefs::Has(kCount));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole oversized contents.
    EXPECT_TRUE(folder.Read("prefs.json.bad") == contents);
    EXPECT_FALSE(folder.Has("prefs.json"));
  }
}

TEST(Storage, WhatCannotBeReadAsAFileIsSetAsideWithoutWaitingOnIt) {
  const TempFolder folder;
  // Opening a pipe that nobody writes to can block for good, so a plain read could hang the test
  // here.
  const PipeInPlace pipe(folder.Path() / "pipe");
  std::filesystem::create_directories(folder.Path() / "folder/inside");
  folder.Write("long", std::string(101, 'x'));
  folder.Write("short", std::string(100, 'x'));
  Runtime runtime({.dataFolder = folder.Path()});
  for (const auto& [name, reason] :
       {std::pair{"pipe", "is not a file"}, {"folder", "is not a file"}, {"long", "is too large"}}) {
    // The limit is inclusive: 101 bytes are refused and 100 are read. A missing file also gives
    // nothing, but without a word in the log.
    EXPECT_EQ(Storage::Read(name, 100), std::nullopt) << name;
    EXPECT_TRUE(folder.Has(name + std::string(".bad"))) << name;
    EXPECT_EQ(CountLogLines(fmt::format("{} {}", name, reason)), 1) << name;
  }
  EXPECT_EQ(Storage::Read("short", 100), std::string(100, 'x'));
  EXPECT_EQ(Storage::Read("none", 100), std::nullopt);
  EXPECT_EQ(CountLogLines("none"), 0);
}

TEST(Storage, AnUnwritableFolderIsReportedOnceAndItsFilesLastForTheRun) {
  const TempFolder folder;
  // A plain file stands where a parent folder is needed, so the data folder cannot be made
  // whatever rights the user has.
  folder.Write("file", "");
  Runtime runtime({.dataFolder = folder.Path() / "file/below"});
  Storage::Write("a", "1");
  Storage::Write("b", "2");
  Storage::Flush();
  EXPECT_EQ(Storage::Read("a"), "1");
  EXPECT_EQ(CountLogLines("Cannot write"), 1);
}

TEST(Storage, WhatWritesCutOffByACrashLeftOfAFileIsRemovedBeforeItsFirstWriteAndNothingElse) {
  // A number that no running process can have marks its writer as gone.
  constexpr int kGone = 4'194'305;  // above the largest process number
  const std::string ours = std::to_string(getpid());
  // By name: whether it goes.
  const std::pair<std::string, bool> files[] = {{fmt::format("prefs.json.{}.tmp", kGone), true},
                                                {fmt::format("Saves/save.txt.{}-0a1b2c3d.tmp", kGone), true},
                                                {fmt::format("Saves/save.txt.{}.tmp", kGone), true},
                                                {"Saves/save.txt." + ours + "-ffffffff.tmp", true},
                                                {"leaders.json.1.tmp", false},
                                                {"ads.json.1.tmp", true},
                                                {"notes.tmp", false},
                                                {"prefs.json", false},
                                                // Another program's, or not in our form.
                                                {fmt::format("backup.{}.tmp", kGone), false},
                                                {fmt::format("other/notes.txt.{}.tmp", kGone), false},
                                                {fmt::format("prefs.json.{}-zz.tmp", kGone), false},
                                                {fmt::format("a/b/c.{}.tmp", kGone), false}};
  const TempFolder folder;
  for (const auto& [name, goes] : files) folder.Write(name, "{}");
  // Process 1 always runs, but no write takes an hour.
  std::filesystem::last_write_time(folder.Path() / "ads.json.1.tmp",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  {
    Runtime runtime({.dataFolder = folder.Path()});
    EXPECT_FALSE(Storage::Exists("x"));
    // Our present form goes at once; the earlier one, which another program might use, only as its file is written.
    for (const auto& [name, goes] : files) {
      // Files that are due to go and have a dash in their name must have vanished by now; all
      // others are still there. The one ending in -zz has a dash too, but is not due to go.
      EXPECT_EQ(folder.Has(name), !goes || name.find('-') == std::string::npos) << name << ": before any write";
    }
    // Each write clears the leftovers of its own file. No write is made for the backup, the notes
    // or the nested file, and theirs stay.
    for (const char* name : {"prefs.json", "Saves/save.txt", "ads.json", "leaders.json"}) Storage::Write(name, "{}");
    Storage::Flush();
    for (const auto& [name, goes] : files) EXPECT_EQ(folder.Has(name), !goes) << name;
  }

  // In a folder that holds other files too, only those of the given name go.
  const TempFolder shared;
  const std::string slot = fmt::format("savedGame.{}.tmp", kGone), photo = fmt::format("photo.{}.tmp", kGone);
  for (const std::string& name : {slot, photo, std::string("savedGame.1.tmp")}) shared.Write(name, "");
  // The prefix spares the photo, and the running process 1 spares its own recent file.
  RemoveLeftoverTemporaries(shared.Path(), "savedGame.");
  EXPECT_FALSE(shared.Has(slot));
  EXPECT_TRUE(shared.Has(photo));
  EXPECT_TRUE(shared.Has("savedGame.1.tmp"));
}

TEST(Storage, AWriteNeitherFollowsNorReusesALinkPlantedAtATemporaryName) {
  const TempFolder folder, outside;
  outside.Write("victim", "keep");
  const std::filesystem::path saves = folder.Path() / "Saves";
  std::filesystem::create_directories(saves);
  // Links at every name a write of this process could once have foreseen, and at the file itself.
  const std::string pid = std::to_string(getpid());
  // Had the write gone through one of these links, the victim's text outside the folder would
  // change.
  for (const std::string& name : {"save.txt." + pid + ".tmp", std::string("save.txt.tmp"), std::string("save.txt")}) {
    std::filesystem::create_symlink(outside.Path() / "victim", saves / name);
  }
  ASSERT_TRUE(WriteFileSafely(saves / "save.txt", "mine"));
  EXPECT_EQ(outside.Read("victim"), "keep");
  // The finished file has taken the place of the link itself, so what the link pointed to is
  // untouched.
  EXPECT_FALSE(std::filesystem::is_symlink(saves / "save.txt"));
  EXPECT_EQ(folder.Read("Saves/save.txt"), "mine");

  // A temporary name is new each time: two writes in a row leave nothing behind and use no name twice.
  ASSERT_TRUE(WriteFileSafely(saves / "save.txt", "again"));
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(saves)) names.insert(entry.path().filename().string());
  // Both planted temporary links are still there, neither used nor removed, and the two writes
  // have left no temporary file of their own.
  EXPECT_EQ(names, (std::set<std::string>{"save.txt", "save.txt." + pid + ".tmp", "save.txt.tmp"}));
}

}  // namespace
}  // namespace tumbrelin
