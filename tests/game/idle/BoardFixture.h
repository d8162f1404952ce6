#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UiLocator.h"
#include "game/flow/GameManager.h"
#include "game/idle/IdleWeapon.h"
#include "game/idle/IdleWeaponView.h"
#include "game/model/PlayerModel.h"
#include "game/model/WeaponModel.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIMgr.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory::test {

// The real game on a fresh save, booted into the home scene with the merge board up. Touches go
// through engine::Input, so the event system delivers them as it does to a player's finger.
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::Main().SetManual(true);
        // A fixed start at a whole second: time away is paid in whole seconds.
        engine::WallClock::Main().Set(engine::DateTime::FromCivil(2026, 3, 1, 8));
        engine::Log::ClearMemory();
        if (!m_NewPlayer) MarkTutorialsDone();
        m_Session = std::make_unique<GameSession>(GameSession::Options{m_Scratch.Path()});
        ASSERT_TRUE(m_Session->Start());
        for (int i = 0; i < 600 && !BoardStarted(); ++i) m_Session->FixedFrame();
        ASSERT_TRUE(BoardStarted()) << "the home scene never opened the board";
    }
    void TearDown() override {
        m_Session.reset();
        engine::WallClock::Main().SetManual(false);
    }

    // A save whose player has been through both guided tutorials, so that the board is free to
    // use from the start.
    void MarkTutorialsDone() const {
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(m_Scratch.Path() / GameSession::kSaveFileName));
        for (const char* key : {"m_GuideHechengBtn_PlayerModel", "m_GuideHecheng_PlayerModel",
                                "m_GuideHechengBtn_second_PlayerModel", "m_GuideHecheng_second_PlayerModel"})
            store.SetString(key, "true");
        store.Close();
    }

    bool BoardStarted() const {
        const IdleWeaponView* board = Board();
        return board && board->Started();
    }
    IdleWeaponView* Board() const { return GameManager::Instance().m_IdleWeaponView.Get(); }
    IdleWeapon& Tile(int slot) const { return *Board()->Tile(slot); }
    static PlayerModel& Player() { return PlayerModel::Instance(); }
    static WeaponModel& Weapons() { return WeaponModel::Instance(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_Session->FixedFrame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Runs until the board's once-a-second gold tick has just paid, so that the next few frames
    // are free of it.
    void AfterGoldTick() {
        const Decimal before = Player().Gold();
        for (int i = 0; i < 61 && Player().Gold() == before; ++i) Frames(1);
    }

    static engine::SceneObject& Named(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::FindByName(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    static engine::Vector2 Centre(const std::string& name) {
        const auto centre = engine::UiLocator::ScreenCentre(Named(name));
        EXPECT_TRUE(centre.has_value()) << name << " is not on the screen";
        return centre.value_or(engine::Vector2(0.0f));
    }
    // The board's object of that name, switched on or off.
    engine::SceneObject& Part(const std::string& name) const {
        engine::SceneObject* found = FindBelow(Board()->GetSceneObject(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static engine::SceneObject* FindBelow(engine::SceneObject& object, const std::string& name) {
        if (object.Name() == name) return &object;
        for (const auto& child : object.Children())
            if (engine::SceneObject* found = FindBelow(*child, name)) return found;
        return nullptr;
    }
    static std::string SlotName(int slot) { return "Slot_" + std::to_string(slot); }

    void Tap(const std::string& name) {
        const engine::Vector2 at = Centre(name);
        Input().QueuePointerDown(at);
        Frames(1);
        Input().QueuePointerUp(at);
        Frames(1);
    }
    // Press, ten moves and a release, one frame each, as a finger would.
    void Drag(const std::string& from, const std::string& to) {
        const engine::Vector2 start = Centre(from);
        const engine::Vector2 end = Centre(to);
        Input().QueuePointerDown(start);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            Input().QueuePointerMove(start + (end - start) * (static_cast<float>(i) / 10.0f));
            Frames(1);
        }
        Input().QueuePointerUp(end);
        Frames(1);
    }
    void DragSlot(int from, int to) { Drag(SlotName(from), SlotName(to)); }

    // Lays the board out as given (level per slot, 0 empty) through the board's own placing.
    void SetBoard(const std::vector<int>& levels) {
        for (int slot = 0; slot < IdleWeaponView::kSlotCount; ++slot) {
            const int level =
                slot < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(slot)] : 0;
            if (level == 0)
                Tile(slot).WeaponComeIn(0, 0.0f, Decimal(), Decimal(), 0, Decimal());
            else
                Board()->CreateParkWeapon(slot, Weapons().GetWeaponById(level));
        }
    }
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (int slot = 0; slot < IdleWeaponView::kSlotCount; ++slot)
            levels.push_back(Tile(slot).Weapon_Id());
        return levels;
    }
    std::string Stored(const std::string& key) { return m_Session->Store().GetString(key); }
    int StoredInt(const std::string& key) { return m_Session->Store().GetInt(key, -1); }
    static int LogCount(const std::string& text) {
        int count = 0;
        for (const std::string& line : engine::Log::Recent(engine::Log::kMemoryLines))
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    static bool ViewOpen(const std::string& name) {
        const std::vector<std::string> open = UIMgr::Instance().OpenViewNames();
        return std::find(open.begin(), open.end(), name) != open.end();
    }
    // Closes the open view of that name as its own close would, and lets the frame end.
    void CloseView(const std::string& name) {
        if (engine::SceneObject* view = engine::SceneObject::FindByName(name))
            if (UIBase* base = view->GetComponent<UIBase>()) base->Close();
        Frames(2);
    }

    engine::Input& Input() { return m_Session->GetEngine().GetInput(); }

    // A fixture for a player who has not been through the tutorials sets this before SetUp.
    bool m_NewPlayer = false;
    engine::test::ScratchDirectory m_Scratch;
    std::unique_ptr<GameSession> m_Session;
};

}  // namespace armory::test
