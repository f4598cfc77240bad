/*
 * Launches the game through a Driver and checks what lies between the launch and the menu: the age
 * and consent question, the restored save, and a network, cloud or file that fails. Several tests
 * call PlayOnce first, which leaves an answered question and 40 coins in a temporary folder, and
 * then start another Driver on that folder to see the next launch. One Driver is gone before the
 * next one opens the same folder. Where services are replaced or switched off, this is done after
 * the Driver is made and before Boot.
 */
#include "core/save/game_data.h"
#include "core/save/save_system.h"
#include "core/session/wallet.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/social/fake_games_service.h"
#include "menus/consent/consent_popups.h"
#include "platform/services/local_ad_provider.h"
#include "support/by_hand.h"
#include "support/log_watch.h"
#include "support/pipe_in_place.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

/// The middle of the slider: about 50.
void GiveAge(Driver& drive) {
  // A failed ASSERT returns from this helper only, so the calling test still runs on to its own
  // checks.
  ASSERT_TRUE(drive.Until("PopupPolicy", 2));
  drive.Wait(0.5f);
  drive.Tap("AgeSlider");
  drive.Tap("OnConfirm");
}

// Gives the age and then refuses personalized ads, the answer that the first test finds stored as
// NonPersonalized.
void AnswerPolicy(Driver& drive) {
  GiveAge(drive);
  drive.Wait(0.5f);
  drive.Tap("OnReject");
}

/// A player who has answered the question and earned 40 coins.
void PlayOnce(const DriverOptions& options) {
  // Lives only as long as this function, so the caller is free to start its own Driver on the same
  // folders.
  Driver drive(options);
  drive.Boot();
  AnswerPolicy(drive);
  ASSERT_TRUE(drive.Until("MenuScene", 8));
  EarnByHand(40);
}

TEST(StartScene, AsksOnceAndGivesNoWayRoundTheQuestion) {
  // Each answer gets a folder of its own, so the second one is asked for as on a first launch.
  for (const auto& [button, consent] :
       {std::pair{"OnConfirm", ConsentType::Personalized}, {"OnReject", ConsentType::NonPersonalized}}) {
    TempFolder data;
    {
      Driver drive({.data = data.Path()});
      drive.Boot();
      ASSERT_TRUE(drive.Until("PopupPolicy", 2));
      drive.Wait(0.5f);
      // The slider has not been touched yet, so confirming must lead nowhere: none of the four
      // names below may appear.
      drive.Tap("OnConfirm");
      EXPECT_FALSE(drive.Until("PopupPersonalizedIntro|CloseButton|MenuScene|LoadingText", 8)) << "no age was given";

      drive.Tap("AgeSlider");
      // Fifteen taps of 0.06 s make 0.9 s of tapping on one spot. They may carry the player past
      // the age, but must not also answer the popup that follows it.
      for (int taps = 0; taps < 15; ++taps) {
        drive.Touch(0, {640, 590});  // An impatient finger on the tick.
        drive.Wait(0.03f);
        drive.Lift(0);
        drive.Wait(0.03f);
      }
      // With a limit of 0 the popup has to be there already. The next check shows that the taps
      // neither closed it nor led on to the menu.
      ASSERT_TRUE(drive.Until("PopupPersonalizedIntro", 0));
      EXPECT_FALSE(drive.Until("CloseButton|MenuScene|LoadingText", 8));
      drive.Tap(button);
      EXPECT_TRUE(drive.Until("MenuScene", 4));
      EXPECT_EQ(drive.Get("ColorBlue"), 2);
    }
    // The second launch on the same folder. Until returns the name it found, so getting the menu
    // here means that the question did not come first.
    Driver drive({.data = data.Path()});
    drive.Boot();
    EXPECT_EQ(drive.Until("PopupPolicy|MenuScene", 4), "MenuScene");
    EXPECT_EQ(MobileAdsManager::Instance()->ConsentStatus, consent);
    // A tap on the slider lands at its middle, about 50, and a year either way is allowed.
    EXPECT_NEAR(MobileAdsManager::Instance()->Age, 50, 1);
  }
}

