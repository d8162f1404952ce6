/*
 * Drives the running game by simulated touches: objects are looked up by name, turned into screen
 * points and pressed through the engine's input queue. Run repeats a cycle of reaching the fight
 * from the home screen, fighting, going back home and writing the result. The methods share one
 * session, and time passes for them only when RunUntil or Frame steps it, so each wait also runs
 * the game. A level that cannot be started, decided or left yields no result, and that ends the
 * run.
 */
#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiLocator.h"
#include "game/battle/AimingFinger.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/EntityStateComponent.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/PlayerControllerComponent.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/flow/GameInstaller.h"
#include "game/flow/GameManager.h"
#include "game/model/PlayerModel.h"
#include "game/model/WeaponModel.h"

namespace armory {

namespace {

constexpr const char* kPlayButton = "btnGame";
// Moments of the first fight to take pictures of, in seconds after it starts.
constexpr double kShotMoments[] = {4.0, 9.0, 14.0};

// All three parts count: an enemy without a state component, with 0 HP or without a
// HealthComponent is skipped, so the finger does not stay on it.
bool Alive(const engine::SceneObject& enemy) {
    const auto* state = enemy.GetComponent<EntityStateComponent>();
    return state && state->GetHp() > 0 && enemy.GetComponent<HealthComponent>();
}

// The nearest living enemy the player can see, else the nearest one at all.
engine::SceneObject* ChooseTarget(const engine::SceneObject& player) {
    // Without a controller or a camera the view test drops out and distance alone decides.
    const auto* controller = player.GetComponent<PlayerControllerComponent>();
    const engine::Camera* view = controller ? controller->NormalCamera() : nullptr;
    engine::SceneObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::SceneObject* enemy : engine::SceneObject::FindAllWithTag(kTagEnemy)) {
        if (!Alive(*enemy)) continue;
        const engine::Vector3 at = enemy->GetNode().Position();
        float score = glm::length(at - player.GetNode().Position());
        if (view) {
            // The test point lies 1 unit above the enemy's position. In viewport space the screen
            // spans 0 to 1 on x and y, and z must be positive because a point behind the camera
            // can also project into that square.
            const engine::Vector3 v = view->WorldToViewportPoint(at + engine::Vector3(0.0f, 1.0f, 0.0f));
            const bool inView = v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
            // The penalty ranks instead of excluding: an enemy in view 20 units away scores 20 and
            // beats one behind the player at 3 units, which scores 1003. If nobody is in view, the
            // penalties cancel out and the nearest wins.
            if (!inView) score += 1000.0f;
        }
        if (score < bestScore) {
            bestScore = score;
            best = enemy;
        }
    }
    // Null when no enemy is alive, for example between waves; the caller then lifts the finger.
    return best;
}

}  // namespace

// The condition is tested before the first frame and before the limit, so one that already holds
// costs no frame, and one that comes true on the last frame still counts as success. A condition
// that returns false turns the call into a plain wait, which the methods below use to let the game
// run on.
template <class Condition>
bool AutoplayBot::RunUntil(Condition condition, double seconds) {
    // On the unscaled clock: a game paused or held behind an ad must not keep the bot waiting for ever.
    const engine::Time& clock = m_Session.GetEngine().GetTime();
    const double until = clock.unscaledTime + seconds;
    while (!condition()) {
        if (m_Session.Ended() || m_Session.QuitRequested() || clock.unscaledTime >= until) return false;
        Frame();
    }
    return true;
}

// A fixed step instead of measured time, so the bot's timing does not depend on how fast the
// machine runs.
void AutoplayBot::Frame() {
    m_Session.FixedFrame();
}

