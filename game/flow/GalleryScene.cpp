/*
 * Shows the shipped models one by one under a circling camera. Awake collects the model list and
 * builds camera, light and stage before it shows the first model; Show then loads a model, hands
 * its clips to the player, frames it and starts the first clip. Update turns the camera and moves
 * on to the next clip when the current one has had its time. With no models the scene still runs,
 * but Show returns early and the camera circles the origin.
 */
#include "game/flow/GalleryScene.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/model/ModelInstance.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace armory {

namespace {
// ShownModel returns a reference, so the empty case needs a string that outlives the call.
const std::string kNoModel;
}

std::vector<std::string> GalleryScene::ShippedModels() {
    namespace fs = std::filesystem;
    const fs::path root = engine::AssetPaths::ResourcesDir();
    std::vector<std::string> models;
    // With an error code, a missing folder gives an empty list instead of an exception when the
    // iterator is created.
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(root / "Models", error)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".gltf" && file.extension() != ".glb") continue;
        // The path is relative to the resources folder and has no extension: Models/a/b.glb
        // becomes "Models/a/b".
        models.push_back(file.lexically_relative(root).replace_extension().generic_string());
    }
    std::sort(models.begin(), models.end());
    // A model present as both .gltf and .glb yields the same path twice; unique removes only
    // neighbours, hence the sort before it.
    models.erase(std::unique(models.begin(), models.end()), models.end());
    return models;
}

const std::string& GalleryScene::ShownModel() const {
    return m_Models.empty() ? kNoModel : m_Models[static_cast<std::size_t>(m_Index)];
}

void GalleryScene::Awake() {
    m_Models = ShippedModels();
    engine::SceneObject& camera = engine::SceneObject::Create("GalleryCamera", &GetNode());
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = engine::Color::FromHex(0x2B3442);
    m_Camera = engine::Ref<engine::SceneObject>(&camera);
    engine::SceneObject& sun = engine::SceneObject::Create("Sun", &GetNode());
    // From above, behind the camera's first place: the side the gallery opens on is lit.
    sun.GetNode().SetEulerAngles({50.0f, 200.0f, 0.0f});
    sun.AddComponent<engine::DirectionalLight>();
    engine::SceneObject& stage = engine::SceneObject::Create("Stage", &GetNode());
    m_Stage = engine::Ref<engine::ModelInstance>(&stage.AddComponent<engine::ModelInstance>());
    m_Player = engine::Ref<engine::ClipPlayer>(&stage.AddComponent<engine::ClipPlayer>());
    Show(0);
}

void GalleryScene::Start() {
    // The list is filled in Awake and not changed afterwards, so the handlers can keep this count.
    const int count = static_cast<int>(m_Models.size());
    if (btnNext) btnNext->OnClick().AddListener([this, count] { Show(count ? (m_Index + 1) % count : 0); });
    // Adding count before the step back keeps the remainder from going negative: with 5 models,
    // index 0 goes to (0 + 5 - 1) % 5 = 4.
    if (btnPrev)
        btnPrev->OnClick().AddListener([this, count] { Show(count ? (m_Index + count - 1) % count : 0); });
}

void GalleryScene::Show(int index) {
    if (m_Models.empty() || !m_Stage || !m_Player) return;
    m_Index = index;
    m_Stage->SetModel(m_Models[static_cast<std::size_t>(index)]);
    // Numbered, so a script can tell the second showing of a model from the first.
    engine::Log::Info("Gallery view " + std::to_string(++m_Views) + ": " + ShownModel());
    // The model must be set first, since the clips and the bounds used below are read from the
    // stage.
    m_Player->SetClips(m_Stage->Model()->Clips());
    FrameModel();
    PlayClip(0);
}