TEST(StartScene, GoingStraightIntoAGameDoesNotAnswerForThePlayer) {
  TempFolder data;
  {
    // Loads a game scene without Boot, so the question is never shown. The launch below, on the
    // same folder, must still ask it.
    Driver drive({.data = data.Path()});
    drive.Load("Sumo");
    drive.Wait(1);
  }
  Driver drive({.data = data.Path()});
  drive.Boot();
  EXPECT_TRUE(drive.Until("PopupPolicy", 2));
}

TEST(StartScene, TheMenuOpensWithTheSaveRestoredFromFileOrCloud) {
  // Home is the folder played on, away is an empty one that shares only the cloud with it.
  TempFolder home, away, cloud;
  PlayOnce({.data = home.Path(), .cloud = cloud.Path()});
  std::filesystem::remove(home.Path() / "prefs.json");
  {
    // Started without the cloud folder, so the 40 coins can come only from the files left in home
    // after prefs.json is removed.
    Driver drive({.data = home.Path()});
    drive.Boot();
    ASSERT_TRUE(drive.Until("MenuScene", 4));
    EXPECT_EQ(Wallet::Coins(), 40);
  }
  // Nothing is stored in away, so the question is asked again and the coins can come only from the
  // cloud.
  Driver drive({.data = away.Path(), .cloud = cloud.Path()});
  drive.Boot();
  AnswerPolicy(drive);
  ASSERT_TRUE(drive.Until("MenuScene", 8));
  EXPECT_EQ(Wallet::Coins(), 40);
}

TEST(StartScene, WithNoNetworkTheMenuComesAsFast) {
  TempFolder data;
  PlayOnce({.data = data.Path()});
  // Launches from the same save and gives the frame count at the menu. Counting frames rather than
  // clock time keeps the speed of the machine out of the comparison.
  const auto framesToTheMenu = [&](bool online) {
    Driver drive({.data = data.Path(), .netTime = online});
    LocalAdProvider::Current().Online = online;
    drive.Boot();
    EXPECT_TRUE(drive.Until("MenuScene", 4));
    return Time::FrameCount();
  };
  EXPECT_LE(framesToTheMenu(false), framesToTheMenu(true));
  TakeError("No connection");
}

TEST(StartScene, ACloudThatHangsOrFailsHoldsUpNeitherTheMenuNorARoundsSave) {
  for (const bool hangs : {true, false}) {
    TempFolder data;
    PlayOnce({.data = data.Path()});
    Driver drive({.data = data.Path()});
    // The test keeps its own pointer, so that it can still look into the slots once the service
    // has been handed over.
    const auto cloud = std::make_shared<FakeGamesService>();
    cloud->HasAccount = true;
    (hangs ? cloud->ReadsHang : cloud->ReadsFail) = true;
    Services::Provide<GamesService>(cloud);
    drive.Boot();
    ASSERT_TRUE(drive.Until("MenuScene", 6));
    // A read that fails is an answer, and the data counts as initialized. One that hangs leaves it
    // uninitialized, though the menu is already open.
    EXPECT_EQ(GameData::Instance()->Initialized(), !hangs);
    // Taken before the save, so that exactly one more is expected in the local file, whatever the
    // cloud did.
    const int saves = GameData::Instance()->SaveNum();
    GameData::SaveData();
    drive.Wait(0.1f);
    EXPECT_EQ(SaveSystem::Load()->JsonSaveNum, saves + 1);
    EXPECT_TRUE(cloud->Slots.empty()) << "a slot that was not read must not be written";
  }
}

