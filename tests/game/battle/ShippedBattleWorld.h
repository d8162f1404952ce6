#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Screen.h"
#include "game/flow/GameManager.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory::test {

// A window the battle is played in, named for the test's output.
struct ScreenShape {
    const char* name;
    int width;
    int height;
};

inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
}

// The real game with its shipped content on a window of the given size, past the home screen
// into a level, as Play takes the player there.
class ShippedBattleWorld : public HomeSceneWorld {
protected:
    void StartBattle(const ScreenShape& shape, int level) {
        engine::Screen::SetSize(shape.width, shape.height);
        HomeSceneWorld::SetUp();
        ASSERT_TRUE(LevelModel::Instance().SetLevelByID(level));
        ASSERT_TRUE(PlayerModel::Instance().GetStamina(1));
        GameManager::Instance().LoadPlayScene();
        Engine().Scenes().LoadScene(GameManager::kBattleScene);
        Frames(30);
        ASSERT_EQ(Engine().Scenes().ActiveSceneName(), GameManager::kBattleScene);
    }
    void TearDown() override {
        HomeSceneWorld::TearDown();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
};

}  // namespace armory::test
