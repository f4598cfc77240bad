/*
 * Runs the game on temporary data and cloud folders and checks what it loads from them, writes to
 * them and carries between them. Each record holds a counter, and a cloud record replaces the
 * local one only if its counter is higher. Tests write records as text, launch a driver on the
 * folders, earn coins and save, then read the files or launch again. Where quitting must have
 * finished its writes, the driver's scope ends first.
 */
#include <climits>

#include "core/localization/in_text_language.h"
#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/save/save_system.h"
#include "core/session/palette.h"
#include "core/session/wallet.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/prefs/storage.h"
#include "engine/runtime.h"
#include "support/by_hand.h"
#include "support/find_named.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

const std::string kFile(SaveSystem::kFile);
const std::string kSlot = "savedGame";

std::string Record(int coins, int saveNum) {
  return SaveObject{.JsonKeysList = {"Coins"}, .JsonAmountList = {coins}, .JsonSaveNum = saveNum}.ToText();
}

// Gives -1 for text that is not a sound record, so that it matches none of the counters expected
// here.
int SaveNumIn(const TempFolder& folder, const std::string& name) {
  return SaveObject::Parse(folder.Read(name)).value_or(SaveObject{.JsonSaveNum = -1}).JsonSaveNum;
}

/// The game with its save loaded, in an empty scene.
struct Launch : Driver {
  explicit Launch(DriverOptions options) : Driver(std::move(options)) {
    Scenes::Register({"Empty", [](Scene&) {}});
    Load("Empty");
  }
};

TEST(SaveObject, HasItsFixedTextAndRefusesAnyOther) {
  const SaveObject record{{"Coins", "Hats3"}, {INT_MAX, -1}, {"NameColorRed"}, {"Zoë \"Z\""}, 12.5f, 7};
  // Compared as exact text, so the order of the fields and the lack of spaces are part of the
  // format, as is the escaping of quotes in a name.
  const std::string text =
      R"({"JsonKeysList":["Coins","Hats3"],"JsonAmountList":[2147483647,-1],"JsonNamesKeysList":["NameColorRed"],)"
      R"("JsonNamesAmountList":["Zoë \"Z\""],"JsonMyPoints":12.5,"JsonSaveNum":7})";
  EXPECT_EQ(record.ToText(), text);
  EXPECT_EQ(SaveObject::Parse(text), record);

  // Each pair spoils the first match in the text: lists of unequal length, a wrong type, a number
  // out of range (2147483648 is one past `INT_MAX`, and 1e300 does not fit a float), a missing
  // field, a null. A single bad field refuses the whole record.
  for (const auto& [sound, spoilt] : {std::pair<std::string, std::string>{",-1]", "]"},
                                      {R"(["NameColorRed"])", "[]"},
                                      {R"("Hats3")", "3"},
                                      {"2147483647", "2147483648"},
                                      {"-1", "1.5"},
                                      {"12.5", "1e300"},
                                      {R"(,"JsonSaveNum":7)", ""},
                                      {":7", ":null"}}) {
    EXPECT_FALSE(SaveObject::Parse(std::string(text).replace(text.find(sound), sound.size(), spoilt))) << spoilt;
  }
}

TEST(Save, HandEditedCoinsAndLevelsAreReadIntoTheirRangesAndARoundThenPaysFromThere) {
  // Coins are raised to at least 0 and levels held within 0 to 50, so 99999 reads as 50 and -3 as
  // 0.
  const std::pair<const char*, int> edits[][2] = {
      {{"Coins", INT_MIN}, {"CurLevel", 99999}},
      {{"Coins", -5}, {"CurLevel", -3}},
      {{"Coins", INT_MAX}, {"CurLevel", 50}},
  };
  for (const auto& [coins, level] : edits) {
    TempFolder data;
    data.Write(kFile, SaveObject{.JsonKeysList = {coins.first, level.first, "EarnedCoins"},
                                 .JsonAmountList = {coins.second, level.second, INT_MIN},
                                 .JsonMyPoints = 1e20f,
                                 .JsonSaveNum = 4}
                          .ToText());
    Launch game({.data = data.Path()});
    EXPECT_EQ(Wallet::Coins(), std::max(coins.second, 0)) << coins.second;
    EXPECT_EQ(Prefs::Get(Keys::kCurLevel), std::clamp(level.second, 0, 50)) << level.second;
    EXPECT_EQ(Prefs::Get(Keys::kEarnedCoins), 0);
    EXPECT_EQ(Prefs::Get(Keys::kCurPoints), Keys::kMostPoints);
    {
      const Payment round;
      Wallet::Earn(32);
    }
    // `INT_MIN` and -5 both read as 0 and so end at 32. `INT_MAX` stays where it is, as the sum
    // stops at the largest value and does not wrap round.
    EXPECT_EQ(Wallet::Coins(), coins.second == INT_MAX ? INT_MAX : std::max(coins.second, 0) + 32) << coins.second;
  }
}

