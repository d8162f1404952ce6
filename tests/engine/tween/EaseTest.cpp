/*
 * Checks ApplyEase from the outside in: first that the listed eases run from 0 to 1, then that the
 * two-part ones join in the middle, then exact values in between. The first two catch broken ends
 * and jumps, but a wrong curve with good ends would pass them, so the sample table is what fixes
 * the shapes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Kept by hand: a new ease gets its end points checked only once it is added here, and its middle
// only if it also joins the list below.
constexpr Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce,
};

constexpr Ease kInOutEases[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                                Ease::InOutExpo, Ease::InOutBack, Ease::InOutBounce};

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Not a given for each formula: InExpo as 2^(10(t - 1)) would still be at about 0.001 for
        // t = 0, far outside this tolerance.
        EXPECT_NEAR(ApplyEase(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(ease, 1.0f), 1.0f, 1e-6f);
    }
}

// The two halves of an in-out ease are different formulas; they must meet at the middle.
TEST(Ease, InOutHalvesMeetAtTheMiddle) {
    for (Ease ease : kInOutEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(ApplyEase(ease, 0.5f), 0.5f, 1e-5f);
        // The two times lie 0.0002 apart. The steepest of these curves, InOutExpo, has a slope of
        // about 7 there and so moves by about 0.0014, which the tolerance must allow.
        EXPECT_NEAR(ApplyEase(ease, 0.4999f), ApplyEase(ease, 0.5001f), 2e-3f);
    }
}

struct EaseSample {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownValuesInBetween) {
    const double pi = 3.14159265358979;
    // Many values check each other. An Out ease is its In ease mirrored, so InBounce at 0.5 is 1 -
    // 0.765625, and an in-out ease at 0.25 is half its In ease at 0.5, as 0.125 is for quad.
    // InOutBack is the exception: it overshoots more than half of InBack would. Back and elastic
    // results leave the range 0 to 1, so ApplyEase must not clamp them. OutBounce is sampled on
    // two different arcs.
    const EaseSample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, static_cast<float>(1.0 - std::cos(pi / 4.0))},
        {Ease::OutSine, 0.5f, static_cast<float>(std::sin(pi / 4.0))},
        {Ease::InOutSine, 0.25f, static_cast<float>((1.0 - std::cos(pi / 4.0)) / 2.0)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const EaseSample& s : samples) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(s.ease) << " at " << s.t);
        EXPECT_NEAR(ApplyEase(s.ease, s.t), s.expected, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
