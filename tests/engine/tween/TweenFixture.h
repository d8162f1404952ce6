#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A running engine with one scene object to animate, stepped at the fixed 1/60 s.
class TweenFixture : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_Engine.StepFixed();
    }
    Node& TargetNode() { return m_Object.GetNode(); }

    Engine m_Engine;
    SceneObject& m_Object = SceneObject::Create("Target");
};

}  // namespace engine
