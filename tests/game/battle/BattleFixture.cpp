/*
 * Builds a small battle in code from tables and templates it writes itself, then plays it with
 * fixed steps and a simulated finger. SetUp clears shared state, stops the wall clock and puts the
 * data in place before it registers the scene builders; StartBattle then loads the scene, which
 * runs BuildScene. The helpers after it advance the game through StepFixed and measure waits in
 * game time, so results do not depend on the speed of the machine. The finger's position and
 * pressed state live in the fixture and carry over from one aim to the next. TearDown undoes the
 * process-wide changes in turn, scenes first.
 */
#include "tests/game/battle/BattleFixture.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/battle/AimSolver.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/CmdComponent.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/GameScene.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/MoveComponentPlus.h"
#include "game/battle/PlayerControllerComponent.h"
#include "game/battle/ScreenTouch.h"
#include "game/battle/ShootComponent.h"
#include "game/battle/TimeLineManager.h"
#include "game/config/Const.h"
#include "game/core/SingletonRegistry.h"
#include "game/flow/GameManager.h"

namespace armory::test {

namespace {

using engine::SceneObject;
using engine::Vector3;

// The wall clock stands at this moment at the start of each test and moves only when the test
// advances it.
const engine::DateTime kStart = engine::DateTime::FromCivil(2024, 6, 1, 12, 0, 0);

// Creates missing folders and replaces an existing file. Binary mode keeps each "\n" as one byte
// on every platform, and the temporary stream closes at the end of the statement, so the text can
// be read back at once.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The parent takes ownership. The reference is taken before the move, which empties the unique_ptr
// but leaves the object where it is, so it stays valid as long as the parent keeps the child.
SceneObject& AddChild(SceneObject& parent, const std::string& name, const Vector3& position = Vector3(0.0f)) {
    auto child = std::make_unique<SceneObject>(name);
    SceneObject& ref = *child;
    ref.GetNode().SetLocalPosition(position);
    parent.AdoptChild(std::move(child));
    return ref;
}

// Recommend rises 1, 3, 5 while gun 1 stays at WeaponLevel 1, so the second and third levels are
// played with a gun that is 2 and 4 levels short. Their EnemyHP of 200 and 10 gives the damage
// rule one ordinary result and one that would round down to zero.
constexpr const char* kLevels =
    "[10001]\nLevelID=\"10001\"\nMapID=\"T1\"\nEnemyHP=60\nRecommend=1\nTryGun=0\nIsBoss=0\n"
    "[10002]\nLevelID=\"10002\"\nMapID=\"T1\"\nEnemyHP=200\nRecommend=3\nTryGun=0\nIsBoss=0\n"
    "[10003]\nLevelID=\"10003\"\nMapID=\"T1\"\nEnemyHP=10\nRecommend=5\nTryGun=0\nIsBoss=1\n";

// Joins two other tables: the wave rows name actor 1001, and its GunID must be a row of kGuns.
constexpr const char* kActors = "[1001]\nActorID=\"1001\"\nActorModel=0\nGunID=\"E01\"\nBomb=0\n";

// The GunModel of gun 1 is also the folder name in the template path Guns/PlayerGun/Gun_01/Gun, so
// the two must change together.
constexpr const char* kGuns =
    "[1]\nGunID=\"1\"\nWeaponName=\"Pocket Pup\"\nWeaponLevel=1\nGunModel=\"Gun_01\"\nType=1\nShootTime=0.2\n"
    "Combo=1\nDamage=25\nMagazine=12\nFireRate=10.0\nStability=0.5\n"
    "[E01]\nGunID=\"E01\"\nWeaponName=\"Enemy\"\nWeaponLevel=1\nGunModel=\"E01\"\nType=4\nShootTime=0.5\n"
    "Combo=1\nDamage=5\nMagazine=30\nFireRate=10.0\nStability=0.5\n";

// Path points: the player stands at 1_1 and walks 2_1 → 2_2; the enemies come in from afar.
constexpr const char* kMap = R"({
  "name": "MapT1",
  "children": [
    {"name": "Ground", "layer": "Map", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "m_Size": [80, 1, 80]}]},
    {"name": "MapPathPoint", "children": [
      {"name": "1_1", "position": [0, 0, 0]},
      {"name": "2_1", "position": [0, 0, 0]},
      {"name": "2_2", "position": [0, 0, 3]},
      {"name": "12_1", "position": [2, 0, 22]},
      {"name": "12_2", "position": [2, 0, 14]},
      {"name": "22_1", "position": [-3, 0, 20]}
    ]}
  ]
})";

