/*
 * Checks saves kept as files in a folder, with Await blocking until each request is answered. An
 * empty string means that nothing is saved, while no value at all means that the slot could not be
 * read. The log is counted to see that a bad slot is reported a single time.
 */
#include "platform/services/cloud_folder.h"

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

#include "engine/prefs/storage.h"
#include "platform/services/loopback.h"
#include "support/garbage.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

TEST(CloudFolder, RequestsTakeEffectInOrderAndReachASecondMachine) {
  const TempFolder folder;
  CloudFolder here(folder.Path() / "new"), there(folder.Path() / "new");
  EXPECT_TRUE(Await(here.SignIn()).user);
  EXPECT_EQ(Await(here.ReadSlot("slot")), "");

  const std::string bytes = Garbage(100);
  // The first commit is far larger than the second. Were they to run side by side, the small one
  // could finish first and then be overwritten.
  here.CommitSlot("slot", Garbage(2 << 20), "slow");
  here.CommitSlot("slot", bytes, "quick");
  EXPECT_EQ(Await(here.ReadSlot("slot")), bytes);
  EXPECT_EQ(Await(there.ReadSlot("slot")), bytes);

  EXPECT_TRUE(Await(there.DeleteSlot("slot")));
  // Nothing may stay behind, neither the slot nor any file used while writing it.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "new"));
}

TEST(CloudFolder, WhatStandsInTheSlotThatIsNoSaveIsSetAsideOnceAndAFreshCopyWritten) {
  namespace fs = std::filesystem;
  const TempFolder folder;
  // Each kind of thing at the slot, made at `path`.
  const std::pair<const char*, std::function<void(const fs::path&)>> kinds[] = {
      {"folder", [&](const fs::path&) { folder.Write("savedGame/file", ""); }},
      {"pipe", [](const fs::path& path) { EXPECT_EQ(mkfifo(path.c_str(), 0644), 0); }},
      {"link to a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
      {"link loop", [](const fs::path& path) { fs::create_symlink(path, path); }},
      // A file that even the superuser cannot read, whom no permission stops: the reading process's own memory, whose
      // first page is never mapped.
      {"unreadable file", [](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); }},
      {"5 MB file", [&](const fs::path&) { folder.Write("savedGame", std::string(5 << 20, 'x')); }},
      {"2 GB file",
       [&](const fs::path& path) {
         folder.Write("savedGame", "");
         fs::resize_file(path, std::uintmax_t{2} << 30);
       }},
  };
  for (const auto& [kind, make] : kinds) {
    const fs::path slot = folder.Path() / "savedGame";
    // Clears what the last kind left at the slot. A link is removed itself, not what it points to.
    fs::remove_all(slot);
    make(slot);
    CloudFolder cloud(folder.Path());
    // The log keeps the lines of earlier kinds, so only the difference counts.
    const int before = CountLogLines("set aside");
    EXPECT_EQ(Await(cloud.ReadSlot("savedGame")), "") << kind;
    EXPECT_EQ(CountLogLines("set aside"), before + 1) << kind;
    // Looks at the entry itself: following the link loop would fail, although the link is there.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / "savedGame.bad"))) << kind;
    EXPECT_TRUE(Await(cloud.CommitSlot("savedGame", "fresh", ""))) << kind;
    EXPECT_EQ(Await(cloud.ReadSlot("savedGame")), "fresh") << kind;
    EXPECT_EQ(CountLogLines("set aside"), before + 1) << kind << ": once";
    fs::remove_all(folder.Path() / "savedGame.bad");
  }

  // The first folder does not exist. The second path is an ordinary file, the "fresh" save of the
  // last kind, so no folder can be opened or made there.
  CloudFolder unmounted(folder.Path() / "gone"), blocked(folder.Path() / "savedGame");
  EXPECT_EQ(Await(unmounted.ReadSlot("slot")), std::nullopt);
  EXPECT_FALSE(Await(unmounted.CommitSlot("slot", "text", "")));
  EXPECT_FALSE(Await(blocked.SignIn()).user);
}

}  // namespace
}  // namespace tumbrelin
