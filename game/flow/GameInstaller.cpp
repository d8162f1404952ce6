#include "game/flow/GameInstaller.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace armory {

namespace {
// Stand-in boot screen until the real boot flow exists: it only announces itself.
class BootPlaceholder : public engine::Component {
public:
    void Start() override { engine::Log::Info("Boot scene started"); }
};
}  // namespace

void GameInstaller::Install(engine::Engine& engine) {
    engine.Scenes().RegisterBuilder(BootSceneName(), [](engine::Scene& scene) {
        scene.CreateRoot("Boot").AddComponent<BootPlaceholder>();
    });
}

std::string GameInstaller::BootSceneName() { return "Login"; }

void GameInstaller::Reset() {}

// No view layer yet: nothing is ever open.
std::vector<std::string> GameInstaller::OpenViews() { return {}; }

}  // namespace armory