// A tap when both names are the same, a drag otherwise. If either object or its screen centre is
// missing, nothing is queued and no frame runs, so callers that loop have to bring their own
// limit.
void AutoplayBot::Touch(const std::string& from, const std::string& to) {
    const engine::SceneObject* start = engine::SceneObject::FindByName(from);
    const engine::SceneObject* end = engine::SceneObject::FindByName(to);
    const auto a = start ? engine::UiLocator::ScreenCentre(*start) : std::nullopt;
    const auto b = end ? engine::UiLocator::ScreenCentre(*end) : std::nullopt;
    if (!a || !b) return;
    engine::Input& input = m_Session.GetEngine().GetInput();
    input.QueuePointerDown(*a);
    // Press and release need separate frames, so that the game sees the pointer held down in
    // between.
    Frame();
    constexpr int kSteps = 10;
    // Ten even steps, one frame each: step 3 puts the pointer three tenths of the way along, step
    // 10 exactly on the end. A tap has equal points and skips the loop.
    for (int i = 1; i <= kSteps && *a != *b; ++i) {
        input.QueuePointerMove(*a + (*b - *a) * (static_cast<float>(i) / kSteps));
        Frame();
    }
    input.QueuePointerUp(*b);
    // Half a second for the game to react before the caller looks at the screen again.
    RunUntil([] { return false; }, 0.5);
}

// Handles one window per round, since closing one may reveal another, and returns as soon as only
// home views are left. Twelve rounds bound the wait; with a button to press, a round takes about
// 1.5 seconds. Running out of rounds is not reported, and PressPlay still checks that its button
// shows.
void AutoplayBot::DismissPopups() {
    static const std::vector<std::string> kHomeViews = {"PermanentView", "IdleWeaponView"};
    constexpr int kMostTries = 12;
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        const engine::SceneObject* ad = engine::SceneObject::FindByName("AdOverlayView");
        // The ad overlay is tested by its object, in addition to the list of open views.
        bool popup = ad && ad->ActiveInHierarchy();
        for (const std::string& view : GameInstaller::OpenViews())
            popup = popup || std::find(kHomeViews.begin(), kHomeViews.end(), view) == kHomeViews.end();
        if (!popup) return;
        const engine::SceneObject* button = nullptr;
        // A full-screen ad is watched to its end and then closed.
        for (const char* name : {"btnCloseAd", "btnClaim", "btnClose", "btnNewGunOK", "btnMergeUpClose",
                                 "btnOfflineClose", "btnReminderClose", "btnSpeedClose", "btnSupplyClose"})
            if (const engine::SceneObject* found = engine::SceneObject::FindByName(name);
                found && found->ActiveInHierarchy()) {
                button = found;
                break;
            }
        // Without a button to press (an ad still counting down) the bot waits; the back key
        // on the home screen would leave the game.
        if (button) Touch(button->Name(), button->Name());
        RunUntil([] { return false; }, 1.0);
    }
}

// Makes one move per round and reads the slots afresh each time, because a merge or a purchase
// changes them. Merging comes before buying, and the method returns when neither is possible. The
// limit of 40 also ends the loop when touches have no effect.
void AutoplayBot::TendBoard() {
    constexpr int kMostMoves = 40;
    for (int move = 0; move < kMostMoves; ++move) {
        const WeaponModel& weapons = WeaponModel::Instance();
        const std::vector<int>& slots = weapons.IdleWeaponIDs();
        int first = -1, second = -1, empty = -1;
        // Finds the first pair of equal guns, where 0 marks an empty slot. With slots {0, 3, 5,
        // 3}, empty becomes 0, then i = 1 matches j = 3, and Slot_1 is dragged onto Slot_3. The
        // search for a pair goes on past an empty slot, so a purchase happens only when no two
        // guns match.
        for (std::size_t i = 0; i < slots.size() && second < 0; ++i) {
            if (slots[i] == 0) {
                if (empty < 0) empty = static_cast<int>(i);
                continue;
            }
            for (std::size_t j = i + 1; j < slots.size(); ++j)
                if (slots[j] == slots[i]) {
                    first = static_cast<int>(i);
                    second = static_cast<int>(j);
                    break;
                }
        }
        if (second >= 0)
            Touch("Slot_" + std::to_string(first), "Slot_" + std::to_string(second));
        else if (empty >= 0 && PlayerModel::Instance().Gold() >= weapons.BuyGold())
            Touch("btnBuyWeapon", "btnBuyWeapon");
        else
            return;
    }
}