void GalleryScene::PlayClip(int index) {
    const auto& clips = m_Stage->Model()->Clips()->All();
    m_ClipTime = 0.0f;
    m_ClipDuration = kClipSeconds;
    if (clips.empty()) {
        // -1 means no clip: ShowName leaves the clip name out and Update never advances.
        m_Clip = -1;
        ShowName();
        return;
    }
    // Update passes the next number without a bound; with 3 clips, 3 wraps to 0.
    m_Clip = index % static_cast<int>(clips.size());
    const engine::AnimationClip& clip = *clips[static_cast<std::size_t>(m_Clip)];
    m_Player->SetLoop(clip.Name(), true);
    m_Player->CrossFade(clip.Name(), 0.2f);
    // A clip of 0.5 s stays for the minimum of 2 s, one of 3 s for 6 s.
    m_ClipDuration = std::max(kClipSeconds, 2.0f * clip.Length());
    ShowName();
}

void GalleryScene::ShowName() {
    if (!txtName) return;
    std::string line = ShownModel();
    if (m_Clip >= 0)
        line += "  " + m_Stage->Model()->Clips()->All()[static_cast<std::size_t>(m_Clip)]->Name();
    txtName->SetText(line);
}

void GalleryScene::FrameModel() {
    engine::Bounds bounds;
    for (const engine::MeshRenderer* renderer :
         m_Stage->GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds part = renderer->WorldBounds();
        if (part.Empty()) continue;
        bounds.Encapsulate(part.min);
        bounds.Encapsulate(part.max);
    }
    // The lower limit keeps the distance above zero for a tiny model; without any bounds a radius
    // of 1 around the origin is used.
    const float radius = bounds.Empty() ? 1.0f : std::max(glm::length(bounds.Extents()), 0.05f);
    m_Target = bounds.Empty() ? engine::Vector3(0.0f) : bounds.Center();
    // Far enough back that the whole model fits the narrower of the two view angles (the
    // horizontal one on a portrait screen), with a margin.
    const auto* camera = m_Camera ? m_Camera->GetComponent<engine::Camera>() : nullptr;
    const float halfHeight = std::tan(glm::radians(camera ? camera->fieldOfView : 60.0f) * 0.5f);
    // On a portrait screen the horizontal tangent is the vertical one times the aspect. At 60
    // degrees and aspect 0.5 that is 0.577 * 0.5 = 0.289, so radius 1 gives a distance of about
    // 3.98.
    const float halfView = halfHeight * std::min(1.0f, camera ? camera->Aspect() : 1.0f);
    m_Distance = radius / halfView * 1.15f;
    PlaceCamera();
}

void GalleryScene::PlaceCamera() {
    if (!m_Camera) return;
    const float angle = glm::radians(m_Angle);
    const engine::Vector3 offset(std::sin(angle), 0.35f, std::cos(angle));
    engine::Node& node = m_Camera->GetNode();
    // Normalizing makes the distance hold although the offset is raised by 0.35.
    node.SetPosition(m_Target + glm::normalize(offset) * m_Distance);
    node.LookAt(m_Target);
    // The far plane grows with the distance so that a large model is not cut off: distance 4 gives
    // 26.
    if (auto* camera = m_Camera->GetComponent<engine::Camera>())
        camera->farClipPlane = m_Distance * 4.0f + 10.0f;
}

void GalleryScene::Update() {
    // Wrapping at 360 keeps the angle small, so float precision does not fade in a long session.
    m_Angle = std::fmod(m_Angle + kTurnDegreesPerSecond * engine::Time::DeltaTime(), 360.0f);
    PlaceCamera();
    m_ClipTime += engine::Time::DeltaTime();
    if (m_Clip >= 0 && m_ClipTime >= m_ClipDuration) PlayClip(m_Clip + 1);
}

ARMORY_COMPONENT(GalleryScene) {
    fields.Add("btnNext", &GalleryScene::btnNext);
    fields.Add("btnPrev", &GalleryScene::btnPrev);
    fields.Add("txtName", &GalleryScene::txtName);
}

}  // namespace armory
