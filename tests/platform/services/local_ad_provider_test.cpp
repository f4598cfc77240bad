/*
 * Starts the service objects with the local ad provider and checks that, once age and consent are
 * given, ads load without one web request, inside the EEA and outside it.
 */
#include "platform/services/local_ad_provider.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/net/fake_web_client.h"
#include "foundation/service_objects.h"

namespace tumbrelin {
namespace {

TEST(LocalAdProvider, ServesTheShippedSettingsWithoutTheWeb) {
  for (const bool inEEA : {true, false}) {
    Runtime runtime;
    Services::Provide<AdProvider>(std::make_shared<LocalAdProvider>());
    // Set before the service objects exist, so they meet the right answer from their first frame.
    if (!inEEA) LocalAdProvider::Current().InEEA = false;
    AddServiceObjects(Scene::Current());
    runtime.RunFor(0.1f);
    MobileAdsManager& ads = *MobileAdsManager::Instance();
    EXPECT_EQ(ads.UserConsentRequired(), inEEA);

    ads.SetAgeWithConsent(30, ConsentType::NonPersonalized);
    runtime.RunFor(0.1f);
    EXPECT_EQ(ads.RewardAdState(), AdState::Loaded);
    EXPECT_EQ(ads.InterstitialAdState(), AdState::Loaded);
    EXPECT_TRUE(Services::Get<FakeWebClient>().Requests.empty());
  }
}

}  // namespace
}  // namespace tumbrelin
