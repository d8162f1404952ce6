#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class ClipPlayer;
class ModelInstance;
class Node;
class Text;
}  // namespace engine

namespace armory {

// "Gallery": every model the game ships (Resources/Models and below), one at a time under a
// camera that circles it, playing the model's clips in turn. btnNext and btnPrev step through
// the models; txtName shows the model and the clip.
class GalleryScene : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnPrev;
    engine::Ref<engine::Text> txtName;

    // Resource paths of the shipped models, sorted.
    static std::vector<std::string> ShippedModels();
    const std::string& ShownModel() const;
    int ShownIndex() const { return m_Index; }

    static constexpr float kTurnDegreesPerSecond = 30.0f;
    // Each clip plays at least this long (twice when it is longer) before the next one.
    static constexpr float kClipSeconds = 2.0f;

private:
    ARMORY_COMPONENT_ACCESS(GalleryScene);

    void Show(int index);
    void PlayClip(int index);
    void FrameModel();
    void PlaceCamera();
    void ShowName();

    std::vector<std::string> m_Models;
    int m_Index = 0;
    int m_Views = 0;
    int m_Clip = -1;
    float m_ClipTime = 0.0f;
    float m_ClipDuration = 0.0f;
    float m_Angle = 0.0f;
    engine::Vector3 m_Target{0.0f};
    float m_Distance = 4.0f;
    engine::Ref<engine::ModelInstance> m_Stage;
    engine::Ref<engine::ClipPlayer> m_Player;
    engine::Ref<engine::SceneObject> m_Camera;
};

}  // namespace armory
