#pragma once

#include <filesystem>
#include <string>

#include "game/core/Singleton.h"

namespace armory {

// What the ad and attribution services are configured with: SDK keys, ad unit identifiers, the
// two web addresses and the knobs of the simulated SDKs. Built-in values stand until "ads.json"
// in the data folder or a setter replaces them. Keys and identifiers never go into the log.
class AdSettings : public Singleton<AdSettings> {
public:
    static constexpr const char* kFileName = "ads.json";

    static AdSettings& Main() { return Instance(); }

    // Reads the settings file if there is one; a missing file keeps everything as it is. A broken
    // file or value is logged (by its name, never its text) and leaves the affected values alone.
    // False when the file exists but could not be used completely.
    bool LoadFile(const std::filesystem::path& file);

    const std::string& MediationSdkKey() const { return m_MediationSdkKey; }
    const std::string& MediationRewardID() const { return m_MediationRewardID; }
    const std::string& MediationInterstitalID() const { return m_MediationInterstitalID; }
    const std::string& MediationBannerID() const { return m_MediationBannerID; }
    const std::string& MediationNativeID() const { return m_MediationNativeID; }
    const std::string& MediationOpenID() const { return m_MediationOpenID; }
    const std::string& InterstitialID() const { return m_InterstitialID; }
    const std::string& RewardedID() const { return m_RewardedID; }
    const std::string& AttributionDevKey() const { return m_AttributionDevKey; }
    const std::string& SecondAttributionApiKey() const { return m_SecondAttributionApiKey; }
    const std::string& StorePagePrefix() const { return m_StorePagePrefix; }
    const std::string& PrivacyPolicyUrl() const { return m_PrivacyPolicyUrl; }

    // Share of ad loads that get an ad, 0..1.
    double FillRate() const { return m_FillRate; }
    void SetFillRate(double rate);
    // Game seconds an ad load takes.
    float LoadSeconds() const { return m_LoadSeconds; }
    void SetLoadSeconds(float seconds);
    // Real seconds before a full-screen ad has played out (and a rewarded one pays).
    float AdCountdownSeconds() const { return m_AdCountdownSeconds; }
    void SetAdCountdownSeconds(float seconds);
    // Whether the log records of the game are written to "analytics.jsonl".
    bool AnalyticsLog() const { return m_AnalyticsLog; }
    void SetAnalyticsLog(bool on) { m_AnalyticsLog = on; }

    // Shapes the SDKs require of their keys.
    static bool IsMediationSdkKey(const std::string& text);
    static bool IsAttributionDevKey(const std::string& text);
    static bool IsSecondAttributionApiKey(const std::string& text);

private:
    std::string m_MediationSdkKey =
        "M0XvqZjxTW3xvboSRt5Mh3dAwVtRMflhbmuaptt0Azn0DNRUQxA71p2Td8VKqxryo1nIj7BRd03Q2ybv097SHz";
    std::string m_MediationRewardID = "975fd55911ea2cbd";
    std::string m_MediationInterstitalID = "390b656a4d2bad82";
    std::string m_MediationBannerID = "1df997d529975dcb";
    std::string m_MediationNativeID = "6de0703b4ab7ed01";
    std::string m_MediationOpenID = "3e50181d960e9558";
    std::string m_InterstitialID = "ca-app-pub-6029105241857554/5326952940";
    std::string m_RewardedID = "ca-app-pub-6029105241857554/7561366444";
    std::string m_AttributionDevKey = "xgQA6TCvY4dhKMlRdZQ9Qs";
    std::string m_SecondAttributionApiKey = "UN7AV8BPPXX71C9JEQQA3QIFPUW23YDE";
    std::string m_StorePagePrefix = "https://play.google.com/store/apps/details?id=";
    std::string m_PrivacyPolicyUrl = "https://armory-games.example/privacy";

    double m_FillRate = 1.0;
    float m_LoadSeconds = 0.5f;
    float m_AdCountdownSeconds = 5.0f;
    bool m_AnalyticsLog = false;
};

}  // namespace armory
