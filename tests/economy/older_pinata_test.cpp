/*
 * Checks the llama that the older daily reward releases on its last two steps. Claiming the step
 * decides the gifts and saves them at once with the new step; the flight, the taps and the gift
 * screens afterwards just show what was given. `LlamaDay` therefore claims in its constructor, and
 * the tests compare the disk with what the screens reveal later. When nothing is left to give,
 * coins take the place of items.
 */
#include "economy/rewards/older_pinata.h"

#include <gtest/gtest.h>

#include <set>

#include "core/session/keys.h"
#include "economy/customization/customize_data.h"
#include "economy/older_menu.h"
#include "economy/rewards/older_daily.h"
#include "support/by_hand.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

/// The menu on the day of the llama with `gifts` gifts, its reward claimed while all is owned but `unowned`.
struct LlamaDay : OlderMenu {
  // The order matters: the step and the owned items are set before the reward is built, and the
  // totals are read before `GetReward`, so that a test can measure what the claim itself changed.
  LlamaDay(int gifts, const std::set<std::string>& unowned) {
    Object& on = Open();
    // Step 3 releases the llama with one gift, step 4 the one with two.
    SetByHand(Keys::kRewardDay, gifts == 1 ? 3 : 4);
    OwnAllBut(unowned);
    reward = AddOlderDailyReward(on, {{-800, 250}, {200, 200}}, on);
    Start();
    coins = Prefs::Get(Keys::kCoins);
    earned = Prefs::Get(Keys::kEarnedCoins);
    saves = Saves();
    reward->GetReward();
    llama = (gifts == 1 ? reward->Llama1 : reward->Llama2)->Get<LlamaPositionScript>();
    box = llama->GiftController;
  }
  /// Waits for the llama to land and taps it.
  void Tap(int times) {
    // Waits at most 300 frames of 1/60 s, which is 5 seconds, so a llama that does not land fails
    // the check below and does not hang the test.
    for (int frame = 0; frame < 300 && !llama->BoxCollider->Interactable; ++frame) drive.Wait(1 / 60.f);
    // A failed `ASSERT` leaves just this helper; the calling test goes on.
    ASSERT_TRUE(llama->BoxCollider->Interactable);
    // The path starts with the llama's own name, so the same helper serves both llamas.
    for (int tap = 0; tap < times; ++tap) drive.Tap(std::string(llama->Self().Name()) + "/BoxCollider");
    drive.Wait(0.3f);
  }
  // Writes a value for every item in the catalogue, 0 for the listed ones and 1 for the rest. An
  // empty set means that all is owned.
  static void OwnAllBut(const std::set<std::string>& ids) {
    for (CustomizeType type : kCustomizeTypes) {
      for (const CustomInfo& info : CustomizeData::Instance().Infos(type))
        SetByHand(IntKey{info.id}, ids.contains(info.id) ? 0 : 1);
    }
  }
  /// The dearest item of a kind, which is never a free one.
  static std::string Dearest(CustomizeType type) {
    const std::vector<CustomInfo>& infos = CustomizeData::Instance().Infos(type);
    // Compares by cost and copies out the id. Of several items at the same top cost the first is
    // taken, so the answer is the same on each call.
    return std::ranges::max(infos, {}, &CustomInfo::cost).id;
  }
  Ref<MenuReward> reward;
  Ref<LlamaPositionScript> llama;
  Ref<GiftController> box;
  int coins = 0, earned = 0, saves = 0;
};

// One item from each of three kinds, so that a llama with two gifts has a real choice and one item
// is left over.
std::set<std::string> Three() {
  return {LlamaDay::Dearest(CustomizeType::Hat), LlamaDay::Dearest(CustomizeType::Car),
          LlamaDay::Dearest(CustomizeType::Color)};
}

