#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/Decimal.h"
#include "game/core/EventArgs.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace armory {

class IdleWeaponView;
class Weapon;

// One slot of the merge board: shows the gun standing on it, runs the gun's payout timer (which
// only drives the floating "$"; the board's one-second tick credits the gold) and takes the finger:
// a gun dropped on a gun of its level merges into the next level, on any other tile the two swap,
// on the trash can it is sold. The tile's level is stored through WeaponModel, its timer under
// "TIME" + slot number.
class IdleWeapon : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
public:
    static constexpr const char* TIME = "TIME";
    static constexpr float kDragAlpha = 0.6f;
    // Where the drag icon waits between drags, out of sight.
    static constexpr float kDragIconParked = -1000.0f;

    // Called once by the board at its first run: loads the slot and its stored timer.
    void Init(IdleWeaponView& view);
    // Fills the tile (level 0 empties it), stores the slot and asks the board to recount its rate.
    void WeaponComeIn(int level, float timer, const Decimal& outGold, const Decimal& showGold, int intervalMs,
                      const Decimal& goldSecond);
    // Fills the tile with a fresh gun of the catalogue (timer 0).
    void WeaponComeIn(const Weapon& weapon);
    // Empties the tile without telling anyone; the caller recounts.
    void WeaponGetOut();
    void UpdateWeaponIcon();
    void ShowOrHideImgHint(bool show);

    bool IsParkWeapon() const { return isParkWeapon; }
    int Weapon_Id() const { return weapon_id; }
    float Timer() const { return timer; }
    // A merge result is on its way to this tile: it looks empty but is taken.
    bool AwaitingMerge() const { return m_AwaitingMerge; }

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    // Slot number 0..11, set in the board's layout; equals the tile's index on the board.
    int parkid = 0;

private:
    ARMORY_COMPONENT_ACCESS(IdleWeapon);

    // What the tile holds, as it is handed from tile to tile in a swap.
    struct Content {
        int level = 0;
        float timer = 0.0f;
        Decimal outGold;
        Decimal showGold;
        int intervalMs = 0;
        Decimal goldSecond;
    };
    Content TakeContent() const;
    void ComeIn(const Content& content);

    // The element under the finger: the second hit, since the drag icon under the finger is the first.
    engine::SceneObject* GetOverUI(const engine::Vector2& position) const;
    void Merge(IdleWeapon& target);
    // Whether the merge-up offer applies to a merge of two level-l guns reaching level n, with
    // maxUnlocked the highest level reached before the merge.
    bool MergeUpOffered(int l, int n, int maxUnlocked) const;
    void OpenMergeUpOffer(IdleWeapon& target, int n);
    void Sell(engine::SceneObject& trashCan);
    // Back to the normal tint, drag icon out of sight.
    void PutBack();
    void SetIconAlpha(float alpha);
    void StoreTimer() const;
    void Notify(const char* name, EventRecord* record = nullptr);

    engine::Ref<IdleWeaponView> m_View;
    engine::Ref<engine::Image> imgHint;
    engine::Ref<engine::Image> imgWeaponIcon;
    engine::Ref<engine::Text> txtWeaponID;
    engine::Ref<engine::Image> imgDragWeaponIcon;

    int weapon_id = 0;
    bool isParkWeapon = false;
    float timer = 0.0f;
    float gold_interval = 0.0f;
    Decimal out_Gold;
    Decimal out_Show_Gold;
    Decimal output_gold_second;
    bool showText = false;
    bool showImgHint = false;
    bool m_EnterDelete = false;
    bool m_AwaitingMerge = false;
    GoldArgs m_GoldArgs;
};

}  // namespace armory
