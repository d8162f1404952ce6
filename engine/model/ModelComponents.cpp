#include "engine/model/ModelComponents.h"

#include <map>
#include <string>
#include <tuple>

#include "engine/assets/ContentError.h"
#include "engine/assets/DescribedComponent.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {

// Described with the colliders.
ARMORY_COMPONENT_FIELDS_DECLARATION(Collider);

namespace {

// A model part is written "Models/Map#Walls": the model's path, '#', the name of one of its
// meshes. Content that names a missing model or mesh ends the process through ContentError.
const ModelMesh& RequireModelMesh(const std::string& reference) {
    const std::size_t hash = reference.find('#');
    if (hash == std::string::npos)
        ContentError::Fail("mesh \"" + reference + "\" is neither a built-in shape nor \"Model#Mesh\"");
    const std::shared_ptr<const ModelAsset> model = ModelLibrary::Require(reference.substr(0, hash));
    const ModelMesh* mesh = model->FindMesh(reference.substr(hash + 1));
    if (mesh == nullptr)
        ContentError::Fail("model " + model->Source() + " has no mesh \"" + reference.substr(hash + 1) +
                           "\"");
    // Loaded models stay in the library's cache, so the part outlives this call.
    return *mesh;
}

// Renderers set up by templates share one material per look, so copies of a template still draw
// together in one call.
std::shared_ptr<Material> SharedMaterial(const Material& look) {
    using Key = std::tuple<std::string, float, float, float, float, bool, bool, bool>;
    static std::map<Key, std::shared_ptr<Material>> materials;
    const Key key{look.texture,     look.baseColor.r, look.baseColor.g,  look.baseColor.b,
                  look.baseColor.a, look.unlit,       look.alphaBlended, look.fog};
    std::shared_ptr<Material>& material = materials[key];
    if (!material) material = std::make_shared<Material>(look);
    return material;
}

// Applies change to a copy of the renderer's look (white by default) and gives it the shared
// material of the result.
template <class Change>
void ChangeLook(MeshRenderer& renderer, Change change) {
    Material look = renderer.GetMaterial() ? *renderer.GetMaterial() : Material();
    change(look);
    renderer.SetMaterial(SharedMaterial(look));
}

}  // namespace

ARMORY_COMPONENT_FIELDS(ModelInstance) {
    fields.Add("m_Model", &ModelInstance::m_ModelPath);
    fields.Add("m_MeshColliders", &ModelInstance::m_MeshColliders);
}

// "m_Mesh" is a built-in shape ("Cube", "Plane", "Sphere") or a model part, which brings the
// part's first material; write the look's fields after it to change that look.
ARMORY_COMPONENT_FIELDS(MeshRenderer) {
    fields.AddSetter<std::string>("m_Mesh", [](MeshRenderer& renderer, const std::string& reference) {
        if (std::shared_ptr<const Mesh> shape = PrimitiveMeshes::Named(reference)) {
            renderer.SetMesh(std::move(shape));
            // Plain white unless the look's fields say otherwise.
            if (!renderer.GetMaterial()) renderer.SetMaterial(SharedMaterial(Material()));
            return;
        }
        const ModelMesh& part = RequireModelMesh(reference);
        if (part.m_Primitives.empty()) ContentError::Fail("mesh \"" + reference + "\" has no geometry");
        renderer.SetMesh(part.m_Primitives.front().m_Mesh);
        renderer.SetMaterial(part.m_Primitives.front().m_Material);
    });
    fields.AddSetter<Color>("m_Color", [](MeshRenderer& renderer, const Color& color) {
        ChangeLook(renderer, [&](Material& look) { look.baseColor = color; });
    });
    fields.AddSetter<bool>("m_Unlit", [](MeshRenderer& renderer, bool unlit) {
        ChangeLook(renderer, [&](Material& look) { look.unlit = unlit; });
    });
    fields.AddSetter<bool>("m_AlphaBlended", [](MeshRenderer& renderer, bool blended) {
        ChangeLook(renderer, [&](Material& look) { look.alphaBlended = blended; });
    });
    fields.AddSetter<bool>("m_Fog", [](MeshRenderer& renderer, bool fog) {
        ChangeLook(renderer, [&](Material& look) { look.fog = fog; });
    });
}

// "m_Mesh" is a model part ("Models/Map#Walls"), whose triangles the collider takes.
ARMORY_COMPONENT_FIELDS(MeshCollider) {
    fields.Include<Collider>();
    fields.AddSetter<std::string>("m_Mesh", [](MeshCollider& collider, const std::string& reference) {
        collider.SetMesh(RequireModelMesh(reference).m_Collision);
    });
}

void RegisterModelComponents() {
    RegisterDescribedComponent<ModelInstance>("ModelInstance");
    RegisterDescribedComponent<MeshRenderer>("MeshRenderer");
    RegisterDescribedComponent<MeshCollider>("MeshCollider");
}

}  // namespace engine