TEST(Save, TheFirstLaunchDressesAndNamesTheSeatsAndWritesNothing) {
  TempFolder data;
  {
    Launch drive({.data = data.Path(), .systemLanguage = "Japanese"});
    EXPECT_EQ(drive.Get("ColorYellow"), 4);
    EXPECT_EQ(drive.Get("TankBlue"), 1);
    EXPECT_EQ(drive.Get<std::string>("NameColorGreen"), "プレイヤー3");
    // Long enough for a save to be written, had the defaults counted as a change.
    drive.Wait(5);
  }
  EXPECT_FALSE(data.Has(kFile));
}

TEST(Save, AFolderThatCannotBeWrittenIsToldOnScreenOnceInThePlayersLanguage) {
  // `/dev/null` is not a directory, so no folder can be made beneath it, whatever rights the user
  // has.
  Launch drive({.data = "/dev/null/data", .systemLanguage = "Russian"});
  drive.Set("Coins", 5);
  drive.Wait(2);
  Storage::Flush();
  ASSERT_TRUE(drive.Until("cannot-save", 0.1f));
  const Object* label = FindNamed(*Scene::Current().Find("cannot-save"), "Label");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->Require<InTextLanguageBase>().GetText().Value(), "Прогресс пропадёт при выходе");
  drive.Wait(7);
  EXPECT_FALSE(drive.Until("cannot-save", 0)) << "it goes by itself";

  // A second failed write, even after a new scene has loaded, must not bring the notice back.
  drive.Set("Coins", 6);
  drive.Load("Empty");
  drive.Wait(2);
  Storage::Flush();
  EXPECT_FALSE(drive.Until("cannot-save", 1));
}

TEST(Save, ARestoreSetsWhatTheRecordListsAndRepairsMissingColours) {
  TempFolder data;
  // The record lists only `Coins`, which go from 1 to 40, while `Hats3` keeps its 1. The points
  // are a field of every record and not a listed key, so they go from 5 to 0.
  data.Write("prefs.json", R"({"Coins": 1, "Hats3": 1, "CurPoints": 5.0})");
  data.Write(kFile, Record(40, 3));
  {
    Launch drive({.data = data.Path()});
    EXPECT_EQ(drive.Get("Coins"), 40);
    EXPECT_EQ(drive.Get("Hats3"), 1);
    EXPECT_EQ(drive.Get<float>("CurPoints"), 0);
    EXPECT_EQ(drive.Get("ColorGreen"), 3);
    drive.Wait(59.9f);
    GameData::Save();
  }
  Launch drive({.data = data.Path()});
  EXPECT_EQ(GameData::Instance()->SaveNum(), 4);
  // Played time is kept in whole seconds, and 59.9 is cut down, not rounded up.
  EXPECT_EQ(GameData::Instance()->TimePlaying().count(), 59);
  EXPECT_EQ(DisplayNameOf(Seat::Blue), "Player 2") << "a name that was never given is saved as empty";
}

TEST(Save, NothingIsWrittenBeforeTheFileHasBeenRead) {
  TempFolder data;
  data.Write(kFile, Record(40, 3));
  {
    Driver drive({.data = data.Path()});
    // After one second of the start the save has not been read yet. If a call below wrote now, a
    // nearly empty record would take the place of the 40 coins.
    drive.Boot();
    drive.Wait(1);
    EarnByHand(1);
    GameData::SaveData();
    GameData::Save();
    Runtime::Current().SetApplicationPaused(true);
  }
  EXPECT_EQ(data.Read(kFile), Record(40, 3));
}

TEST(Save, PausingAndQuittingSaveOnlyWhatHasChanged) {
  TempFolder data, cloud;
  data.Write(kFile, Record(40, 3));
  {
    Launch drive({.data = data.Path(), .cloud = cloud.Path()});
    // Only the pass that earns 2 coins raises the counter, from 3 to 4. The volume changes too,
    // but is not part of the save.
    for (int earned : {0, 2, 0}) {
      EarnByHand(earned);
      drive.Set("SoundV", 0.1f * earned);
      drive.Wait(2);
      Runtime::Current().SetApplicationPaused(true);
    }
    EXPECT_EQ(GameData::Instance()->SaveNum(), 4);
    // Left for quitting to save: the counter goes to 5, and 40 + 2 + 8 makes the 50 found by the
    // next launch.
    EarnByHand(8);
  }
  EXPECT_EQ(SaveNumIn(cloud, kSlot), 5);
  EXPECT_EQ(Launch({.data = data.Path()}).Get("Coins"), 50);
}

