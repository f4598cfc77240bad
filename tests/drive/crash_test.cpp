#include <csignal>
#include <thread>

#include "core/save/save_system.h"
#include "engine/base/random.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kReply = "\"value\":";

/// Short rounds, in which four players blunder off the ring. Each is saved twice, and then the
/// script asks how many have been played.
std::string EndlessRounds() {
  std::string script = "set PlayerNumers 4\n";
  for (int round = 0; round < 500; ++round) {
    script += "load Sumo\nwait 2\nmonkey seats\nuntil GameEndButtons 600\nget GamesPlayed\n";
  }
  return script;
}

int RoundsIn(const SaveObject& record) {
  return record.JsonAmountList.at(std::ranges::find(record.JsonKeysList, "GamesPlayed") - record.JsonKeysList.begin());
}

TEST(Crash, AKillAtAnyMomentLeavesASoundSaveWithEveryFinishedRound) {
  TempFolder data, cloud;
  RandomStream random(testing::UnitTest::GetInstance()->random_seed());
  for (int kill = 0, rounds = 0; kill < 12; ++kill) {
    Process game({BuildFolder() / "tumbrelin-drive", "--data", data.Path(), "--cloud", cloud.Path(), "--seed",
                  std::to_string(kill)},
                 EndlessRounds());
    // That it counts on from there shows that it loaded what the last kill left.
    ASSERT_TRUE(game.Prints(kReply)) << game.Output();
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 60'000)));
    ASSERT_EQ(game.Kill(), -SIGKILL);

    const std::string& output = game.Output();
    EXPECT_EQ(std::stoi(output.substr(output.find(kReply) + kReply.size())), rounds + 1);
    EXPECT_EQ(output.find("damaged"), output.npos) << output;
    const std::optional<SaveObject> record = SaveObject::Parse(data.Read(std::string(SaveSystem::kFile)));
    ASSERT_TRUE(record);
    rounds = RoundsIn(*record);
    EXPECT_GE(rounds, std::stoi(output.substr(output.rfind(kReply) + kReply.size())));
    // The upload may have been ahead of the file.
    if (cloud.Has("savedGame")) {
      const std::optional<SaveObject> uploaded = SaveObject::Parse(cloud.Read("savedGame"));
      ASSERT_TRUE(uploaded);
      rounds = std::max(rounds, RoundsIn(*uploaded));
    }
  }
}

}  // namespace
}  // namespace tumbrelin
