#include "game/ads/AdService.h"

#include "engine/scene/SceneObject.h"
#include "game/ads/AdBridge.h"
#include "game/ads/AdSettings.h"
#include "game/ads/AnalyticsLogWriter.h"
#include "game/ads/SDKMgr.h"

namespace armory {

engine::SceneObject& AdService::Start(const std::filesystem::path& dataDirectory) {
    if (SDKMgr* running = SDKMgr::Instacne()) return running->GetSceneObject();
    if (!dataDirectory.empty()) AdSettings::Main().LoadFile(dataDirectory / AdSettings::kFileName);

    engine::SceneObject& object = engine::SceneObject::Create(kObjectName);
    // Moved to the persistent scene and filled before anything wakes, so every component's Awake
    // sees the whole service.
    object.SetActive(false);
    engine::SceneObject::DontDestroyOnLoad(object);
    object.AddComponent<SDKMgr>();
    object.AddComponent<AdBridge>();
    if (!dataDirectory.empty()) object.AddComponent<AnalyticsLogWriter>(dataDirectory / kAnalyticsFileName);
    object.SetActive(true);
    return object;
}

}  // namespace armory
