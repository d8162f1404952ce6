/*
 * Brings the home scene up in two stages. Waking passes the layers to the view manager and makes
 * sure the defaults are loaded; starting then builds the gun icon list, opens the top bar and the
 * board, and sets the stamina countdown and music going. The order inside the start matters,
 * because the board is handed both the top bar and the finished icon list.
 */
#include "game/flow/MainMenuScene.h"

#include <any>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "game/ads/SDKMgr.h"
#include "game/config/Const.h"
#include "game/core/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/idle/IdleWeaponView.h"
#include "game/model/UserModel.h"
#include "game/model/WeaponModel.h"
#include "game/ui/PermanentView.h"
#include "game/ui/UIMgr.h"

namespace armory {

namespace {

// "Sprites/Guns/Gun_07" -> "Gun_07".
std::string_view SpriteName(std::string_view path) {
    // A path without a slash is already a bare name and comes back whole. The result points into
    // the caller's text, so it must not outlive it.
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void MainMenuScene::OnAwake() {
    SceneCtr::OnAwake();
    UIMgr::Instance().m_Second = m_Second;
    // Started straight into the home scene (no boot scene): the defaults still apply.
    if (!Const::isInit) Const::LoadDefaults();
}

void MainMenuScene::Start() {
    GameManager& game = GameManager::Instance();
    game.m_CanReport = true;
    UserModel::Instance().SetNewInstal(false);
    SoundManager::Instance().StopAllAudio();
    BuildWeaponSprites();

    UIMgr& views = UIMgr::Instance();
    // The cast gives null if the view is missing or of another type. The board still gets the
    // value, wrapped as a PermanentView*, so its reader has to ask for exactly that type.
    auto* topBar = dynamic_cast<PermanentView*>(views.LoadUIByName(kPermanentView, m_Second.Get(), true));
    if (auto* board = dynamic_cast<IdleWeaponView*>(
            views.LoadUIByName(kIdleWeaponView, IdleWeaponViewParent.Get(), true))) {
        board->Light_Canvas = Light_Canvas;
        board->Show(std::any(topBar));
        board->SetWeaponSprites(weapons, IdleShowTest.Get());
    }
    game.StartClacStaminaTime();
    SoundManager::Instance().PlayBGM(kMusic);
    TellOfFreshSave(game);
}

void MainMenuScene::TellOfFreshSave(GameManager& game) {
    const engine::KeyValueStore* store = engine::Engine::Current().Store();
    // The flag sits in the game manager rather than in this scene, so coming back to the home
    // scene does not repeat the message.
    if (game.m_ToldOfFreshSave || store == nullptr || !store->MovedAsideTo()) return;
    game.m_ToldOfFreshSave = true;
    SDKMgr::ShowToast(kFreshSaveToast);
}

// The order follows the weapon list, not m_AllGuns. GetSprite relies on each gun matching exactly
// one icon, since its index is counted from the id alone.
void MainMenuScene::BuildWeaponSprites() {
    weapons.clear();
    for (const Weapon& weapon : WeaponModel::Instance().WeaponList())
        for (const SpriteRef& sprite : m_AllGuns)
            if (SpriteName(sprite) == weapon.GunModel()) weapons.push_back(sprite);
}

const SpriteRef& MainMenuScene::GetSprite(int id) const {
    // Id 1 reads entry 0. Id 0 or a negative id wraps to a huge index, so at() throws for it just
    // as for an id past the end.
    return weapons.at(static_cast<std::size_t>(id - 1));
}

ARMORY_COMPONENT(MainMenuScene) {
    fields.Include<SceneCtr>();
    fields.Add("m_Second", &MainMenuScene::m_Second);
    fields.Add("IdleWeaponViewParent", &MainMenuScene::IdleWeaponViewParent);
    fields.Add("IdleShowTest", &MainMenuScene::IdleShowTest);
    fields.Add("Light_Canvas", &MainMenuScene::Light_Canvas);
    fields.Add("m_AllGuns", &MainMenuScene::m_AllGuns);
}

}  // namespace armory