TEST(Save, TwoMachinesSharingACloudFolderEndWithTheHigherCounter) {
  TempFolder home, away, cloud;
  // One session on one machine, which quits as `drive` goes out of scope. With 0 `saves` it shows
  // what the launch alone picked up; an empty `cloudFolder` plays without a cloud.
  const auto play = [](const TempFolder& data, const std::filesystem::path& cloudFolder, int saves, int coins) {
    Launch drive({.data = data.Path(), .cloud = cloudFolder});
    for (int i = 0; i < saves; ++i) {
      EarnByHand(coins);
      GameData::Save();
    }
    return Wallet::Coins();
  };
  EXPECT_EQ(play(home, cloud.Path(), 2, 10), 20);
  EXPECT_EQ(play(away, cloud.Path(), 0, 0), 20);
  // Away goes on from counter 2 to 5 without the cloud, while home goes from 2 to 3 with it.
  EXPECT_EQ(play(away, {}, 3, 100), 320) << "what came from the cloud is still there without it";
  EXPECT_EQ(play(home, cloud.Path(), 1, 1), 21);

  // Away's 5 beats the cloud's 3, so it keeps its 320 coins and uploads them. Home then finds 5
  // against its own 3 and gives up its 21.
  EXPECT_EQ(play(away, cloud.Path(), 0, 0), 320);
  EXPECT_EQ(play(home, cloud.Path(), 0, 0), 320);
  EXPECT_EQ(SaveNumIn(home, kFile), 5);
  EXPECT_EQ(SaveNumIn(away, kFile), 5);
  EXPECT_EQ(SaveNumIn(cloud, kSlot), 5);
}

TEST(Save, ARecordNeverReplacesANewerOrEqualOne) {
  TempFolder data, cloud;
  data.Write(kFile, Record(40, 3));
  // The counters are equal, so the local 40 coins stay.
  cloud.Write(kSlot, Record(99, 3));
  {
    Launch drive({.data = data.Path(), .cloud = cloud.Path()});
    EXPECT_EQ(Wallet::Coins(), 40);
    // A newer record arrives in the cloud while the game runs. The game's own counter only gets as
    // far as 5, which is equal and not higher, so the upload must leave the 99 coins there.
    cloud.Write(kSlot, Record(99, 5));
    GameData::Save();
    EarnByHand(1);
    GameData::SaveData();
    drive.Wait(1);
  }
  EXPECT_EQ(cloud.Read(kSlot), Record(99, 5));
  EXPECT_EQ(SaveNumIn(data, kFile), 5);
  // Launched without the cloud, so the 41 coins can only come from the local file.
  EXPECT_EQ(Launch({.data = data.Path()}).Get("Coins"), 41);
}

// Text that is not a sound record gives -1, while a sound record that does not list `Coins` makes
// `at` throw.
int CoinsIn(const std::string& text) {
  const std::optional<SaveObject> record = SaveObject::Parse(text);
  return record ? record->JsonAmountList.at(std::ranges::find(record->JsonKeysList, "Coins") -
                                            record->JsonKeysList.begin())
                : -1;
}

TEST(Save, NeitherADamagedCloudCopyNorASaturatedCounterStopsTheUploads) {
  // The first copy is cut off after 30 characters and does not parse, so the local 40 stay. The
  // second is sound, and its counter beats 3, so its 99 are taken.
  const std::pair<std::string, int> clouds[] = {{Record(99, 1).substr(0, 30), 40}, {Record(99, INT_MAX), 99}};
  for (const auto& [text, coinsAtLaunch] : clouds) {
    TempFolder data, cloud;
    data.Write(kFile, Record(40, 3));
    cloud.Write(kSlot, text);
    Launch drive({.data = data.Path(), .cloud = cloud.Path()});
    EXPECT_EQ(Wallet::Coins(), coinsAtLaunch);
    // From `INT_MAX` the counter cannot rise, so a new record can never have a higher one than the
    // cloud's. Both saves must be uploaded all the same.
    for (int save = 1; save <= 2; ++save) {
      EarnByHand(1);
      GameData::Save();
      drive.Wait(0.1f);
      EXPECT_EQ(CoinsIn(cloud.Read(kSlot)), coinsAtLaunch + save) << text;
    }
  }
}

}  // namespace
}  // namespace tumbrelin
