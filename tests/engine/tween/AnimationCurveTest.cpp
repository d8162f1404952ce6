/*
 * Checks the values AnimationCurve interpolates between keys, each given as time, value and two
 * tangents. Expected results come from shapes with a known formula: straight lines, smoothstep and
 * a small bump. The last test builds its curve key by key, while the others start from complete
 * curves.
 */
#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurve, LinearTangentsReproduceTheLine) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 4.0f, 10.0f);
    for (float t : {0.0f, 0.5f, 1.0f, 2.0f, 3.7f, 4.0f})
        EXPECT_NEAR(line.Evaluate(t), 2.0f + 2.0f * t, 1e-5f) << t;
}

// Tangents are slopes per unit of time, so segments of different lengths must scale them.
TEST(AnimationCurve, SlopeTangentsHoldAcrossSegmentsOfDifferentLength) {
    // The second segment is 2 long, so its slope of 1 must count as 2 over the segment. Left
    // unscaled, t = 1.5 would give 1.406. The middle, t = 2, would come out right either way,
    // which is why off-centre times are sampled.
    const AnimationCurve line{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {3.0f, 3.0f, 1.0f, 1.0f}};
    for (float t : {0.25f, 0.5f, 1.5f, 2.0f, 2.9f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-5f) << t;
}

TEST(AnimationCurve, FlatTangentsGiveSmoothstep) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 2.0f, 1e-5f);
    // smoothstep(0.25) = 3 * 0.25^2 - 2 * 0.25^3
    EXPECT_NEAR(curve.Evaluate(0.5f), 4.0f * 0.15625f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 4.0f * 0.84375f, 1e-5f);
}

TEST(AnimationCurve, ClampsOutsideTheKeys) {
    const AnimationCurve curve = AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-10.0f), 3.0f);
    // Close to the key on purpose: carrying the line on would give 2.98 here, and 5.02 at 2.01.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.01f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(100.0f), 5.0f);
}

TEST(AnimationCurve, KeysAddedOutOfOrderAreSortedByTime) {
    AnimationCurve curve;
    // A curve without keys evaluates to 0, and one with a single key to that key's value.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.0f);
    curve.AddKey({1.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 0.0f);
    // AddKey returns the index at which the key landed after sorting, so earlier indices may shift
    // with each insertion.
    EXPECT_EQ(curve.AddKey({0.0f, 0.0f, 0.0f, 0.0f}), 0);
    EXPECT_EQ(curve.AddKey({0.5f, 0.2f, 0.0f, 0.0f}), 1);
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(curve.Keys()[2].time, 1.0f);
    // A bump up and back: the peak at the middle key, rising on the way there.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.2f, 1e-6f);
    // Halfway through a segment with flat ends the value is the mean of its two keys, here of 0
    // and 0.2.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.1f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(0.75f), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f);
}

}  // namespace
}  // namespace engine