/// A cloud whose reads are answered when the test says so.
struct SlowCloud : FakeGamesService {
  // Keeps the pending answer that it returns, so the test can give the answer later through the
  // list.
  Pending<std::optional<std::string>> ReadSlot(const std::string&) override {
    return reads.emplace_back(Unanswered<std::optional<std::string>>());
  }
  // One entry for each call of ReadSlot, in the order of the calls.
  std::vector<Pending<std::optional<std::string>>> reads;
};

// A question raised late, as after a connection that came back, must not be swept away by the menu.
TEST(StartScene, AQuestionThatComesAsTheIntroEndsIsAnsweredBeforeTheMenu) {
  TempFolder data;
  PlayOnce({.data = data.Path()});
  Driver drive({.data = data.Path()});
  const auto cloud = std::make_shared<SlowCloud>();
  cloud->HasAccount = true;
  Services::Provide<GamesService>(cloud);
  drive.Boot();
  drive.Wait(3.8f);
  // Exactly one read must be waiting here, since the launch is let go below by answering that one.
  ASSERT_EQ(cloud->reads.size(), 1u);
  MobileAdsManager::Instance()->OnRequestConsent();
  ASSERT_TRUE(drive.Until("PopupPolicy", 1));
  // The cloud answers while the question is open. From here on, only the question holds the menu
  // back.
  cloud->reads[0]->Give("");
  EXPECT_FALSE(drive.Until("MenuScene", 4)) << "the menu would open paused, and the question would be gone";
  AnswerPolicy(drive);
  EXPECT_TRUE(drive.Until("MenuScene", 4));
  // The popup must not leave the game paused behind it.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(StartScene, OutsideTheEeaOnlyTheAgeIsAsked) {
  Driver drive;
  // Set before Boot, so that the whole launch runs outside the EEA. GiveAge stops after the age,
  // and the menu must come without the second popup.
  LocalAdProvider::Current().InEEA = false;
  drive.Boot();
  GiveAge(drive);
  EXPECT_EQ(drive.Until("PopupPersonalizedIntro|MenuScene", 4), "MenuScene");
}

TEST(ConsentPopups, ThoseOfTheSettingsCloseWithTheAnswerOrWithNone) {
  Driver drive;
  PopupManager& popups = AddCanvas(Scene::Current(), "Popups").Add<PopupManager>();
  RegisterSettingsConsentPopups(popups);
  // CloseButton expects no value at all, which is different from the false that OnNo gives.
  for (const auto& [id, button, expected] :
       {std::tuple<const char*, const char*, std::optional<bool>>{"menu-personalized-ads", "OnConfirm", true},
        {"menu-personalized-ads", "CloseButton", std::nullopt},
        {"menu-non-personalized-ads", "OnYes", true},
        {"menu-non-personalized-ads", "OnNo", false}}) {
    // Collects every call of the callback. ElementsAre then asks for exactly one, so a popup that
    // answered twice, or not at all, would fail.
    std::vector<std::optional<bool>> answers;
    popups.Show(id, {}, {popups, [&](bool, const ScreenData& data) { answers.push_back(data.Get<bool>()); }});
    drive.Wait(0.5f);
    drive.Tap(button);
    drive.Wait(0.5f);
    EXPECT_THAT(answers, testing::ElementsAre(expected)) << button;
  }
}

enum class Damage { Truncated, Empty, Huge, Random };

// Makes the damaged bytes from the sound ones. Truncated keeps the first half, rounded down, so
// 101 bytes become 50. Huge ignores the contents and goes 1000 bytes over the largest file
// allowed.
std::string Damaged(const std::string& sound, Damage damage) {
  if (damage == Damage::Truncated) return sound.substr(0, sound.size() / 2);
  if (damage == Damage::Huge) return std::string(Storage::kLargestFile + 1000, '[');
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  RandomStream random(7);
  // Empty ends up here too, with a length of 0, and the loop below has nothing to fill.
  std::string bytes(damage == Damage::Random ? sound.size() : 0, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.Int(0, 255));
  return bytes;
}