TEST(LlamaPositionScript, GivesTwoDifferentItemsWithTheStepInOneSaveAndShowsThemWhenItBreaksOnTheThirdTap) {
  const std::set<std::string> three = [] {
    // The catalogue is read under a driver of its own, which ends with the lambda, before
    // `LlamaDay` makes another. The ids are needed first because they are constructor arguments.
    Driver catalogue;
    return Three();
  }();
  LlamaDay day(2, three);
  // A game that ends now, before the llama has even landed, has the gifts and the step on disk together.
  EXPECT_EQ(OlderMenu::Saves(), day.saves + 1) << "one write";
  std::set<std::string> owned;
  // Which two are picked is not fixed, so the test learns it from the disk and later expects the
  // screens to show the same two.
  for (const std::string& id : three) {
    if (OnDisk(id) == 1) owned.insert(id);
  }
  EXPECT_EQ(owned.size(), 2u);
  EXPECT_EQ(OnDisk(Keys::kRewardDay.name), 0);
  EXPECT_EQ(Prefs::Get(Keys::kCoins), day.coins);

  EXPECT_FALSE(day.llama->BoxCollider->Interactable) << "not while it flies in";
  day.Tap(2);
  EXPECT_TRUE(day.llama->LlamaGroup->IsActive());
  EXPECT_FALSE(day.box->GiftsLayer->IsActive());
  day.Tap(1);
  EXPECT_FALSE(day.llama->LlamaGroup->IsActive());
  std::set<std::string> shown;
  for (int gift = 0; gift < 2; ++gift) {
    ASSERT_TRUE(day.box->GiftsLayer->IsActive());
    shown.insert(day.box->Gift);
    day.box->GetGift();
    // The second call comes while the first gift is still being taken; it must not skip the gift
    // that follows.
    day.box->GetGift();
    day.drive.Wait(0.3f);
  }
  EXPECT_EQ(shown, owned);
  EXPECT_EQ(OlderMenu::Saves(), day.saves + 1) << "taking a gift that was given saves nothing more";
  EXPECT_FALSE(day.reward->LlamaCanvas->IsActive());
}

TEST(GiftController, GivesWhatIsUnownedWhenTheStepIsClaimed) {
  const std::string effect = [] {
    Driver catalogue;
    return LlamaDay::Dearest(CustomizeType::Effect);
  }();
  // With one item unowned the pick is certain, so the test can name it.
  LlamaDay day(1, {effect});
  EXPECT_EQ(OnDisk(effect), 1);
  EXPECT_EQ(OnDisk(Keys::kRewardDay.name), 4);
  day.Tap(3);
  ASSERT_TRUE(day.box->GiftsLayer->IsActive());
  EXPECT_EQ(day.box->Gift, effect);
}

TEST(GiftController, PaysCoinsWithTheStepWhenAllIsOwnedAndDoublesThemOnceWhenTheAdvertGrantsIt) {
  for (int gifts : {1, 2}) {
    LlamaDay day(gifts, {});
    const int prize = gifts == 1 ? 1500 : 3000;
    // The prize is on disk before the llama is tapped: 1500 for one gift, 3000 for two.
    EXPECT_EQ(OnDisk(Keys::kCoins.name), day.coins + prize) << gifts;
    EXPECT_EQ(OnDisk(Keys::kRewardDay.name), gifts == 1 ? 4 : 0) << gifts;
    EXPECT_EQ(Prefs::Get(Keys::kEarnedCoins), day.earned + prize) << gifts;
    day.Tap(3);
    ASSERT_TRUE(day.box->CoinsLayer->IsActive()) << gifts;
    EXPECT_EQ(Prefs::Get(Keys::kCoins), day.coins + prize) << gifts << ": shown, not paid again";
    day.drive.Wait(2.5f);
    EXPECT_EQ(day.box->CountUp.MyCoins, prize) << gifts;

    day.box->BonusButton();
    day.box->BonusButton();
    EXPECT_EQ(day.advert->shown, 1) << gifts;
    EXPECT_FALSE(day.reward->LlamaCanvas->IsActive()) << gifts;
    day.CloseAdvert();
    day.drive.Wait(0.1f);
    // The advert adds the prize once more, so a llama with two gifts ends at 3000 + 3000 = 6000,
    // in spite of the double tap.
    EXPECT_EQ(OnDisk(Keys::kCoins.name), day.coins + 2 * prize) << gifts;
  }
}

}  // namespace
}  // namespace tumbrelin
