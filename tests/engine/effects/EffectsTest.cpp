/*
 * Spawns effect templates in a real engine, advances it in fixed steps and checks what would be
 * seen: alpha, mesh corners, positions and directions. Each test gets its own engine and a camera,
 * which the tracer, the flash and the shake are measured against. Time moves only when a test
 * steps the engine, so whatever an effect does during a step needs at least one before it can be
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/effects/Billboard.h"
#include "engine/effects/CameraShake.h"
#include "engine/effects/HitSparks.h"
#include "engine/effects/ImpactMark.h"
#include "engine/effects/Tracer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine::test {
namespace {

// The shipped effect templates (Resources/Effects) under a camera looking along +Z.
class EffectComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Camera.SetTag("MainCamera");
        m_Camera.AddComponent<Camera>();
        m_Camera.GetNode().SetPosition({0, 1, -5});
    }
    SceneObject& Spawn(const char* effect) {
        return Instantiate(*Resources::RequireTemplate(std::string("Effects/") + effect));
    }
    void Seconds(float seconds) {
        // Runs whole steps, rounding a part step up. The small allowance stops rounding errors in
        // the sum from adding a step: with a step of 0.02, five of them could add up to just under
        // 0.1 and cause a sixth.
        for (float t = 0; t < seconds - 1e-4f; t += m_Engine.FixedStep()) m_Engine.StepFixed();
    }

    // Declared before m_Camera because members are initialised in this order, and the camera is
    // created in the engine.
    Engine m_Engine;
    SceneObject& m_Camera = SceneObject::Create("Camera");
};

TEST_F(EffectComponentsTest, EffectsFadeThenSwitchOffAndStartAgainWhenReused) {
    for (const char* name : {"MuzzleFlash", "Tracer", "BulletHole", "Blood", "HitSparks", "BloodPuff"}) {
        SCOPED_TRACE(name);
        SceneObject& effect = Spawn(name);
        // The lookup by TimedEffect serves all the templates in the list, whatever their own
        // component type.
        const auto* timed = effect.GetComponent<TimedEffect>();
        ASSERT_NE(timed, nullptr);
        const MeshRenderer* renderer = effect.GetComponent<MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->GetMesh() && renderer->GetMaterial());
        EXPECT_TRUE(renderer->GetMaterial()->alphaBlended);
        EXPECT_TRUE(renderer->GetMaterial()->unlit);
        const float fullAlpha = timed->m_Color.a;

        // The fade takes up the end of the lifetime, so this stops halfway through it. The second
        // wait, one full fade long, then passes the end by half a fade.
        Seconds(timed->m_Lifetime - timed->m_FadeSeconds * 0.5f);
        EXPECT_TRUE(effect.ActiveSelf());
        const float alpha = renderer->GetMaterial()->baseColor.a;
        EXPECT_GT(alpha, 0.0f) << "fading";
        EXPECT_LT(alpha, fullAlpha * 0.9f) << "fading";
        Seconds(timed->m_FadeSeconds);
        EXPECT_FALSE(effect.ActiveSelf()) << "done: the copy is free for its pool again";

        // No step is run after this, so the age and the colour must be reset by the activation
        // itself.
        effect.SetActive(true);
        EXPECT_EQ(timed->Age(), 0.0f);
        EXPECT_FLOAT_EQ(timed->CurrentColor().a, fullAlpha);
        SceneObject::Destroy(&effect);
    }
    // Marks stay a few seconds on the wall.
    SceneObject& hole = Spawn("BulletHole");
    Seconds(1.9f);
    EXPECT_TRUE(hole.ActiveSelf());
}

TEST_F(EffectComponentsTest, TracerIsAQuadFromMuzzleToHit) {
    SceneObject& effect = Spawn("Tracer");
    auto* tracer = effect.GetComponent<Tracer>();
    ASSERT_NE(tracer, nullptr);
    tracer->SetEnds({0, 1, 0}, {0, 1, 20});
    const auto& positions = effect.GetComponent<MeshRenderer>()->GetMesh()->Data().positions;
    // The width check below adds the x distances from corner 0 to its neighbours 1 and 3. The one
    // along the tracer's length adds nothing, so the sum is the width whichever way round the
    // corners run.
    ASSERT_EQ(positions.size(), 4u);
    // Finding the ends by z avoids relying on the order of the corners.
    const auto [nearest, farthest] = std::minmax_element(
        positions.begin(), positions.end(), [](const Vector3& a, const Vector3& b) { return a.z < b.z; });
    EXPECT_NEAR(nearest->z, 0.0f, 1e-5f);
    EXPECT_NEAR(farthest->z, 20.0f, 1e-5f);
    // Its width faces the camera behind it: across the view (x), not towards it.
    EXPECT_NEAR(std::abs(positions[0].x - positions[1].x) + std::abs(positions[0].x - positions[3].x),
                tracer->m_Width, 1e-4f);
}

TEST_F(EffectComponentsTest, SparksFlyAlongTheNormalAndFall) {
    SceneObject& effect = Spawn("HitSparks");
    effect.GetNode().SetPosition({0, 1, 3});
    effect.GetNode().LookAt({0, 1, 2});  // the wall faces the camera
    // Activating an effect again restarts it, so the burst begins with the node already in its
    // final place and direction.
    effect.SetActive(false);
    effect.SetActive(true);
    auto* sparks = effect.GetComponent<HitSparks>();
    Seconds(0.1f);
    const auto early = sparks->SparkPositions();
    ASSERT_EQ(early.size(), static_cast<std::size_t>(sparks->m_Count));
    // Each spark is a quad of its own, so the mesh has four corners per spark.
    EXPECT_EQ(effect.GetComponent<MeshRenderer>()->GetMesh()->Data().positions.size(), early.size() * 4);
    for (const Vector3& p : early) EXPECT_LT(p.z, 3.0f) << "thrown off the wall";
    Seconds(0.2f);
    float meanHeight = 0.0f;
    // The average is used because single sparks may still be above their start at height 1.
    for (const Vector3& p : sparks->SparkPositions()) meanHeight += p.y / static_cast<float>(early.size());
    EXPECT_LT(meanHeight, 1.0f) << "falling";
}

TEST_F(EffectComponentsTest, MarkLiesOnTheSurfaceAndFlashFacesTheCamera) {
    SceneObject& hole = Spawn("BulletHole");
    hole.GetNode().SetPosition({0, 1, 4});
    // The mark looks straight up, so the up vector has to point elsewhere; one parallel to the
    // view would leave the roll undefined.
    hole.GetNode().LookAt({0, 2, 4}, {0, 0, 1});  // on the floor, facing up
    EXPECT_NEAR(hole.GetNode().Forward().y, 1.0f, 1e-5f);
    EXPECT_NEAR(hole.GetNode().LossyScale().x, hole.GetComponent<ImpactMark>()->m_Size, 1e-6f);

    SceneObject& flash = Spawn("MuzzleFlash");
    m_Engine.StepFixed();
    // A product of 1 means the flash points the same way as the camera looks, not back at it.
    EXPECT_NEAR(glm::dot(flash.GetNode().Forward(), m_Camera.GetNode().Forward()), 1.0f, 1e-4f);
}

TEST_F(EffectComponentsTest, CameraShakeMovesTheCameraAndPutsItBack) {
    auto& shake = m_Camera.AddComponent<CameraShake>();
    // Taken before the shake begins, as the position that the camera must return to.
    const Vector3 rest = m_Camera.GetNode().LocalPosition();
    shake.Shake(0.2f, 0.5f);
    m_Engine.StepFixed();
    const float first = glm::length(m_Camera.GetNode().LocalPosition() - rest);
    EXPECT_GT(first, 0.15f);
    EXPECT_LE(first, 0.2f + 1e-5f);
    // Had this call taken over, its 2 s would keep the camera shaking past the last checks, which
    // come about 0.6 s after the first call.
    shake.Shake(0.05f, 2.0f);  // weaker: the running shake goes on
    Seconds(0.4f);
    EXPECT_LT(glm::length(m_Camera.GetNode().LocalPosition() - rest), 0.05f) << "dying away";
    Seconds(0.2f);
    EXPECT_FALSE(shake.Shaking());
    // The offset must be gone entirely, or repeated shakes would let the camera drift.
    EXPECT_LT(glm::length(m_Camera.GetNode().LocalPosition() - rest), 1e-5f);
}

}  // namespace
}  // namespace engine::test