// Each wait has its own limit of kMenuLimitSeconds, so the whole method may take longer than that.
// True means a BattleManager exists, which is what PlayOneLevel needs to begin.
bool AutoplayBot::PressPlay() {
    engine::SceneManager& scenes = m_Session.GetEngine().Scenes();
    const auto playShown = [] {
        const engine::SceneObject* button = engine::SceneObject::FindByName(kPlayButton);
        return button && button->ActiveInHierarchy();
    };
    if (!RunUntil([&] { return scenes.ActiveSceneName() == GameManager::kHomeScene; }, kMenuLimitSeconds))
        return false;
    // A moment on the home screen, as a person looks before pressing.
    RunUntil([] { return false; }, 1.0);
    DismissPopups();
    TendBoard();
    // Merging and buying can open windows of their own, which would cover the buttons pressed
    // next.
    DismissPopups();
    // The first level-5 gun unlocks a free supply box, and its guide dims everything else.
    if (const PlayerModel& player = PlayerModel::Instance();
        !player.GuideGetFreeBox() && !player.FreeBoxLocked()) {
        Touch("btnSupply", "btnSupply");
        DismissPopups();
    }
    if (!RunUntil(playShown, kMenuLimitSeconds)) {
        engine::Log::Error("autoplay: the Play button does not show");
        return false;
    }
    // Looked up again after the wait, because playShown reports only whether the button shows, not
    // where it is.
    const engine::SceneObject* button = engine::SceneObject::FindByName(kPlayButton);
    const auto where = button ? engine::UiLocator::ScreenCentre(*button) : std::nullopt;
    if (!where) return false;
    engine::Input& input = m_Session.GetEngine().GetInput();
    input.QueuePointerDown(*where);
    Frame();
    input.QueuePointerUp(*where);
    Frame();
    // The scene change takes some frames, so the press has worked only once the battle's manager
    // is there.
    if (RunUntil([] { return BattleManager::GetInstance() != nullptr; }, kMenuLimitSeconds)) return true;
    // The names of the open views go into the log, as a window lying over the button is a likely
    // reason for a press without effect.
    std::string views;
    for (const std::string& view : GameInstaller::OpenViews()) views += " " + view;
    engine::Log::Error("autoplay: Play did not start a level; open views:{}", views);
    return false;
}

// Returns a result for a lost level as well as a won one; nothing means that the level did not
// start, was not decided in time or could not be left. The index counts the levels of this run
// from 0 and matters only for the screenshots.
std::optional<AutoplayBot::Result> AutoplayBot::PlayOneLevel(int index) {
    if (!PressPlay()) return std::nullopt;
    GameManager& game = GameManager::Instance();
    Result result;
    result.level = game.GetCurrentLevelID();
    result.gun = game.GetCurrentWeaponID();

    // The observers below write to this method's locals by reference, so their listener must not
    // outlive the call.
    engine::SceneObject& listener = engine::SceneObject::Create("AutoplayListener");
    Dispatcher& events = Dispatcher::getInstance();
    bool over = false;
    events.AddObserver(listener, "GameOverShowView", [&](EventRecord* record) {
        if (const auto* args = dynamic_cast<const OverArgs*>(record)) result.won = args->isWin;
        over = true;
    });
    events.AddObserver(listener, "HPChange", [&](EventRecord* record) {
        const auto* damage = dynamic_cast<const DamageArgs*>(record);
        // Damage to the player comes through the same event and must not count as one of the bot's
        // hits.
        if (!damage || damage->isPlayer) return;
        ++result.hits;
        if (damage->isHeadShot) ++result.headshots;
    });
    int lastBullets = -1;
    events.AddObserver(listener, "player_bullet", [&](EventRecord* record) {
        const auto* value = dynamic_cast<const ValueArgs*>(record);
        // Shots are the sum of the drops in the magazine: 30 to 27 adds 3, while a reload from 0
        // to 30 adds nothing and only sets the new starting point. The value -1 means that no
        // count is known yet, so the first event cannot be taken for shots.
        if (value && lastBullets >= 0 && value->value < lastBullets)
            result.shots += lastBullets - value->value;
        if (value) lastBullets = value->value;
    });

    AimingFinger finger(m_Session.GetEngine().GetInput());
    const double start = m_Session.GetEngine().GetTime().time;
    std::size_t nextShot = 0;
    // The condition doubles as the bot's steering: RunUntil calls it before each frame, so the
    // target is chosen anew and the finger moved once per frame.
    const bool decided = RunUntil(
        [&] {
            // Comes first, so that healthLeft keeps the value from the fight once the game is
            // over.
            if (over) return true;
            const BattleManager* battle = BattleManager::GetInstance();
            engine::SceneObject* player = battle ? battle->GetPlayer() : nullptr;
            if (player) {
                if (const auto* state = player->GetComponent<EntityStateComponent>()) {
                    // Takes the full magazine as the starting point before the first bullet event,
                    // otherwise the first shot would be lost from the count.
                    if (lastBullets < 0) lastBullets = state->GetBulletNum();
                    result.healthLeft = std::max(state->GetHp(), 0);
                }
                if (engine::SceneObject* target = ChooseTarget(*player)) {
                    finger.Press();
                    finger.Follow(*target, false);
                } else {
                    finger.Lift();
                }
            } else {
                result.healthLeft = 0;
            }
            const double elapsed = m_Session.GetEngine().GetTime().time - start;
            // At most one picture per frame, in the order of kShotMoments. The counter moves on
            // before the name is built, so the moment at 4.0 seconds gives battle-1.png, and a
            // failed picture is not tried again.
            if (index == 0 && m_Screenshot && nextShot < std::size(kShotMoments) &&
                elapsed >= kShotMoments[nextShot]) {
                const auto file = m_ScreenshotFolder / ("battle-" + std::to_string(++nextShot) + ".png");
                if (m_Screenshot(file)) m_Out << "screenshot " << file.string() << "\n";
            }
            return false;
        },
        kLevelLimitSeconds);
    // A finger still held down would get in the way of the taps on the result screen.
    finger.Lift();
    result.seconds = m_Session.GetEngine().GetTime().time - start;
    engine::SceneObject::Destroy(&listener);
    // An undecided level has no result screen to leave, so LeaveResult runs only after a decision.
    if (!decided || !LeaveResult()) return std::nullopt;
    return result;
}

