/*
 * Checks that coins and the keys that guard a reward reach the disk together. A `Payment` covers a
 * scope: what changes while one is open goes into a single save as the outermost closes, while the
 * same keys changed with none open log an error. The tests watch the save counter, and read the
 * record back from disk.
 */
#include "core/save/payment.h"

#include "core/save/game_data.h"
#include "core/save/save_system.h"
#include "core/session/keys.h"
#include "core/session/wallet.h"
#include "drive/driver.h"
#include "engine/objects/scenes.h"
#include "engine/prefs/storage.h"
#include "foundation/time/world_time_api.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

/// The game with its save loaded, in an empty scene.
struct Launch : Driver {
  Launch() {
    Scenes::Register({"Empty", [](Scene&) {}});
    Load("Empty");
  }
  static int Saves() { return GameData::Instance()->SaveNum(); }
  // Flushes first, as a write still pending would leave an older record in the file.
  static SaveObject OnDisk() {
    Storage::Flush();
    return SaveSystem::Load().value();
  }
};

// The record's two lists run in parallel, so a key's index finds its amount. A key that is not
// listed gives -1.
int Amount(const SaveObject& record, std::string_view key) {
  const auto found = std::ranges::find(record.JsonKeysList, key);
  return found == record.JsonKeysList.end() ? -1 : record.JsonAmountList[found - record.JsonKeysList.begin()];
}

TEST(Payment, WritesWhatItPaidAndWhatGuardsItInOneSaveAsTheOutermostCloses) {
  Launch game;
  const int saves = Launch::Saves();
  {
    const Payment payment;
    {
      const Payment inner;
      Wallet::Earn(250);
    }
    EXPECT_EQ(Launch::Saves(), saves) << "not before the outermost closes";
    // Set after the inner payment has closed, yet still inside the outer one, so it shares a save
    // with the 250 coins.
    Prefs::Set(Keys::kRewardDay, 2);
  }
  EXPECT_EQ(Launch::Saves(), saves + 1);
  const SaveObject record = Launch::OnDisk();
  EXPECT_EQ(Amount(record, "Coins"), 250);
  EXPECT_EQ(Amount(record, "RewardDay"), 2);
  {
    const Payment nothing;
    Wallet::Earn(0);
  }
  EXPECT_EQ(Launch::Saves(), saves + 1) << "a payment that changed nothing writes nothing";
}

TEST(Payment, AKeyThatPaysOrGuardsAPaymentChangedOutsideOneIsALoggedError) {
  Launch game;
  const IntKey paid[] = {Keys::kCoins,    Keys::kEarnedCoins, Keys::kCurLevel, Keys::kRewardDay,  Keys::kMyTrophy,
                         IntKey{"Hats3"}, Keys::Achive(5),    Keys::kIsWater,  Keys::kNoobAchieve};
  // The error is looked for after each key, so one logged only for the first offence would not
  // pass.
  for (const IntKey& key : paid) {
    Prefs::Set(key, 7);
    EXPECT_TRUE(TakeError('"' + key.name + "\" changed outside a payment")) << key.name;
  }
  for (const StringKey& key : {Keys::kLastRewardOpen, Keys::kNextSpin, WorldTimeAPI::kDaysLeft}) {
    Prefs::Set(key, "12");
    EXPECT_TRUE(TakeError('"' + key.name + "\" changed outside a payment")) << key.name;
  }
  // What a seat wears, or how loud the music is, pays for nothing.
  Prefs::Set(Keys::SeatColor(Seat::Blue), 5);
  Prefs::Set(Keys::kPlayerNumers, 3);
  EXPECT_FALSE(TakeError("outside a payment"));
}

}  // namespace
}  // namespace tumbrelin
