#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/EventArgs.h"
#include "game/flow/SceneCtr.h"

namespace armory {

class GameManager;

// The home scene: opens the top bar and the merge board, hands the board the gun icons, starts
// the stamina countdown and the home music.
class MainMenuScene : public SceneCtr {
public:
    static constexpr const char* kPermanentView = "PermanentView";
    static constexpr const char* kIdleWeaponView = "IdleWeaponView";
    static constexpr const char* kMusic = "BGM_01";
    static constexpr const char* kFreshSaveToast =
        "Save unreadable: a fresh game started, the old one is kept.";

    void Start() override;

    // The icon of gun id (entry id - 1 of weapons).
    const SpriteRef& GetSprite(int id) const;

    // The layer of reward pop-ups, handed to the view manager.
    engine::Ref<engine::SceneObject> m_Second;
    engine::Ref<engine::SceneObject> IdleWeaponViewParent;
    // Handed to the board with the icons: its floating-text layer.
    engine::Ref<engine::SceneObject> IdleShowTest;
    engine::Ref<engine::SceneObject> Light_Canvas;
    // Every gun icon; the file name of each is a gun's GunModel.
    std::vector<SpriteRef> m_AllGuns;
    // The icons in gun order, built at start.
    std::vector<SpriteRef> weapons;

protected:
    ARMORY_COMPONENT_ACCESS(MainMenuScene);
    void OnAwake() override;

private:
    void BuildWeaponSprites();
    // An unreadable save was moved aside at start: the player learns why the progress is gone.
    void TellOfFreshSave(GameManager& game);
};

}  // namespace armory
