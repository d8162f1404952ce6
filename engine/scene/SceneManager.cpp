#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager() : m_Persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    m_Persistent->SetLoaded(true);
    // An empty untitled scene stands until the first real one is loaded, so objects always
    // have somewhere to live.
    m_Scenes.push_back(std::make_unique<Scene>(""));
    m_Active = m_Scenes.back().get();
    m_Active->SetLoaded(true);
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    m_Builders[name] = std::move(builder);
}

bool SceneManager::CanLoad(const std::string& name) const {
    if (m_Builders.count(name)) return true;
    return m_FileLoader && m_FileExists && m_FileExists(name);
}

void SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    m_Pending.push_back({name, mode, nullptr});
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadMode mode) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->m_SceneName = name;
    operation->m_Additive = mode == LoadMode::Additive;
    m_Background.push_back(operation);
    return operation;
}

void SceneManager::UnloadScene(const std::string& name) {
    auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const auto& s) { return s->Name() == name; });
    if (it == m_Scenes.end()) return;
    std::unique_ptr<Scene> scene = std::move(*it);
    m_Scenes.erase(it);
    scene->DestroyAll();
    if (m_Active == scene.get()) m_Active = m_Scenes.empty() ? nullptr : m_Scenes.front().get();
    if (!m_Active) {
        m_Scenes.push_back(std::make_unique<Scene>(""));
        m_Active = m_Scenes.back().get();
        m_Active->SetLoaded(true);
    }
}

Scene* SceneManager::FindScene(const std::string& name) const {
    for (const auto& scene : m_Scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : m_Scenes) scenes.push_back(scene.get());
    scenes.push_back(m_Persistent.get());
    return scenes;
}

void SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    m_LoadedListeners.push_back(std::move(listener));
}

void SceneManager::AdvanceBackgroundLoads() {
    const float step = 0.9f / static_cast<float>(m_BackgroundLoadFrames);
    for (auto& operation : m_Background) {
        operation->m_Progress = std::min(0.9f, operation->m_Progress + step);
        if (operation->m_Progress >= 0.9f - 1e-6f && operation->m_AllowActivation) {
            operation->m_Progress = 0.9f;
            m_Pending.push_back({operation->m_SceneName,
                                 operation->m_Additive ? LoadMode::Additive : LoadMode::Single, operation});
        }
    }
    std::erase_if(m_Background, [](const auto& op) {
        return op->m_Progress >= 0.9f - 1e-6f && op->m_AllowActivation;
    });
}

void SceneManager::ApplyPendingLoads() {
    // Loads asked for while a scene builds run at the end of the next frame.
    std::vector<PendingLoad> pending;
    pending.swap(m_Pending);
    for (PendingLoad& load : pending) {
        Activate(load.name, load.mode);
        if (load.operation) {
            load.operation->m_Progress = 1.0f;
            load.operation->m_Done = true;
        }
    }
}

void SceneManager::Activate(const std::string& name, LoadMode mode) {
    if (!CanLoad(name) && !(m_FileLoader && !m_FileExists)) {
        Log::Error("Scene '" + name + "' cannot be loaded: no such scene");
        return;
    }
    if (mode == LoadMode::Single) {
        std::vector<std::unique_ptr<Scene>> old;
        old.swap(m_Scenes);
        m_Active = nullptr;
        for (auto& scene : old) scene->DestroyAll();
    }
    m_Scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *m_Scenes.back();
    if (mode == LoadMode::Single || !m_Active) m_Active = &scene;
    Build(scene);
    scene.SetLoaded(true);
    for (auto& listener : m_LoadedListeners) listener(name);
}

void SceneManager::Build(Scene& scene) {
    if (auto it = m_Builders.find(scene.Name()); it != m_Builders.end()) {
        it->second(scene);
        return;
    }
    if (!m_FileLoader || !m_FileLoader(scene.Name(), scene))
        Log::Error("Scene '" + scene.Name() + "' cannot be loaded: no such scene");
}

void SceneManager::DestroyAllScenes() {
    for (auto& scene : m_Scenes) scene->DestroyAll();
    m_Persistent->DestroyAll();
}

}  // namespace engine