bool AutoplayBot::LeaveResult() {
    // An interstitial on top first, then the safe box's first panel, then the result screen's
    // ways home (no video).
    static const char* const kWaysHome[] = {
        "btnCloseAd",        "btnFristShowOK",   "btnDontShopOK",     "btnClose", "btnWinBack_NoBox",
        "btnWinBack_HasBox", "btnNoThank_NoBox", "btnNoThank_HasBox", "btnBack",  "btnBack2"};
    const auto home = [this] {
        return m_Session.GetEngine().Scenes().ActiveSceneName() == GameManager::kHomeScene;
    };
    const double until = m_Session.GetEngine().GetTime().time + kMenuLimitSeconds;
    while (!home()) {
        if (m_Session.Ended() || m_Session.QuitRequested() || m_Session.GetEngine().GetTime().time >= until)
            return false;
        // The order of the list is the priority: the first active button is pressed and the search
        // starts over, because each press may bring up another panel.
        for (const char* name : kWaysHome)
            if (const engine::SceneObject* found = engine::SceneObject::FindByName(name);
                found && found->ActiveInHierarchy()) {
                Touch(name, name);
                break;
            }
        // Gives the screen up to a second to change, but returns at once when the home scene is
        // active.
        RunUntil(home, 1.0);
    }
    return true;
}

void AutoplayBot::WriteLine(const Result& result) {
    nlohmann::ordered_json line;
    line["level"] = result.level;
    line["gun"] = result.gun;
    line["won"] = result.won;
    // One decimal is kept: 12.34 becomes 123.4, rounds to 123 and is written as 12.3.
    line["seconds"] = std::round(result.seconds * 10.0) / 10.0;
    line["health"] = result.healthLeft;
    line["shots"] = result.shots;
    line["hits"] = result.hits;
    line["headshots"] = result.headshots;
    m_Out << line.dump() << "\n";
    // Flushed per level, so a reader of the output sees each result as it comes and keeps it if a
    // later level fails.
    m_Out.flush();
}

int AutoplayBot::Run(int levels) {
    for (int i = 0; i < levels; ++i) {
        // The first level without a result stops the run, since the next one would start from an
        // unknown screen. Lines already written stay.
        const auto result = PlayOneLevel(i);
        if (!result) {
            engine::Log::Error("autoplay: level {} did not come to an end", i + 1);
            return 1;
        }
        WriteLine(*result);
    }
    return 0;
}

}  // namespace armory