// The body box is 1.8 high and centred at 0.9, so it spans 0 to 1.8 above the enemy's origin;
// ShootEveryEnemy aims at 1.0, well inside it. The shoot mask holds the player and the map but not
// the other enemies.
constexpr const char* kEnemy = R"({
  "name": "Enemy",
  "tag": "TAG_ENEMY",
  "layer": "Enemy",
  "components": [
    {"type": "EntityStateComponent"},
    {"type": "HealthComponent"},
    {"type": "MoveComponentPlus", "m_moveSpeed": 2},
    {"type": "CmdComponent"},
    {"type": "ShootComponent", "m_layerMask": ["Player", "Map"], "m_templateBulletEffect": "Effects/Tracer"},
    {"type": "EnemyAIComponent"}
  ],
  "children": [
    {"name": "Body", "layer": "Enemy",
     "components": [{"type": "BoxCollider", "m_Size": [0.7, 1.8, 0.5], "m_Center": [0, 0.9, 0]}]},
    {"name": "PosList", "children": [{"name": "ShootPoint", "position": [0, 1.4, 0.3]}]}
  ]
})";

constexpr const char* kGun = R"({"name": "Gun"})";
// Stored under Effects/Tracer, the path kEnemy's ShootComponent names as its bullet effect.
constexpr const char* kTracer = R"({"name": "Tracer", "components": [{"type": "Tracer"}]})";

}  // namespace

void BattleFixture::SetUp() {
    // Singletons outlive a single test, so whatever an earlier one left in them is dropped before
    // anything here uses them.
    SingletonRegistry::ResetAll();
    // Tests search the log for phrases such as "win win win"; a message from an earlier test would
    // satisfy them.
    engine::Log::ClearMemory();
    engine::WallClock::Main().SetManual(true);
    engine::WallClock::Main().Set(kStart);
    const std::filesystem::path shipped =
        std::filesystem::path(ARMORY_DEFAULT_ASSET_DIR) / "StreamingAssets" / "Datas";
    const std::filesystem::path datas = engine::AssetPaths::StreamingAssetsDir() / "Datas";
    std::filesystem::create_directories(datas);
    // The shipped tables go in first and WriteTables then replaces four of them. In the other
    // order copy_file would throw, since it refuses to overwrite an existing file.
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        std::filesystem::copy_file(entry.path(), datas / entry.path().filename());
    WriteTables(kTwoRounds);
    WriteTemplates();
    // A failed open ends SetUp here; the test body is then skipped, but TearDown still runs.
    ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
    m_Engine.SetStore(&m_Store);
    engine::SceneFiles::Install(m_Engine.Scenes());
    m_Engine.Scenes().RegisterBuilder(GameManager::kHomeScene, [](engine::Scene&) {});
    // Runs on each load of the scene, so a second StartBattle in one test gets new objects.
    // Capturing this is sound because the engine that holds the builder is a member of the
    // fixture.
    m_Engine.Scenes().RegisterBuilder(GameManager::kBattleScene,
                                      [this](engine::Scene& scene) { BuildScene(scene); });
    Const::LoadDefaults();
}

void BattleFixture::TearDown() {
    // Scenes go before the singletons, so components being destroyed can still reach the managers
    // they use.
    m_Engine.Scenes().DestroyAllScenes();
    SingletonRegistry::ResetAll();
    Const::ResetToBuiltIns();
    // The copy was taken when the fixture was constructed, before SetUp switched the clock to
    // manual, so neither that mode nor the fixed date reaches the next test.
    engine::WallClock::Main() = m_SavedClock;
}

