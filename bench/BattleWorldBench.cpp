/*
 * Measures the CPU cost of drawing a synthetic battle, once for building the draw list alone and
 * once with its submission to GL. BattleWorld sets up the whole scene in its constructor and owns
 * the engine behind it. Each iteration then moves the body parts, rebuilds the WorldDrawList and,
 * in the second benchmark, passes it to a GlRenderer that draws into an off-screen target. The 540
 * x 960 size has to agree between the screen, the list and the target.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/OffscreenContext.h"
#include "engine/gl/OffscreenTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldDrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Screen.h"

namespace {

using namespace engine;

constexpr int kBodies = 30;
constexpr int kPartsPerBody = 20;
constexpr int kGunParts = 8;
constexpr int kWeaponLayer = 8;

// A ground of 100 x 100 quads: 20,000 triangles with a little relief.
std::shared_ptr<const Mesh> MapMesh() {
    MeshData data;
    constexpr int kQuads = 100;
    // Both loops include kQuads, since 100 quads need 101 vertices along a side; that makes 10,201
    // vertices, stored row by row along x.
    for (int z = 0; z <= kQuads; ++z)
        for (int x = 0; x <= kQuads; ++x) {
            data.positions.emplace_back(x - 50.0f, std::sin(x * 0.3f) * std::cos(z * 0.2f), z - 20.0f);
            data.normals.emplace_back(0.0f, 1.0f, 0.0f);
            data.colors.push_back(Color::FromHex(0x6B7A50));
        }
    for (int z = 0; z < kQuads; ++z)
        for (int x = 0; x < kQuads; ++x) {
            // A row is kQuads + 1 vertices wide, so at(2, 3) is 3 * 101 + 2 = 305. The two
            // triangles of a quad share the diagonal from (x, z) to (x + 1, z + 1).
            const auto at = [](int cx, int cz) { return static_cast<std::uint32_t>(cz * (kQuads + 1) + cx); };
            data.indices.insert(data.indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z),
                                                     at(x + 1, z + 1), at(x + 1, z)});
        }
    return Mesh::Create(std::move(data));
}

// A box with its own proportions, 12 triangles.
std::shared_ptr<const Mesh> BoxMesh(const Vector3& size) {
    MeshData data;
    // Bits 0, 1 and 2 of the corner number pick the positive side on x, y and z: corner 5 (binary
    // 101) lies at +x, -y, +z. The index list below depends on this numbering.
    for (int corner = 0; corner < 8; ++corner) {
        data.positions.emplace_back((corner & 1 ? 0.5f : -0.5f) * size.x,
                                    (corner & 2 ? 0.5f : -0.5f) * size.y,
                                    (corner & 4 ? 0.5f : -0.5f) * size.z);
        // Three faces share each corner, so its single normal points from the box's centre out
        // through the corner.
        data.normals.push_back(glm::normalize(data.positions.back()));
    }
    // Two triangles per face, in the order -z, +z, -y, +y, -x, +x.
    data.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                    2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return Mesh::Create(std::move(data));
}

// The world of a battle: the map, 30 bodies made of the same 20 parts (as copies of one model
// are), the player's camera and a gun under its own camera.
class BattleWorld {
public:
    BattleWorld() {
        Screen::SetSize(540, 960);
        SceneObject& sun = SceneObject::Create("Sun");
        sun.GetNode().SetEulerAngles({50, 30, 0});
        sun.AddComponent<DirectionalLight>();
        auto ground = Material::Create();
        AddRenderer(SceneObject::Create("Map"), MapMesh(), ground);

        std::vector<std::shared_ptr<const Mesh>> parts;
        std::vector<std::shared_ptr<Material>> materials;
        // All bodies draw from the same 20 meshes and 3 materials, so the 600 renderers differ
        // mainly in their transforms. Part 4 gets material 4 % 3 = 1 in every body.
        for (int i = 0; i < 3; ++i) materials.push_back(Material::Create());
        for (int part = 0; part < kPartsPerBody; ++part)
            parts.push_back(BoxMesh({0.2f + 0.02f * part, 0.3f, 0.2f}));
        for (int body = 0; body < kBodies; ++body) {
            SceneObject& root = SceneObject::Create("Enemy");
            // Rows of six, centred on x = 0 from -7.5 to 7.5: body 13 is column 1 of row 2 and
            // stands at x = -4.5, z = 16.
            root.GetNode().SetPosition({(body % 6) * 3.0f - 7.5f, 0.0f, 8.0f + (body / 6) * 4.0f});
            for (int part = 0; part < kPartsPerBody; ++part) {
                SceneObject& piece = SceneObject::Create("Part", &root.GetNode());
                piece.GetNode().SetLocalPosition({0.0f, 0.1f * part, 0.0f});
                AddRenderer(piece, parts[part], materials[part % materials.size()]);
                m_Parts.push_back(&piece.GetNode());
            }
        }

        SceneObject& view = SceneObject::Create("NormalCamera");
        view.GetNode().SetPosition({0.0f, 1.6f, 0.0f});
        Camera& camera = view.AddComponent<Camera>();
        // The two culling masks must not overlap: this camera drops the weapon layer's bit and the
        // weapon camera keeps only that bit, so a gun part is not drawn twice.
        camera.cullingMask &= ~(1u << kWeaponLayer);
        SceneObject& weaponView = SceneObject::Create("WeaponCamera", &view.GetNode());
        Camera& weaponCamera = weaponView.AddComponent<Camera>();
        weaponCamera.depth = 1.0f;
        weaponCamera.clearFlags = CameraClear::DepthOnly;
        weaponCamera.cullingMask = 1u << kWeaponLayer;
        auto metal = Material::Create();
        for (int part = 0; part < kGunParts; ++part) {
            SceneObject& piece = SceneObject::Create("Gun", &weaponView.GetNode());
            piece.SetLayer(kWeaponLayer);
            piece.GetNode().SetLocalPosition({0.2f, -0.2f, 0.4f + 0.05f * part});
            AddRenderer(piece, BoxMesh({0.05f, 0.05f, 0.1f + 0.01f * part}), metal);
        }
    }

    // What the animators would do: every part of every body moves a little.
    void Animate(float time) {
        // The index shifts the phase by one radian per part, so neighbours turn differently, each
        // within 10 degrees either way.
        for (std::size_t i = 0; i < m_Parts.size(); ++i)
            m_Parts[i]->SetLocalEulerAngles({std::sin(time + static_cast<float>(i)) * 10.0f, 0.0f, 0.0f});
    }

private:
    static void AddRenderer(SceneObject& object, std::shared_ptr<const Mesh> mesh,
                            std::shared_ptr<Material> material) {
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(std::move(mesh));
        renderer.SetMaterial(std::move(material));
    }

    // Members are constructed before the constructor's body runs, so the engine exists when the
    // first SceneObject is created there.
    Engine m_Engine;
    // Borrowed nodes of the 600 body parts, for Animate; the gun and the ground are not among
    // them.
    std::vector<Node*> m_Parts;
};

// Culling and sorting only: what the CPU spends before any GL call.
void BM_BattleWorldCulling(benchmark::State& state) {
    BattleWorld world;
    WorldDrawList list;
    float time = 0.0f;
    for (auto _ : state) {
        // Time advances by a fixed sixtieth of a second, not by the clock, so iteration n has the
        // same pose in every run.
        world.Animate(time += 1.0f / 60.0f);
        list.Build(540, 960);
        benchmark::DoNotOptimize(list.Passes().data());
    }
}
BENCHMARK(BM_BattleWorldCulling)->Unit(benchmark::kMicrosecond);

// Culling plus draw submission to GL (the rasteriser's own work happens later, on its threads).
void BM_BattleWorldDrawSubmission(benchmark::State& state) {
    // The context has to be current before the target and the renderer below are made, as both
    // work through GL.
    if (!OffscreenContext::MakeCurrent()) {
        state.SkipWithError("no off-screen GL");
        return;
    }
    BattleWorld world;
    OffscreenTarget target(540, 960);
    target.Bind();
    GlRenderer renderer;
    WorldDrawList list;
    // Left empty, so that the frame submits the world alone.
    const DrawList noUi;
    float time = 0.0f;
    for (auto _ : state) {
        world.Animate(time += 1.0f / 60.0f);
        list.Build(540, 960);
        renderer.DrawFrame(list, noUi, 540, 960, 540, 960);
        state.PauseTiming();
        target.Read();  // lets the rasteriser finish outside the measured part
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = renderer.DrawCalls();
}
BENCHMARK(BM_BattleWorldDrawSubmission)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
