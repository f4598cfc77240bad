#include "platform/services/cloud_folder.h"

#include <gtest/gtest.h>

#include "engine/prefs/storage.h"
#include "platform/services/loopback.h"
#include "support/garbage.h"
#include "support/pipe_in_place.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

TEST(CloudFolder, RequestsTakeEffectInOrderAndReachASecondMachine) {
  const TempFolder folder;
  CloudFolder here(folder.Path() / "new"), there(folder.Path() / "new");
  EXPECT_TRUE(Await(here.SignIn()).user);
  EXPECT_EQ(Await(here.ReadSlot("slot")), "");

  const std::string bytes = Garbage(100);
  here.CommitSlot("slot", Garbage(2 << 20), "slow");
  here.CommitSlot("slot", bytes, "quick");
  EXPECT_EQ(Await(here.ReadSlot("slot")), bytes);
  EXPECT_EQ(Await(there.ReadSlot("slot")), bytes);

  EXPECT_TRUE(Await(there.DeleteSlot("slot")));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "new"));
}

TEST(CloudFolder, WhatCannotBeReadIsNotTakenForAnEmptySlot) {
  const TempFolder folder;
  folder.Write("huge", std::string(Storage::kLargestFile + 1, 'x'));
  folder.Write("folder/file", "");
  const PipeInPlace pipe(folder.Path() / "pipe");
  CloudFolder cloud(folder.Path());
  EXPECT_EQ(Await(cloud.ReadSlot("huge")), std::nullopt);
  EXPECT_EQ(Await(cloud.ReadSlot("pipe")), std::nullopt);
  EXPECT_EQ(Await(cloud.ReadSlot("folder")), std::nullopt);
  EXPECT_FALSE(Await(cloud.CommitSlot("folder", "text", "")));

  CloudFolder unmounted(folder.Path() / "gone"), blocked(folder.Path() / "huge");
  EXPECT_EQ(Await(unmounted.ReadSlot("slot")), std::nullopt);
  EXPECT_FALSE(Await(unmounted.CommitSlot("slot", "text", "")));
  EXPECT_FALSE(Await(blocked.SignIn()).user);
}

}  // namespace
}  // namespace tumbrelin
