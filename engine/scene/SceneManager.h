#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// Progress of a background scene load. Progress rises to 0.9 while loading and holds there
// until activation is allowed; activation then completes it at the end of a frame.
class SceneLoadOperation {
public:
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    bool AllowSceneActivation() const { return m_AllowActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowActivation = allow; }
    const std::string& SceneName() const { return m_SceneName; }

private:
    friend class SceneManager;
    std::string m_SceneName;
    bool m_Additive = false;
    float m_Progress = 0.0f;
    bool m_AllowActivation = true;
    bool m_Done = false;
};

enum class LoadMode { Single, Additive };

// Loads, switches and unloads scenes. Scenes come from registered builders or, failing that,
// from the scene file loader (assets/Scenes/NAME.json). Switches take effect at the end of
// the frame in which they were asked for.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Returns false when no scene file of that name exists; reports broken files itself.
    using FileLoader = std::function<bool(const std::string& name, Scene&)>;
    // Tells whether a scene file of that name exists, without building it.
    using FileExists = std::function<bool(const std::string& name)>;

    SceneManager();
    ~SceneManager();

    void RegisterBuilder(const std::string& name, Builder builder);
    void SetFileLoader(FileLoader loader, FileExists exists = {}) {
        m_FileLoader = std::move(loader);
        m_FileExists = std::move(exists);
    }
    bool CanLoad(const std::string& name) const;

    void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                       LoadMode mode = LoadMode::Single);
    // Unloads at the end of the frame, with the destroys of that frame.
    void UnloadScene(const std::string& name);
    // Frames a background load takes to reach 0.9.
    void SetBackgroundLoadFrames(int frames) { m_BackgroundLoadFrames = frames < 1 ? 1 : frames; }

    Scene* ActiveScene() const { return m_Active; }
    std::string ActiveSceneName() const { return m_Active ? m_Active->Name() : std::string(); }
    Scene* FindScene(const std::string& name) const;
    // Loaded scenes, the persistent one last.
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() { return *m_Persistent; }

    // Called after a scene finished loading (name of the scene).
    void AddSceneLoadedListener(std::function<void(const std::string&)> listener);

    // Engine frame steps.
    void AdvanceBackgroundLoads();
    void ApplyPendingLoads();
    void DestroyAllScenes();

private:
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneLoadOperation> operation;
    };
    void Activate(const std::string& name, LoadMode mode);
    void ApplyPendingUnloads();
    // Frees an unloaded scene; the first remaining one becomes active if it was.
    void RemoveScene(Scene& scene);
    static void DestroyUntilEmpty(const std::vector<Scene*>& scenes);
    void Build(Scene& scene);

    std::map<std::string, Builder> m_Builders;
    FileLoader m_FileLoader;
    FileExists m_FileExists;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::unique_ptr<Scene> m_Persistent;
    Scene* m_Active = nullptr;
    std::vector<PendingLoad> m_Pending;
    std::vector<std::shared_ptr<SceneLoadOperation>> m_Background;
    std::vector<std::function<void(const std::string&)>> m_LoadedListeners;
    int m_BackgroundLoadFrames = 6;
};

}  // namespace engine