class DamagedFile : public testing::TestWithParam<Damage> {};

// Whichever one file is lost, the others still hold the coins.
TEST_P(DamagedFile, GivesALogLineAndARunningGame) {
  for (const std::string name : {"prefs.json", "SaveFiles/ads.json", "Saves/save.txt", "savedGame"}) {
    SCOPED_TRACE(name);
    TempFolder data, cloud;
    const DriverOptions options{.data = data.Path(), .cloud = cloud.Path()};
    PlayOnce(options);
    // PlayOnce has written all four files by now, and the one found in the cloud folder is the
    // slot. The others are in the data folder.
    const bool isSlot = cloud.Has(name);
    const TempFolder& folder = isSlot ? cloud : data;
    ASSERT_TRUE(folder.Has(name));
    const std::string damaged = Damaged(folder.Read(name), GetParam());
    folder.Write(name, damaged);

    const std::string subject = isSlot ? "cloud s" : name;  // "slot" or "save"
    // Counted before the launch, so that lines already in the log do not matter and exactly one
    // new line is asked for.
    const int linesBefore = CountLogLines(subject);
    Driver drive(options);
    drive.Boot();
    // Losing this file loses the answer, so the question comes up again and has to be answered
    // before the menu.
    if (name == "SaveFiles/ads.json") AnswerPolicy(drive);
    ASSERT_TRUE(drive.Until("MenuScene", 8));
    EXPECT_TRUE(GameData::Instance()->Initialized());
    EXPECT_EQ(Wallet::Coins(), 40);
    EXPECT_EQ(CountLogLines(subject), linesBefore + 1);
    // A local file must be kept beside its old place with the very bytes it had. The slot is left
    // out of this check.
    EXPECT_TRUE(isSlot || data.Read(name + ".bad") == damaged);
  }
}

INSTANTIATE_TEST_SUITE_P(StartScene, DamagedFile,
                         testing::Values(Damage::Truncated, Damage::Empty, Damage::Huge, Damage::Random));

TEST(StartScene, PipesInPlaceOfItsFilesAreSetAsideAndNeverWaitedOn) {
  TempFolder data, cloud;
  std::vector<std::unique_ptr<PipeInPlace>> pipes;
  const std::string kFiles[] = {"prefs.json", "SaveFiles/ads.json", "Saves/save.txt", "leaders.json"};
  // Opening a pipe for reading blocks until something opens it for writing, so a plain read of one
  // of these could stop the launch. The pipes are declared before the driver and so outlive it.
  for (const std::string& name : kFiles) pipes.push_back(std::make_unique<PipeInPlace>(data.Path() / name));
  pipes.push_back(std::make_unique<PipeInPlace>(cloud.Path() / "savedGame"));

  Driver drive({.data = data.Path(), .cloud = cloud.Path()});
  drive.Boot();
  AnswerPolicy(drive);
  ASSERT_TRUE(drive.Until("MenuScene", 8));
  drive.Wait(0.5f);
  // leaders.json is among the files checked below, so the leaders are opened before the log is
  // looked at.
  drive.Tap("OnLeaders");
  drive.Wait(0.5f);
  for (const std::string& name : kFiles) {
    EXPECT_EQ(CountLogLines(name + " is not a file"), 1) << name;
    // The set-aside entry is still a pipe, so it was moved as it stood and not read and copied.
    EXPECT_EQ(std::filesystem::status(data.Path() / (name + ".bad")).type(), std::filesystem::file_type::fifo);
  }
  // The cloud slot too, once, so that a fresh copy replaces it.
  EXPECT_EQ(CountLogLines("savedGame is not a file, and was set aside"), 1);
  EXPECT_EQ(std::filesystem::status(cloud.Path() / "savedGame.bad").type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(CountLogLines("Cannot read the cloud save"), 0);
}

}  // namespace
}  // namespace tumbrelin
