#include "economy/rewards/older_pinata.h"

#include <gtest/gtest.h>

#include <set>

#include "core/session/keys.h"
#include "economy/customization/customize_data.h"
#include "economy/older_menu.h"
#include "economy/rewards/older_daily.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

/// The menu on the day of the llama with `gifts` gifts, its reward claimed.
struct LlamaDay : OlderMenu {
  explicit LlamaDay(int gifts) {
    Object& on = Open();
    Prefs::Set(Keys::kRewardDay, gifts == 1 ? 3 : 4);
    reward = AddOlderDailyReward(on, {{-800, 250}, {200, 200}}, on);
    Start();
    reward->GetReward();
    llama = (gifts == 1 ? reward->Llama1 : reward->Llama2)->Get<LlamaPositionScript>();
    box = llama->GiftController;
  }
  /// Waits for the llama to land and taps it.
  void Tap(int times) {
    for (int frame = 0; frame < 300 && !llama->BoxCollider->Interactable; ++frame) drive.Wait(1 / 60.f);
    ASSERT_TRUE(llama->BoxCollider->Interactable);
    for (int tap = 0; tap < times; ++tap) drive.Tap(std::string(llama->Self().Name()) + "/BoxCollider");
    drive.Wait(0.3f);
  }
  static void OwnAllBut(const std::set<std::string>& ids) {
    for (CustomizeType type : kCustomizeTypes) {
      for (const CustomInfo& info : CustomizeData::Instance().Infos(type))
        Prefs::Set(IntKey{info.id}, ids.contains(info.id) ? 0 : 1);
    }
  }
  /// The dearest item of a kind, which is never a free one.
  static std::string Dearest(CustomizeType type) {
    const std::vector<CustomInfo>& infos = CustomizeData::Instance().Infos(type);
    return std::ranges::max(infos, {}, &CustomInfo::cost).id;
  }
  Ref<MenuReward> reward;
  Ref<LlamaPositionScript> llama;
  Ref<GiftController> box;
};

TEST(LlamaPositionScript, FliesInBreaksOnTheThirdTapAndGivesTwoDifferentItemsEachSavedOnce) {
  LlamaDay day(2);
  const std::set<std::string> three = {LlamaDay::Dearest(CustomizeType::Hat), LlamaDay::Dearest(CustomizeType::Car),
                                       LlamaDay::Dearest(CustomizeType::Color)};
  LlamaDay::OwnAllBut(three);
  EXPECT_FALSE(day.llama->BoxCollider->Interactable) << "not while it flies in";
  day.Tap(2);
  EXPECT_TRUE(day.llama->LlamaGroup->IsActive());
  EXPECT_FALSE(day.box->GiftsLayer->IsActive());
  day.Tap(1);
  EXPECT_FALSE(day.llama->LlamaGroup->IsActive());
  ASSERT_TRUE(day.box->GiftsLayer->IsActive());

  std::set<std::string> given;
  for (int gift = 0; gift < 2; ++gift) {
    ASSERT_TRUE(day.box->GiftsLayer->IsActive());
    const std::string id = day.box->Gift;
    EXPECT_TRUE(three.contains(id)) << id;
    EXPECT_EQ(Prefs::Get(IntKey{id}), 0);
    const int saves = OlderMenu::Saves();
    day.box->GetGift();
    day.box->GetGift();
    EXPECT_EQ(Prefs::Get(IntKey{id}), 1);
    EXPECT_EQ(OlderMenu::Saves(), saves + 1) << "each gift is saved as it is taken, once";
    given.insert(id);
    day.drive.Wait(0.3f);
  }
  EXPECT_EQ(given.size(), 2u);
  EXPECT_FALSE(day.reward->LlamaCanvas->IsActive());
}

TEST(GiftController, DrawsFromWhatIsUnownedWhenTheLlamaBreaks) {
  LlamaDay day(1);
  // Bought in the shop after the menu opened.
  const std::string effect = LlamaDay::Dearest(CustomizeType::Effect);
  LlamaDay::OwnAllBut({effect});
  day.Tap(3);
  ASSERT_TRUE(day.box->GiftsLayer->IsActive());
  EXPECT_EQ(day.box->Gift, effect);
}

TEST(GiftController, PaysCoinsAtOnceWhenAllIsOwnedAndDoublesThemOnceForAGrantedAdvert) {
  for (int gifts : {1, 2}) {
    LlamaDay day(gifts);
    LlamaDay::OwnAllBut({});
    const int coins = Prefs::Get(Keys::kCoins), earned = Prefs::Get(Keys::kEarnedCoins), saves = OlderMenu::Saves();
    day.Tap(3);
    const int prize = gifts == 1 ? 1500 : 3000;
    ASSERT_TRUE(day.box->CoinsLayer->IsActive()) << gifts;
    EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + prize) << gifts;
    EXPECT_EQ(Prefs::Get(Keys::kEarnedCoins), earned + prize) << gifts;
    EXPECT_GT(OlderMenu::Saves(), saves) << gifts;
    day.drive.Wait(2.5f);
    EXPECT_EQ(day.box->CountUp.MyCoins, prize) << gifts;

    day.box->BonusButton();
    day.box->BonusButton();
    EXPECT_EQ(day.advert->shown, 1) << gifts;
    EXPECT_FALSE(day.reward->LlamaCanvas->IsActive()) << gifts;
    day.CloseAdvert();
    Prefs::Set(Keys::Reward("X2CoinsLlama"), 1);
    day.drive.Wait(0.1f);
    EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 2 * prize) << gifts;
  }
}

}  // namespace
}  // namespace tumbrelin
