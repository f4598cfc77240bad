#include "engine/prefs/prefs.h"

#include <climits>

#include <gtest/gtest.h>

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
    runtime.RunFor(1);
    Storage::Flush();
    EXPECT_TRUE(folder.Has("prefs.json"));
    Prefs::Set(kName, "Zoë \"{0}\"");
  }
  Runtime runtime({.dataFolder = folder.Path()});
  EXPECT_EQ(Prefs::Add(kCount, 5), INT_MAX);
  EXPECT_EQ(Prefs::Get(kLevel), 2.f);
  EXPECT_EQ(Prefs::Get(IntKey{"Level"}, 7), 7);
  EXPECT_EQ(Prefs::Get(kName), "Zoë \"{0}\"");
}

TEST(Prefs, ADamagedFileIsSetAside) {
  for (const std::string& contents :
       {std::string(), std::string("{\"Count\": 3, \"Na"), std::string("{\"Count\": [1]}"), std::string("\xff\x01junk"),
        std::string(Storage::kLargestFile + 9, '[')}) {
    const TempFolder folder;
    folder.Write("prefs.json", contents);
    Runtime runtime({.dataFolder = folder.Path()});
    EXPECT_FALSE(Prefs::Has(kCount));
    EXPECT_TRUE(folder.Read("prefs.json.bad") == contents);
    EXPECT_FALSE(folder.Has("prefs.json"));
  }
}

TEST(Storage, WhatCannotBeReadAsAFileIsSetAsideWithoutWaitingOnIt) {
  const TempFolder folder;
  const PipeInPlace pipe(folder.Path() / "pipe");
  std::filesystem::create_directories(folder.Path() / "folder/inside");
  folder.Write("long", std::string(101, 'x'));
  folder.Write("short", std::string(100, 'x'));
  Runtime runtime({.dataFolder = folder.Path()});
  for (const auto& [name, reason] :
       {std::pair{"pipe", "is not a file"}, {"folder", "is not a file"}, {"long", "is too large"}}) {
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
  folder.Write("file", "");
  Runtime runtime({.dataFolder = folder.Path() / "file/below"});
  Storage::Write("a", "1");
  Storage::Write("b", "2");
  Storage::Flush();
  EXPECT_EQ(Storage::Read("a"), "1");
  EXPECT_EQ(CountLogLines("Cannot write"), 1);
}

}  // namespace
}  // namespace tumbrelin
