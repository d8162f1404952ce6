#pragma once

#include <filesystem>

namespace engine {
class SceneObject;
}

namespace armory {

// Starts the ad service: one persistent scene object carrying SDKMgr and AdBridge (and, with a
// data folder, the analytics log writer). The boot scene calls it once; later calls return the
// running service.
class AdService {
public:
    static constexpr const char* kObjectName = "AdService";
    static constexpr const char* kAnalyticsFileName = "analytics.jsonl";

    AdService() = delete;

    // dataDirectory holds the optional "ads.json" and receives "analytics.jsonl"; empty means
    // built-in settings and no analytics file.
    static engine::SceneObject& Start(const std::filesystem::path& dataDirectory = {});
};

}  // namespace armory
