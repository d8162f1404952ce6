#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "game/flow/GameManager.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory::test {

// The real game with its shipped content on a window of the given size, past the home screen
// into a level, as Play takes the player there.
class ShippedBattleWorld : public HomeSceneWorld {
protected:
    void StartBattle(int width, int height, int level) {
        engine::Screen::SetSize(width, height);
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
