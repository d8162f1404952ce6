/*
 * Checks the animation code from the state machine down to single channels. The Animator tests
 * drive one small controller in steps of 1/60 s and read back the current state and the position
 * of the node "Arm". The test clips hold that node still, each at a place of its own, so the
 * position shows directly how much weight each clip has. The later tests do without the
 * controller: they parse broken JSON, compute blend weights, play clips through ClipPlayer and
 * sample channels by time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/BlendWeights.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine::test {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// A clip that holds the part "Arm" at one position for `length` seconds.
std::shared_ptr<const AnimationClip> Hold(const std::string& name, const Vector3& at, float length = 1.0f) {
    // Both keys hold the same value, so the pose does not depend on the time; the second key is
    // there to give the clip its length. The path must match the name of the child node that is to
    // move.
    ClipChannel channel;
    channel.m_Path = "Arm";
    channel.m_Times = {0.0f, length};
    channel.m_Values = {Vector4(at, 0.0f), Vector4(at, 0.0f)};
    return std::make_shared<const AnimationClip>(name, std::vector<ClipChannel>{channel});
}

// Idle leaves the arm at the origin; each other clip puts it somewhere the test can read back.
std::shared_ptr<const AnimationClips> TestClips() {
    // Side uses x, Forward z, and Crouch, Jump and Death different heights on y, so a mix of Side
    // and Forward can be read axis by axis.
    auto clips = std::make_shared<AnimationClips>();
    clips->Add(Hold("Idle", {0, 0, 0}));
    clips->Add(Hold("Side", {1, 0, 0}));
    clips->Add(Hold("Forward", {0, 0, 1}));
    clips->Add(Hold("Crouch", {0, -1, 0}, 0.5f));
    clips->Add(Hold("Jump", {0, 2, 0}, 0.5f));
    clips->Add(Hold("Death", {0, -3, 0}, 0.5f));
    return clips;
}

// Only Move to Idle fades, over 0.5 s, for the cross-fade test; the other transitions have
// duration 0, so one step is enough to see the new pose alone. Jump has no condition and leaves by
// its exit time, 1.0 being one full play of the clip.
constexpr const char* kController = R"({
  "parameters": { "Move": "trigger", "Idle": "trigger", "Jump": "trigger", "Death": "trigger",
                  "Squat": "bool", "SpeedX": "float", "SpeedY": "float" },
  "entry": "Idle",
  "states": [
    { "name": "Idle", "clip": "Idle" },
    { "name": "Move", "blend": { "x": "SpeedX", "y": "SpeedY", "clips": [
        { "clip": "Idle", "at": [0, 0] }, { "clip": "Side", "at": [1, 0] }, { "clip": "Forward", "at": [0, 1] } ] } },
    { "name": "Run", "blend": { "x": "SpeedY", "clips": [ { "clip": "Idle", "at": 0 }, { "clip": "Forward", "at": 2 } ] } },
    { "name": "Squat", "clip": "Crouch", "loop": false },
    { "name": "Jump", "clip": "Jump", "loop": false },
    { "name": "Death", "clip": "Death", "loop": false }
  ],
  "transitions": [
    { "from": "any", "to": "Death", "conditions": [ { "trigger": "Death" } ], "duration": 0 },
    { "from": "any", "to": "Jump", "conditions": [ { "trigger": "Jump" } ], "duration": 0 },
    { "from": "Idle", "to": "Move", "conditions": [ { "trigger": "Move" } ], "duration": 0 },
    { "from": "Move", "to": "Idle", "conditions": [ { "trigger": "Idle" } ], "duration": 0.5 },
    { "from": "Move", "to": "Run", "conditions": [ { "float": "SpeedY", "greater": 1.5 } ], "duration": 0 },
    { "from": "Idle", "to": "Squat", "conditions": [ { "bool": "Squat", "is": true } ], "duration": 0 },
    { "from": "Squat", "to": "Idle", "conditions": [ { "bool": "Squat", "is": false } ], "duration": 0 },
    { "from": "Jump", "to": "Idle", "exitTime": 1.0, "duration": 0 }
  ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto controller = AnimatorController::Parse(kController, "test.animator.json");
        ASSERT_TRUE(controller) << controller.Error();
        m_Animator.SetController(std::make_shared<const AnimatorController>(std::move(controller.Value())));
        m_Animator.SetClips(TestClips());
    }
    void Run(float seconds) {
        // The small slack keeps rounding in the sum from adding a step: Run(0.5f) makes 30 steps,
        // not 31.
        for (float t = 0.0f; t < seconds - 1e-5f; t += kStep) m_Animator.Advance(kStep);
    }
    Vector3 Arm() const { return m_Arm.GetNode().LocalPosition(); }

    // The order of these members matters, as they are initialised from top to bottom: the engine
    // before any object, then Body, then Arm under it, and the Animator on Body last.
    Engine m_Engine;
    SceneObject& m_Body = SceneObject::Create("Body");
    SceneObject& m_Arm = SceneObject::Create("Arm", &m_Body.GetNode());
    Animator& m_Animator = m_Body.AddComponent<Animator>();
};

TEST_F(AnimatorTest, TriggerStartsATransitionAndIsUsedUpByIt) {
    Run(0.5f);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Idle");
    m_Animator.SetTrigger("Move");
    m_Animator.Advance(kStep);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Move");

    // Back to Idle: the Move trigger was consumed, so Idle stays Idle.
    m_Animator.SetTrigger("Idle");
    // Twice the 0.5 s fade, so a Move trigger that was still set would have had time to fire from
    // Idle.
    Run(1.0f);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Idle");

    // A trigger that is reset before the animator looks fires nothing.
    m_Animator.SetTrigger("Move");
    m_Animator.ResetTrigger("Move");
    Run(0.2f);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolHoldsAStateUntilItFlips) {
    m_Animator.SetBool("Squat", true);
    // Twice the length of the Crouch clip, so the state is well past its end when the arm is read.
    Run(1.0f);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Squat");
    EXPECT_TRUE(m_Animator.GetBool("Squat"));
    EXPECT_NEAR(Arm().y, -1.0f, 1e-5f) << "a once state holds its last frame";
    m_Animator.SetBool("Squat", false);
    m_Animator.Advance(kStep);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Idle");
    EXPECT_NEAR(Arm().y, 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, BlendWeightsFollowSpeedXAndSpeedY) {
    m_Animator.SetTrigger("Move");
    m_Animator.Advance(kStep);
    // At (0.5, 0.5) each clip is half way towards each of the other two, which gives 0.5 three
    // times; divided by their sum of 1.5 that is 1/3 each. The point (2, 0) lies beyond Side,
    // which then has the whole weight, and the arm does not go on to x = 2.
    const struct {
        float x, y;
        Vector3 arm;  // Side puts x at 1, Forward z at 1, Idle nothing: the pose is the weights
    } cases[] = {
        {0.0f, 0.0f, {0, 0, 0}},
        {1.0f, 0.0f, {1, 0, 0}},
        {0.0f, 1.0f, {0, 0, 1}},
        {0.5f, 0.0f, {0.5f, 0, 0}},
        {0.0f, 0.25f, {0, 0, 0.25f}},
        {2.0f, 0.0f, {1, 0, 0}},
        // Gradient bands: halfway between the side and forward clips all three share alike.
        {0.5f, 0.5f, {1.0f / 3, 0, 1.0f / 3}},
    };
    // SpeedY is at most 1 in these cases, below the 1.5 that would move the animator on to Run.
    for (const auto& c : cases) {
        m_Animator.SetFloat("SpeedX", c.x);
        m_Animator.SetFloat("SpeedY", c.y);
        m_Animator.Advance(kStep);
        EXPECT_EQ(m_Animator.CurrentStateName(), "Move");
        EXPECT_NEAR(Arm().x, c.arm.x, 1e-4f) << c.x << ", " << c.y;
        EXPECT_NEAR(Arm().z, c.arm.z, 1e-4f) << c.x << ", " << c.y;
    }

    // A float condition, then a blend along one parameter.
    m_Animator.SetFloat("SpeedY", 1.6f);
    m_Animator.Advance(kStep);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Run");
    // Run has Idle at 0 and Forward at 2, so 1.6 gives Forward a weight of 1.6 / 2 = 0.8.
    EXPECT_NEAR(Arm().z, 0.8f, 1e-4f);
}

TEST_F(AnimatorTest, ExitTimeAndAnyStateTransitions) {
    m_Animator.SetTrigger("Move");
    m_Animator.Advance(kStep);
    m_Animator.SetTrigger("Jump");
    m_Animator.Advance(kStep);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Jump") << "from any state";
    EXPECT_NEAR(Arm().y, 2.0f, 1e-5f);
    // With the step before it, the jump is at most about 0.42 s old here; the 0.15 s that follow
    // take it past 0.5 s.
    Run(0.4f);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Jump") << "the 0.5 s jump has not played to its end";
    Run(0.15f);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Idle");

    m_Animator.SetTrigger("Death");
    m_Animator.Advance(kStep);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Death");
    m_Animator.SetTrigger("Death");
    m_Animator.Advance(kStep);
    EXPECT_LT(m_Animator.NormalizedTime(), 0.1f) << "no transition to the state it is in";
    Run(0.5f);
    // Normalised time is not capped in a once state: a little over 0.5 s on a 0.5 s clip brings it
    // just past 1. It could not get there if the second Death trigger kept restarting the state.
    EXPECT_GT(m_Animator.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, CrossFadeMixesTheTwoStates) {
    m_Animator.SetTrigger("Move");
    m_Animator.SetFloat("SpeedX", 1.0f);
    m_Animator.Advance(kStep);
    ASSERT_NEAR(Arm().x, 1.0f, 1e-4f);
    m_Animator.SetTrigger("Idle");
    // A step of no length lets the animator take the trigger and begin the fade without using any
    // of it, so the next 0.25 s are exactly half.
    m_Animator.Advance(0.0f);
    Run(0.25f);  // half of the 0.5 s fade
    EXPECT_TRUE(m_Animator.IsInTransition());
    EXPECT_NEAR(Arm().x, 0.5f, 0.02f);
    // Together 0.55 s, just past the end of the fade, so Idle alone sets the pose.
    Run(0.3f);
    EXPECT_FALSE(m_Animator.IsInTransition());
    EXPECT_NEAR(Arm().x, 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndIgnored) {
    // Emptied so that the count below holds only lines written by this test.
    Log::ClearMemory();
    m_Animator.SetTrigger("Fly");
    m_Animator.SetTrigger("Fly");
    m_Animator.SetFloat("Squat", 1.0f);  // a bool, not a float
    EXPECT_FALSE(m_Animator.GetBool("Nothing"));
    Run(0.1f);
    EXPECT_EQ(m_Animator.CurrentStateName(), "Idle");
    int reports = 0;
    for (const std::string& line : Log::Recent(50))
        reports += line.find("no trigger \"Fly\"") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(Log::Contains("no float \"Squat\""));
    EXPECT_TRUE(Log::Contains("no bool \"Nothing\""));
}

// An error starts with the file name, then gives the path of keys and zero-based indices to the
// faulty place, then the reason. The checks look for these parts inside the message, so changing a
// path or a reason in the parser means changing it here.
TEST(AnimatorControllerTest, BrokenControllersNameThePlace) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"states": []})", "/states: expected a list of states"},
        {R"({"states": [{"name": "A", "clip": "a"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "/transitions/0/to: no state is named \"B\""},
        {R"({"states": [{"name": "A", "clip": "a"}], "transitions": [{"from": "A", "to": "A"}]})",
         "/transitions/0: a transition needs conditions or an exit time"},
        {R"({"parameters": {"Go": "bool"}, "states": [{"name": "A", "clip": "a"}],
            "transitions": [{"from": "any", "to": "A", "conditions": [{"trigger": "Go"}]}]})",
         "/transitions/0/conditions/0/trigger: \"Go\" is a parameter of another type"},
        {R"({"states": [{"name": "A", "clip": "a", "colour": 1}]})", "/states/0: unknown key \"colour\""},
        {R"({"states": [{"name": "A", "blend": {"x": "Speed", "clips": []}}]})",
         "/states/0/blend/x: no parameter is named \"Speed\""},
        {"{ nope", "not valid JSON"},
    };
    for (const auto& c : cases) {
        const auto parsed = AnimatorController::Parse(c.json, "Soldier.animator.json");
        ASSERT_FALSE(parsed) << c.json;
        EXPECT_NE(parsed.Error().find("Soldier.animator.json: "), std::string::npos) << parsed.Error();
        EXPECT_NE(parsed.Error().find(c.error), std::string::npos) << parsed.Error();
    }
}

TEST(BlendWeightsTest, AlongOneParameterAndAcrossTwo) {
    // The thresholds are out of order on purpose of the check: 2.0 lies half way between 1.0 at
    // index 0 and 3.0 at index 2, though 0.0 stands between them in the list.
    const float thresholds[] = {1.0f, 0.0f, 3.0f};
    float weights[3];
    BlendWeights::Along(thresholds, 2.0f, weights);
    EXPECT_FLOAT_EQ(weights[0], 0.5f);
    EXPECT_FLOAT_EQ(weights[1], 0.0f);
    EXPECT_FLOAT_EQ(weights[2], 0.5f);
    // Below the lowest threshold nothing is extrapolated; the clip at 0.0, index 1, takes the
    // whole weight.
    BlendWeights::Along(thresholds, -4.0f, weights);
    EXPECT_FLOAT_EQ(weights[1], 1.0f);

    const Vector2 points[] = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}};
    float plane[4];
    // Standing exactly on a clip's point must give that clip alone, without a trace of its
    // neighbours.
    for (const Vector2& at : points) {
        BlendWeights::Across(points, at, plane);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(plane[i], points[i] == at ? 1.0f : 0.0f);
    }
    // Seen from (-1, 0), this point is 1.3 along the way to (0, 0), so it has passed that
    // neighbour. The weight 1 - 1.3 is negative and is cut to 0, which is why it can be compared
    // exactly.
    BlendWeights::Across(points, {0.3f, 0.6f}, plane);
    EXPECT_FLOAT_EQ(plane[0] + plane[1] + plane[2] + plane[3], 1.0f);
    EXPECT_EQ(plane[3], 0.0f) << "the point on the far side takes no part";
}

TEST(ClipPlayerTest, PlaysCrossFadesAndStops) {
    Engine engine;
    SceneObject& gun = SceneObject::Create("Gun");
    // The name must be "Arm", the path in the test clips, or the player would have nothing to
    // move.
    SceneObject& arm = SceneObject::Create("Arm", &gun.GetNode());
    auto& player = gun.AddComponent<ClipPlayer>();
    player.SetClips(TestClips());
    player.SetLoop("Side", true);

    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.ClipLength("Jump"), 0.5f);
    EXPECT_FLOAT_EQ(player.ClipLength("Nothing"), 0.0f);
    ASSERT_TRUE(player.Play("Jump"));
    EXPECT_TRUE(player.IsPlaying("Jump"));
    EXPECT_NEAR(arm.GetNode().LocalPosition().y, 2.0f, 1e-5f) << "the first frame shows at once";
    // At 1/60 s a step this is about 0.67 s, longer than the 0.5 s Jump.
    for (int i = 0; i < 40; ++i) engine.StepFixed();
    EXPECT_FALSE(player.IsPlaying()) << "a once clip ends";
    EXPECT_NEAR(arm.GetNode().LocalPosition().y, 2.0f, 1e-5f) << "and holds its last frame";

    ASSERT_TRUE(player.CrossFade("Side", 0.5f));
    // 15 steps are 0.25 s, half of the fade, so the arm is midway between the held end of Jump at
    // (0, 2, 0) and Side at (1, 0, 0), which is (0.5, 1, 0).
    for (int i = 0; i < 15; ++i) engine.StepFixed();
    EXPECT_NEAR(arm.GetNode().LocalPosition().x, 0.5f, 0.02f);
    EXPECT_NEAR(arm.GetNode().LocalPosition().y, 1.0f, 0.04f);
    // Another 2 s, twice the length of Side, so it can still be playing only because it was set to
    // loop.
    for (int i = 0; i < 120; ++i) engine.StepFixed();
    EXPECT_TRUE(player.IsPlaying("Side")) << "a loop goes on";
    EXPECT_EQ(player.CurrentClip(), "Side");

    EXPECT_FALSE(player.Play("Reload"));
    EXPECT_TRUE(player.IsPlaying("Side")) << "an unknown clip changes nothing";
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

TEST(ClipSamplingTest, LinearStepAndRotation) {
    ClipChannel position;
    // x rises by 2 in the first second and y by 4 in the next, so the middle of each span gives 1
    // and 2. A time of 9 s is past the last key and holds its value.
    position.m_Times = {0.0f, 1.0f, 2.0f};
    position.m_Values = {Vector4(0.0f), Vector4(2, 0, 0, 0), Vector4(2, 4, 0, 0)};
    EXPECT_FLOAT_EQ(position.Sample(0.5f).x, 1.0f);
    EXPECT_FLOAT_EQ(position.Sample(1.5f).y, 2.0f);
    EXPECT_FLOAT_EQ(position.Sample(9.0f).y, 4.0f);
    // Step keeps a key's value until the next key's time is reached: 0.99 still reads x = 0, and
    // exactly 1.0 reads 2.
    position.m_Interpolation = ClipInterpolation::Step;
    EXPECT_FLOAT_EQ(position.Sample(0.99f).x, 0.0f);
    EXPECT_FLOAT_EQ(position.Sample(1.0f).x, 2.0f);

    ClipChannel turn;
    turn.m_Property = ClipProperty::Rotation;
    const Quaternion quarter = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    turn.m_Times = {0.0f, 1.0f};
    // A channel stores a rotation as x, y, z, w, while glm's quaternion constructor takes w first,
    // so the parts are reordered when the sample is turned back below.
    turn.m_Values = {Vector4(0, 0, 0, 1), Vector4(quarter.x, quarter.y, quarter.z, quarter.w)};
    const Vector4 half = turn.Sample(0.5f);
    const float angle = glm::degrees(glm::angle(Quaternion(half.w, half.x, half.y, half.z)));
    EXPECT_NEAR(angle, 45.0f, 1e-3f);

    // The last key at 2 s sets the length. At 5 s a loop has played twice and is 5 - 4 = 1 s into
    // its third round, while a clip played once stays at its end, 2 s.
    const AnimationClip clip("Walk", {position});
    EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
    EXPECT_FLOAT_EQ(clip.LocalTime(5.0f, true), 1.0f);
    EXPECT_FLOAT_EQ(clip.LocalTime(5.0f, false), 2.0f);
}

}  // namespace
}  // namespace engine::test