// Also puts back the fixture's own levels, actors and guns, so a WriteRaw of one of those files
// has to come after this call.
void BattleFixture::WriteTables(const std::string& waves) {
    const std::filesystem::path datas = engine::AssetPaths::StreamingAssetsDir() / "Datas";
    WriteFile(datas / "LevelConfigData.txt", kLevels);
    WriteFile(datas / "ActorData.txt", kActors);
    WriteFile(datas / "GunData.txt", kGuns);
    WriteFile(datas / "CSLevelData.txt", waves);
}

void BattleFixture::WriteRaw(const std::string& fileName, const std::string& text) {
    WriteFile(engine::AssetPaths::StreamingAssetsDir() / "Datas" / fileName, text);
}

void BattleFixture::WriteTemplates() {
    m_Assets.WriteTemplate("Maps/MapT1", kMap);
    m_Assets.WriteTemplate("Enemies/Enemy", kEnemy);
    m_Assets.WriteTemplate("Guns/PlayerGun/Gun_01/Gun", kGun);
    m_Assets.WriteTemplate("Effects/Tracer", kTracer);
}

// The player, touch reader, controller and manager are assembled while detached and adopted once
// their components and fields are set. BattleManager comes last because its fields point at
// objects made before it.
void BattleFixture::BuildScene(engine::Scene& scene) {
    scene.CreateRoot("BulletLayer");
    SceneObject& map = scene.CreateRoot("Map");
    SceneObject& enemies = scene.CreateRoot("EnemyList");
    SceneObject& mainCamera = scene.CreateRoot("MainCamera");
    mainCamera.SetTag("MainCamera");
    mainCamera.AddComponent<engine::Camera>();

    auto player = std::make_unique<SceneObject>("Player");
    player->SetTag(kTagPlayer);
    player->SetLayer(engine::Layers::kPlayer);
    player->AddComponent<EntityStateComponent>();
    player->AddComponent<HealthComponent>();
    player->AddComponent<MoveComponentPlus>().m_moveSpeed = 3.0f;
    player->AddComponent<CmdComponent>();
    player->AddComponent<ShootComponent>().m_layerMask = engine::LayerMask::GetMask({"Enemy", "Map"});
    player->AddComponent<PlayerControllerComponent>();
    auto& body = player->AddComponent<engine::CapsuleCollider>();
    body.SetRadius(0.4f);
    body.SetHeight(1.8f);
    body.SetCenter(Vector3(0.0f, 0.9f, 0.0f));
    SceneObject& view = AddChild(AddChild(*player, "Cameras"), "NormalCamera", Vector3(0.0f, 1.6f, 0.0f));
    view.AddComponent<engine::Camera>();
    SceneObject& weapon = AddChild(view, "Weapon");
    // The muzzle hangs below the view camera, so it turns with the aim. Unrotated, it sits at 1.6
    // - 0.05 = 1.55 above the player's origin and 0.4 ahead.
    AddChild(AddChild(weapon, "ShootPoint"), "WeaponShootPoint_Default", Vector3(0.0f, -0.05f, 0.4f));
    // Adopting empties the unique_ptr, so the manager below is given this reference instead.
    SceneObject& playerRef = scene.AdoptRoot(std::move(player));

    auto touch = std::make_unique<SceneObject>("ScreenTouch");
    ScreenTouch& touchReader = touch->AddComponent<ScreenTouch>();
    scene.AdoptRoot(std::move(touch));

    auto controller = std::make_unique<SceneObject>("GameScene");
    GameScene& gameScene = controller->AddComponent<GameScene>();
    gameScene.m_screenTouch = &touchReader;
    gameScene.btnWin = &AddChild(*controller, "btnWin").AddComponent<engine::Button>();
    scene.AdoptRoot(std::move(controller));

    auto manager = std::make_unique<SceneObject>("BattleManager");
    BattleManager& battle = manager->AddComponent<BattleManager>();
    battle.m_map = &map;
    battle.m_player = &playerRef;
    // Both template slots hold the same enemy, so a test does not depend on which one a wave
    // picks.
    battle.m_templateEnemy1 = engine::ResourcePath("Enemies/Enemy");
    battle.m_templateEnemy2 = engine::ResourcePath("Enemies/Enemy");
    battle.m_enemyListLayer = &enemies;
    battle.m_playerWeaponCamera = &view;
    battle.m_mainCamera = &mainCamera;
    manager->AddComponent<TimeLineManager>();
    scene.AdoptRoot(std::move(manager));
}

