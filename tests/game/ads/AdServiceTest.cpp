/*
 * Starts the whole ad service in a headless game and checks what holds for it as a unit: one
 * persistent object carries it, a second bridge removes itself, and the keys and ad identifiers
 * stay out of the log. The log test writes ads.json before StartService, which reads from the same
 * scratch directory, and then goes through failed loads, served ads and a pause to draw log lines
 * from many paths.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/ads/AdService.h"
#include "game/ads/sdk/MediationSdk.h"
#include "tests/game/ads/AdTestWorld.h"

namespace armory {
namespace {

using AdServiceTest = test::AdTestWorld;

TEST_F(AdServiceTest, OnePersistentObjectCarriesTheService) {
    engine::SceneObject& service = AdService::Start();
    EXPECT_EQ(service.GetScene(), &m_Engine.Scenes().PersistentScene());
    EXPECT_NE(service.GetComponent<SDKMgr>(), nullptr);
    EXPECT_EQ(service.GetComponent<AdBridge>(), AdBridge::Instance());
    EXPECT_EQ(service.GetComponent<SDKMgr>(), SDKMgr::Instacne());
}

TEST_F(AdServiceTest, ASecondBridgeTakesItselfAway) {
    StartService();
    AdBridge* running = AdBridge::Instance();
    engine::SceneObject::Create("Extra").AddComponent<AdBridge>();
    // Two frames give the second bridge time to remove its whole object, not just the component.
    // Instance must go on returning the first one.
    Frames(2);
    EXPECT_EQ(engine::SceneObject::FindByName("Extra"), nullptr);
    EXPECT_EQ(AdBridge::Instance(), running);
}

TEST_F(AdServiceTest, NoKeyOrIdentifierEverReachesTheLog) {
    // Some values from the file, one of them malformed; loads fail first, then ads are served.
    const std::string fileKey(86, 'Z');
    const std::string badDevKey = "not-a-developer-key";
    std::ofstream(m_Scratch / "ads.json")
        << R"({"mediationSdkKey": ")" << fileKey
        << R"(", "mediationNativeID": "f00dfeedf00dfeed", "attributionDevKey": ")" << badDevKey
        << R"(", "fillRate": 0})";
    StartService();
    // The first stretch runs with fill rate 0 from the file, so loads fail and log their errors.
    // The second leaves time for later loads to succeed.
    RunFor(70.0);
    AdSettings::Main().SetFillRate(1.0);
    RunFor(70.0);
    const auto watch = [this] {
        SDKMgr::ShowRewardedVideo("reward_energy", [](bool) {});
        // A request may put no ad on screen, so the overlay is checked before it is closed. The
        // pause after it gives follow-up work time to write its log lines.
        if (Overlay()) Overlay()->Close();
        RunFor(8.0);
        SDKMgr::ShowInterstitial("interstitial_gameover", [](bool) {});
        if (Overlay()) Overlay()->Close();
        RunFor(8.0);
    };
    watch();
    watch();
    AdBridge::Instance()->ShowMRecAds();
    RunFor(2.0);
    AdBridge::Instance()->HideMRecAds();
    m_Engine.NotifyPause(true);
    m_Engine.NotifyPause(false);
    if (Overlay()) Overlay()->Close();
    RunFor(5.0);
    // Shows that the run really loaded a rewarded ad and reported an interstitial. Without this, a
    // nearly silent log would pass the search below and prove nothing.
    ASSERT_TRUE(engine::Log::Contains("Rewarded ad loaded with response : "));
    ASSERT_TRUE(engine::Log::Contains("attribution event ShowInterstitial"));

    const AdSettings& s = AdSettings::Main();
    // badDevKey is listed by hand because a malformed value is not taken over, so
    // AttributionDevKey() still returns the built-in one.
    const std::vector<std::string> secrets = {s.MediationSdkKey(),
                                              s.MediationRewardID(),
                                              s.MediationInterstitalID(),
                                              s.MediationBannerID(),
                                              s.MediationNativeID(),
                                              s.MediationOpenID(),
                                              s.InterstitialID(),
                                              s.RewardedID(),
                                              s.AttributionDevKey(),
                                              s.SecondAttributionApiKey(),
                                              badDevKey};
    // Makes sure the file was read, so that the key searched for is the one it supplied.
    ASSERT_EQ(s.MediationSdkKey(), fileKey);
    const std::vector<std::string> lines = LogLines();
    ASSERT_GT(lines.size(), 20u);
    for (const std::string& line : lines)
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
}  // namespace armory
