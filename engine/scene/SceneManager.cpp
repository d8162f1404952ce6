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

void SceneManager::DestroyUntilEmpty(const std::vector<Scene*>& scenes) {
    // One scene's callbacks may create objects in another of them (the active one).
    for (bool destroyed = true; destroyed;) {
        destroyed = false;
        for (Scene* scene : scenes)
            if (!scene->Roots().empty()) {
                scene->DestroyAll();
                destroyed = true;
            }
    }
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
    // Like every destroy, at the end of the frame: the caller may well live in that scene.
    if (Scene* scene = FindScene(name)) scene->RequestUnload();
}

void SceneManager::ApplyPendingUnloads() {
    for (;;) {
        auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(),
                               [](const auto& s) { return s->UnloadRequested(); });
        if (it == m_Scenes.end()) return;
        Scene& scene = **it;
        scene.SetLoaded(false);
        scene.DestroyAll();
        RemoveScene(scene);
    }
}

void SceneManager::RemoveScene(Scene& scene) {
    auto it =
        std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    const std::unique_ptr<Scene> removed = std::move(*it);
    m_Scenes.erase(it);
    if (m_Active != &scene) return;
    if (m_Scenes.empty()) {
        // An empty untitled scene stands in, so objects always have somewhere to live.
        m_Scenes.push_back(std::make_unique<Scene>(""));
        m_Scenes.back()->SetLoaded(true);
    }
    m_Active = m_Scenes.front().get();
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
    ApplyPendingUnloads();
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
        // The old scenes stay in place, one of them active, while they die: their callbacks may
        // create objects, which then die with them.
        std::vector<Scene*> old;
        for (const auto& scene : m_Scenes) {
            scene->SetLoaded(false);
            old.push_back(scene.get());
        }
        DestroyUntilEmpty(old);
        m_Scenes.clear();
        m_Active = nullptr;
    }
    m_Scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *m_Scenes.back();
    if (mode == LoadMode::Single || !m_Active) m_Active = &scene;
    Build(scene);
    scene.SetLoaded(true);
    // A copy: a listener may add listeners, which hear the next load.
    const std::vector<std::function<void(const std::string&)>> listeners = m_LoadedListeners;
    for (const auto& listener : listeners) listener(name);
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
    std::vector<Scene*> scenes = LoadedScenes();
    DestroyUntilEmpty(scenes);
}

}  // namespace engine
