/*
 * Feeds the HUD the events of a battle and checks what it shows and what it passes on to
 * GameManager. The fixture opens GameView, hands it a weapon camera and the canvas through Show,
 * and then sends "HPChange" records built by HitEnemy and HitPlayer. No fighter takes part, so
 * each test picks the health before and after a hit freely. Bars, banners and fades run on
 * simulated time and are checked part of the way through and again after their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ColorCorrection.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/DieOfCamerAni.h"
#include "game/battle/GameView.h"
#include "game/battle/HPChangeItem.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/flow/GameManager.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

// The HUD over the real home scene, fed the battle's events: a player rig with its weapon
// camera at the origin looking along +Z, enemies as bare scene objects.
class GameViewTest : public test::HomeSceneWorld {
protected:
    void SetUp() override {
        HomeSceneWorld::SetUp();
        m_Player = &engine::SceneObject::Create("PlayerRig");
        // The camera hangs under the rig, which lets a test use it as an attacker that belongs to
        // the player without being the rig itself.
        engine::SceneObject& weapon = engine::SceneObject::Create("WeaponCamera");
        weapon.GetNode().SetParent(&m_Player->GetNode(), false);
        weapon.AddComponent<engine::Camera>();
        m_Weapon = &weapon;
        m_Main = &engine::SceneObject::Create("BattleMainCamera");
        // The tag goes on this camera and not on the weapon's, so a lookup of the main camera
        // cannot end at the weapon.
        m_Main->SetTag("MainCamera");
        m_Main->AddComponent<engine::Camera>();
        m_View = &Open<GameView>("GameView");
        GameStartArgs start;
        start.m_Camera = &weapon;
        start.m_Canvas = UIMgr::Instance().m_Canvas;
        m_View->Show(start);
        Frames(1);
        // GameManager outlives a single test, so the counters start from zero here and the tests
        // can compare exact numbers.
        GameManager::Instance().killNum = 0;
        GameManager::Instance().headShot = 0;
        Dispatcher::getInstance().AddObserver(*m_Player, "PlayerReloadGun",
                                              [this](EventRecord*) { ++m_Reloads; });
    }
    engine::SceneObject& Enemy(const engine::Vector3& at) {
        engine::SceneObject& enemy = engine::SceneObject::Create("Enemy");
        enemy.GetNode().SetPosition(at);
        return enemy;
    }
    // attacker null: the player's rig.
    void HitEnemy(engine::SceneObject& enemy, int before, int after, bool headShot = false,
                  engine::SceneObject* attacker = nullptr) {
        // Full health is fixed at 100, so before and after read directly as percentages of the
        // bar. A negative after stands for a hit stronger than the health that was left.
        DamageArgs args;
        args.HP = 100;
        args.damageBeforeHP = before;
        args.damageLaterHP = after;
        args.isHeadShot = headShot;
        args.damageGo = &enemy;
        args.attackGo = attacker ? attacker : m_Player.Get();
        Dispatcher::getInstance().Notify("HPChange", &args);
    }
    // The health before is set one point above the health after, so each call is a small hit that
    // lands on the wanted value, even when that is higher than the value of the previous call.
    void HitPlayer(int after, engine::SceneObject* attacker = nullptr) {
        DamageArgs args;
        args.isPlayer = true;
        args.HP = 100;
        args.damageBeforeHP = after + 1;
        args.damageLaterHP = after;
        args.damageGo = m_Player;
        args.attackGo = attacker;
        Dispatcher::getInstance().Notify("HPChange", &args);
    }
    // Finds the bar by the identity of the enemy object and gives null when the enemy has none,
    // which is also the case once it has been killed.
    HPChangeItem* Bar(const engine::SceneObject& enemy) const {
        for (const auto& [target, item] : m_View->HPChangeItemDic)
            if (target.Get() == &enemy) return item.Get();
        return nullptr;
    }

    engine::Ref<engine::SceneObject> m_Player;
    engine::Ref<engine::SceneObject> m_Weapon;
    engine::Ref<engine::SceneObject> m_Main;
    engine::Ref<GameView> m_View;
    int m_Reloads = 0;
};

TEST_F(GameViewTest, ASecondHitReusesTheEnemysBarWhichDrainsOnFromWhereItStood) {
    engine::SceneObject& enemy = Enemy({0.0f, 0.0f, 10.0f});
    // The later-health image jumps to 0.6 at once, while the other drains from 1.0 to 0.6 over
    // half a second and so stands near 0.8 after 0.25 s.
    HitEnemy(enemy, 100, 60);
    HPChangeItem* bar = Bar(enemy);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->imgLaterHP->FillAmount(), 0.6f);
    RunFor(0.25);
    EXPECT_NEAR(bar->imgBeforeHP->FillAmount(), 0.8f, 0.02f) << "halfway through the half-second drain";

    // The running drain stood near 0.8, but the new one starts at this hit's own 60 / 100 = 0.6
    // and ends at 0.2.
    HitEnemy(enemy, 60, 20);
    EXPECT_EQ(Bar(enemy), bar) << "the same bar";
    EXPECT_EQ(m_View->HPChangeItemDic.size(), 1u);
    EXPECT_FLOAT_EQ(bar->imgBeforeHP->FillAmount(), 0.6f) << "drains from the health before this hit";
    EXPECT_FLOAT_EQ(bar->imgLaterHP->FillAmount(), 0.2f);
    RunFor(0.6);
    EXPECT_NEAR(bar->imgBeforeHP->FillAmount(), 0.2f, 0.001f);
    EXPECT_TRUE(bar->GetSceneObject().ActiveSelf());
}

TEST_F(GameViewTest, AnOverkillIsAKillWhoseBarDrainsEmptyAndGoesBackToItsPool) {
    engine::SceneObject& enemy = Enemy({0.0f, 0.0f, 10.0f});
    HitEnemy(enemy, 100, 60);
    // The pointer has to be taken before the kill, because Bar no longer finds the enemy
    // afterwards. It stays usable since the bar is only deactivated, not destroyed.
    HPChangeItem* bar = Bar(enemy);
    ASSERT_NE(bar, nullptr);
    HitEnemy(enemy, 60, -20);
    EXPECT_EQ(GameManager::Instance().killNum, 1);
    EXPECT_EQ(Bar(enemy), nullptr) << "the dead enemy leaves the list";
    // -20 is shown as an empty bar and not as a negative fill.
    EXPECT_FLOAT_EQ(bar->imgLaterHP->FillAmount(), 0.0f);
    EXPECT_TRUE(m_View->imgOnShot->GetSceneObject().ActiveSelf());
    EXPECT_EQ(m_View->imgOnShot->Sprite(), m_View->shotSprites[1]);
    RunFor(0.6);
    EXPECT_FALSE(bar->GetSceneObject().ActiveSelf()) << "back in the pool";
    // The bar's draining image is full again, ready for the next enemy that takes it from the
    // pool.
    EXPECT_FLOAT_EQ(bar->imgBeforeHP->FillAmount(), 1.0f);
    RunFor(0.6);
    EXPECT_FALSE(m_View->imgOnShot->GetSceneObject().ActiveSelf()) << "the banner goes after a second";
}

TEST_F(GameViewTest, OnlyThePlayersOwnKillsGetBannersAndHeadshotsButEveryDeathCounts) {
    engine::SceneObject& first = Enemy({0.0f, 0.0f, 10.0f});
    // The enemy is named as its own attacker, so the death counts as a kill but brings neither a
    // headshot nor a banner.
    HitEnemy(first, 100, 0, true, &first);
    EXPECT_EQ(GameManager::Instance().killNum, 1);
    EXPECT_EQ(GameManager::Instance().headShot, 0);
    EXPECT_FALSE(m_View->imgOnShot->GetSceneObject().ActiveSelf());

    engine::SceneObject& second = Enemy({0.0f, 0.0f, 10.0f});
    HitEnemy(second, 100, 0, true);
    EXPECT_EQ(GameManager::Instance().killNum, 2);
    EXPECT_EQ(GameManager::Instance().headShot, 1);
    EXPECT_EQ(m_View->imgOnShot->Sprite(), m_View->shotSprites[0]);

    engine::SceneObject& third = Enemy({0.0f, 0.0f, 10.0f});
    // The attacker is the weapon camera, a child of the rig, so comparing with the rig object
    // alone would not be enough.
    HitEnemy(third, 100, 0, true, m_Weapon.Get());
    EXPECT_EQ(GameManager::Instance().headShot, 2)
        << "a shot from anywhere in the player's rig is the player's";
}

TEST_F(GameViewTest, HealthLooksAndTheLowHealthOverlayFromThirtyOn) {
    struct Case {
        int hp;
        std::size_t look;
        bool overlay;
    };
    // The order of the cases matters, because the overlay never goes away again: 31 comes before
    // it appears and 45 after. Looks change below 90 and again below 60, where 60 itself still has
    // the middle one.
    for (const Case& c : {Case{95, 0, false}, Case{90, 0, false}, Case{89, 1, false}, Case{60, 1, false},
                          Case{31, 2, false}, Case{30, 2, true}, Case{45, 2, true}, Case{-5, 2, true}}) {
        SCOPED_TRACE(c.hp);
        HitPlayer(c.hp);
        EXPECT_EQ(m_View->txtHP->String(), std::to_string(c.hp));
        // At -5 the text shows the raw number while the fill stops at 0.
        EXPECT_FLOAT_EQ(m_View->imgHP->FillAmount(), std::max(0.0f, c.hp * 0.01f));
        EXPECT_EQ(m_View->imgHP->Sprite(), m_View->hpSprites[c.look]);
        EXPECT_EQ(m_View->imgDamage->ActiveSelf(), c.overlay) << "the overlay stays once shown";
    }
}

TEST_F(GameViewTest, TheHitArrowTurnsTowardsTheAttackerAndGoesAfterHalfASecond) {
    struct Case {
        const char* where;
        engine::Vector3 at;
        float angle;
    };
    // The rig stands at the origin and looks along +Z. A positive turn about z is
    // counter-clockwise, so an attacker on the right gives -90. The height of 3 in that case must
    // not change the angle.
    for (const Case& c :
         {Case{"ahead", {0.0f, 0.0f, 10.0f}, 0.0f}, Case{"right", {10.0f, 3.0f, 0.0f}, -90.0f},
          Case{"left", {-10.0f, 0.0f, 0.0f}, 90.0f}}) {
        SCOPED_TRACE(c.where);
        engine::SceneObject& attacker = Enemy(c.at);
        HitPlayer(80, &attacker);
        ASSERT_TRUE(m_View->Damage->ActiveSelf());
        // The same turn, read back in 0..360.
        EXPECT_NEAR(std::remainder(m_View->Damage->GetNode().LocalEulerAngles().z - c.angle, 360.0f), 0.0f,
                    0.1f);
        // The arrow has gone by 0.6 s, so the next case starts with it hidden and really tests
        // that it is shown again.
        RunFor(0.6);
        EXPECT_FALSE(m_View->Damage->ActiveSelf());
    }
}

TEST_F(GameViewTest, ReloadingAFullMagazineDoesNothing) {
    Press(m_View->btnReloading);
    EXPECT_EQ(m_Reloads, 0);
    // Only the text of the counter changes between the two presses, so the reload button must go
    // by what that text says.
    m_View->txtCurrentBullet->SetText("3");
    Press(m_View->btnReloading);
    EXPECT_EQ(m_Reloads, 1);
}

TEST_F(GameViewTest, TheGameManagerReachesTheHudsAmmunitionCounterAndCrosshair) {
    GameManager& game = GameManager::Instance();
    EXPECT_EQ(game.m_GameView.Get(), m_View.Get());
    game.UpdateBullet(7);
    EXPECT_EQ(m_View->txtCurrentBullet->String(), "7");
    ASSERT_NE(game.GetAimPoint(), nullptr);
    // The arms and centre the player controller spreads and tints.
    for (const char* part : {"Dir_Up", "Dir_Right", "Dir_Down", "Dir_Left", "Image"})
        EXPECT_NE(game.GetAimPoint()->FindChild(part), nullptr) << part;
    // GameManager must not keep handing out the crosshair of a page that has closed.
    m_View->Close();
    Frames(1);
    EXPECT_EQ(game.GetAimPoint(), nullptr);
}

TEST_F(GameViewTest, ALostLevelClosesTheHudAndFadesTheMainCameraToGrey) {
    OverArgs over;
    over.isWin = false;
    Dispatcher::getInstance().Notify("GameOverShowView", &over);
    Frames(1);
    EXPECT_FALSE(m_View);
    engine::Camera* main = engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    // The fade is looked for on the main camera because the HUD that received the event is already
    // gone and could not run it.
    const auto* fade = main->GetSceneObject().GetComponent<DieOfCamerAni>();
    ASSERT_NE(fade, nullptr);
    RunFor(0.5);
    // Saturation falls from 1 to 0 in about a second: near 0.5 halfway, and exactly 0 after 1.1 s
    // with the fade reported as finished.
    EXPECT_NEAR(main->GetSceneObject().GetComponent<engine::ColorCorrection>()->saturation, 0.5f, 0.05f);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(main->GetSceneObject().GetComponent<engine::ColorCorrection>()->saturation, 0.0f);
    EXPECT_FALSE(fade->Fading());
}

}  // namespace
}  // namespace armory
