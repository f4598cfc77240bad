/*
 * Shows a rewarded advert over a running round and closes it in three ways under each of two
 * network names. Each time the reward must be granted exactly once, before the closing is
 * reported, and the game below must not notice the input.
 */
#include "core/startup/house_ad_card.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/input/input_feed.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/ads/mobile_ads_settings.h"

namespace tumbrelin {
namespace {

TEST(HouseAdCard, ClosesByTouchByEscapeAndByItselfAndPaysOnceEachTime) {
  for (const char* network : {"AdMob", "EngineAds"}) {
    Driver drive;
    MobileAdsSettings::Instance().networkIds[AdFormat::Reward] = network;
    drive.Set("PlayerNumers", 2);
    drive.Load("Sumo");
    drive.Wait(0.2f);
    // The second tap must neither pay again nor reach the button under the card. The last way
    // reloads the scene and touches nothing; with the half seconds waited before and after, the
    // card's time runs out.
    const std::function<void()> waysToClose[] = {
        [&] { drive.Tap("CloseAd"), drive.Tap("CloseAd"); },
        [] { InputFeed::KeyDown(KeyCode::Escape), InputFeed::KeyUp(KeyCode::Escape); },
        [&] { Scenes::Reload(), drive.Wait(HouseAdCard::kSeconds - 0.5f); },
    };
    for (const auto& close : waysToClose) {
      // Lives outside the scene, so the callbacks still have their owner after the reload.
      const Referable owner;
      std::string heard;
      ASSERT_TRUE(MobileAdsManager::Instance()->ShowRewardAd({owner, [&] { heard += "closed"; }},
                                                             {owner, [&] { heard += "granted, "; }}));
      drive.Wait(0.5f);
      EXPECT_TRUE(MobileAdsManager::IsAdvertOnScreen());
      close();
      drive.Wait(0.5f);
      EXPECT_EQ(heard, "granted, closed") << network << ", way " << &close - waysToClose;
      EXPECT_FALSE(Scene::Current().Find("HouseAd"));
      EXPECT_EQ(Time::Scale(), 1) << "the pause button under the card was pressed";
    }
  }
}

}  // namespace
}  // namespace tumbrelin
