/*
 * Drives the ad network SDK directly through initialising, loading, showing and closing, in a
 * headless game stepped frame by frame. Initialising and loading answer through callbacks in a
 * later frame, so the helpers first check that nothing has come back yet and then step the engine
 * until it has. A test calls Initialise before Load, and Watch before Show, so that m_Events holds
 * the callbacks in the order they came.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ads/sdk/AdNetworkSdk.h"
#include "tests/game/ads/AdTestWorld.h"

namespace armory {
namespace {

class AdNetworkSdkTest : public test::AdTestWorld {
protected:
    static AdNetworkSdk& Sdk() { return AdNetworkSdk::Instance(); }
    void Initialise() {
        bool done = false;
        Sdk().Initialize([&] { done = true; });
        EXPECT_FALSE(done);
        ASSERT_TRUE(RunUntil([&] { return done; }, 1.0));
    }
    // Loads one ad of format; the error text lands in m_LoadError.
    std::shared_ptr<AdNetworkAd> Load(AdNetworkAd::Format format) {
        std::shared_ptr<AdNetworkAd> result;
        bool answered = false;
        // The callback writes to locals by reference, so it has to run before Load returns. Two
        // seconds leave ample room over the default load time of half a second.
        const auto done = [&](std::shared_ptr<AdNetworkAd> ad, const std::string& error) {
            result = std::move(ad);
            m_LoadError = error;
            answered = true;
        };
        if (format == AdNetworkAd::Format::Rewarded)
            Sdk().LoadRewardedAd("unit", done);
        else
            Sdk().LoadInterstitialAd("unit", done);
        EXPECT_FALSE(answered);
        // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(RunUntil([&] { return answered; }, 2.0));
        return result;
    }
    void Watch(AdNetworkAd& ad) {
        ad.OnAdFullScreenContentClosed.Add(this, [this] { m_Events.push_back("closed"); });
        ad.OnAdFullScreenContentFailed.Add(
            this, [this](const std::string& e) { m_Events.push_back("failed: " + e); });
    }

    std::string m_LoadError;
    std::vector<std::string> m_Events;
};

TEST_F(AdNetworkSdkTest, LoadGivesAnAdOrAnError) {
    Initialise();
    const std::shared_ptr<AdNetworkAd> ad = Load(AdNetworkAd::Format::Interstitial);
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_FALSE(ad->GetResponseInfo().empty());
    // With a fill rate of 0 the second load gives null and an error text. It still counts as an
    // attempt, hence the 2 below.
    AdSettings::Main().SetFillRate(0.0);
    EXPECT_EQ(Load(AdNetworkAd::Format::Interstitial), nullptr);
    EXPECT_EQ(m_LoadError, "Code: 3, Message: No fill");
    EXPECT_EQ(Sdk().LoadAttempts(AdNetworkAd::Format::Interstitial), 2);
}

TEST_F(AdNetworkSdkTest, RewardedPaysWhenPlayedOutThenCloses) {
    Initialise();
    const std::shared_ptr<AdNetworkAd> ad = Load(AdNetworkAd::Format::Rewarded);
    ASSERT_NE(ad, nullptr);
    Watch(*ad);
    ad->Show([this] { m_Events.push_back("reward"); });
    EXPECT_FALSE(ad->CanShowAd());
    // Outlasts the countdown, 5.1 seconds with the default of 5, so that the reward is due before
    // the overlay is closed.
    RunFor(AdSettings::Main().AdCountdownSeconds() + 0.1);
    ASSERT_NE(Overlay(), nullptr);
    Overlay()->Close();
    Frames(1);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"reward", "closed"}));

    // One ad object can be shown once. Another Show on it ends in the failed event.
    ad->Show();
    Frames(1);
    EXPECT_EQ(m_Events.back(), "failed: Code: 1, Message: The ad has already been shown");
}

TEST_F(AdNetworkSdkTest, DestroyedAdReportsNothingMore) {
    Initialise();
    const std::shared_ptr<AdNetworkAd> ad = Load(AdNetworkAd::Format::Interstitial);
    ASSERT_NE(ad, nullptr);
    Watch(*ad);
    ad->Show();
    // Destroyed while still on screen: the overlay stays up and can be closed, but its closing no
    // longer reaches the watcher.
    ad->Destroy();
    ASSERT_NE(Overlay(), nullptr);
    Overlay()->Close();
    Frames(2);
    EXPECT_TRUE(m_Events.empty());
    EXPECT_FALSE(ad->CanShowAd());
}

}  // namespace
}  // namespace armory