// May be called again within a test to start over. The two frames count towards the level's
// length: after RunFor(1.0) a loss stores about 1.033 seconds.
void BattleFixture::StartBattle() {
    GameManager::Instance().LoadPlayScene();
    m_Engine.Scenes().LoadScene(GameManager::kBattleScene);
    Frames(2);
}

void BattleFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) m_Engine.StepFixed();
}

void BattleFixture::RunFor(double seconds) {
    // Adding up fixed steps can leave the clock a hair below the target. The small margin stops
    // the loop there; without it half a second could take 31 steps instead of 30.
    const double until = m_Engine.GetTime().time + seconds - 1e-6;
    while (m_Engine.GetTime().time < until) m_Engine.StepFixed();
}

void BattleFixture::AimAt(SceneObject& target, float heightAboveFeet, double holdSeconds) {
    engine::Input& input = m_Engine.GetInput();
    // The press happens once per test and gets a frame of its own, so the first move already finds
    // the finger down.
    if (!m_FingerDown) {
        input.QueuePointerDown(m_Finger);
        m_FingerDown = true;
        Frames(1);
    }
    // Turns false when the object is destroyed, so an enemy that disappears during the hold ends
    // the aim instead of leaving a dangling reference.
    const engine::Ref<SceneObject> aimed(&target);
    const double until = m_Engine.GetTime().time + holdSeconds;
    while (aimed && m_Engine.GetTime().time < until) {
        // Looked up anew each frame, because the player can go away while the engine steps.
        PlayerControllerComponent* controller = Controller();
        if (!controller) return;
        const Vector3 point = aimed->GetNode().Position() + Vector3(0.0f, heightAboveFeet, 0.0f);
        // The target may be walking, so the drag is worked out again from its present position and
        // added to where the finger already is.
        m_Finger += AimSolver::DragTowards(*controller, point, 12.0f);
        input.QueuePointerMove(m_Finger);
        m_Engine.StepFixed();
    }
}

// Aims in slices of a quarter second and picks the first living enemy again after each, so a kill
// is followed by the next target. It never fires by itself: keeping the view on the enemy is all
// it does.
void BattleFixture::ShootEveryEnemy(double seconds) {
    const double until = m_Engine.GetTime().time + seconds;
    while (m_Engine.GetTime().time < until && Controller()) {
        SceneObject* enemy = FirstEnemy();
        if (!enemy) {
            // No living enemy may just mean the next wave has yet to come in; only a decided
            // timeline ends the wait early.
            if (Timeline().Decided()) return;
            Frames(1);
            continue;
        }
        AimAt(*enemy, 1.0f, 0.25);
    }
}

// Needs a loaded battle, as does Timeline, since both dereference what they find. Player and
// Controller return null instead and can be used while a scene is going away.
BattleManager& BattleFixture::Battle() {
    return *BattleManager::GetInstance();
}

TimeLineManager& BattleFixture::Timeline() {
    return *Battle().GetComponent<TimeLineManager>();
}

PlayerControllerComponent* BattleFixture::Controller() {
    SceneObject* player = Player();
    return player ? player->GetComponent<PlayerControllerComponent>() : nullptr;
}

SceneObject* BattleFixture::Player() {
    BattleManager* battle = BattleManager::GetInstance();
    return battle ? battle->GetPlayer() : nullptr;
}

SceneObject* BattleFixture::FirstEnemy() {
    for (SceneObject* enemy : SceneObject::FindAllWithTag(kTagEnemy)) {
        // A dead enemy can still be in the scene with its tag, so health decides; objects without
        // a HealthComponent are passed over.
        const auto* health = enemy->GetComponent<HealthComponent>();
        if (health && !health->IsDead()) return enemy;
    }
    return nullptr;
}

int BattleFixture::LivingEnemies() {
    int living = 0;
    for (SceneObject* enemy : SceneObject::FindAllWithTag(kTagEnemy)) {
        const auto* health = enemy->GetComponent<HealthComponent>();
        if (health && !health->IsDead()) ++living;
    }
    return living;
}

}  // namespace armory::test
