/*
 * Runs the result screen after a battle, from the statistics to the way out. Show stores the
 * OverArgs that the later steps read, then starts WinSequence or LoseSequence as a routine. A win
 * leads through the safe box, with a pop-up or a diamond flight, to the reward and leave buttons;
 * a loss plays the breaking effect and may offer a gun trial. The exits are a scene load or
 * reload, some of them behind an ad. Callbacks that can outlive the screen hold it through a Ref
 * and check it before use.
 */
#include "game/battle/OverView.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/SDKMgr.h"
#include "game/config/Const.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/ExtendTool.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilTools.h"
#include "game/flow/GameManager.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/UserModel.h"
#include "game/model/WeaponModel.h"
#include "game/ui/BezierDrawLine.h"
#include "game/ui/NamedTexts.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/SafeBoxView.h"
#include "game/ui/UIMgr.h"
#include "game/ui/WeaponSprites.h"

namespace armory {

namespace {

constexpr const char* kClickSound = "ui_button";
constexpr const char* kSafeBoxView = "SafeBoxView";
constexpr int kVideoVictory = 5;
constexpr int kVideoTrial = 9;
constexpr int kFirstBoxPanel = 1;
// The amount at which OnLastDiamond announces a full box, compared with the amounts before and
// after the win.
constexpr int kFullDiamonds = 575;
// Counted from the start of the flight, because DiamondAnimation does not wait. The buttons thus
// appear about when the number starts to count.
constexpr float kButtonsAfterFlight = 3.0f;
constexpr float kCounterDelay = 3.0f;
// One day, in seconds.
constexpr double kRateAgainSeconds = 24.0 * 3600.0;

// Leave sends type 1 before it requests the ad and type 2 once the ad was shown.
void SendInterstitialLog(int showType) {
    ShowInterstitalArgs log;
    log.showType = showType;
    log.sceneId = 1;
    Dispatcher::getInstance().Notify("ShowInterstital", &log);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class Widget>
void SetActive(const engine::Ref<Widget>& widget, bool active) {
    if (widget) widget->GetSceneObject().SetActive(active);
}

void ReloadActiveScene() {
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    scenes.LoadScene(scenes.ActiveSceneName());
}

}  // namespace

// Several texts can share a name, so callers loop over the result and fill them all. Without a UI
// object the search starts at this one.
std::vector<engine::Ref<engine::Text>> OverView::Texts(const char* name) const {
    return NamedTexts::Below(UI ? *UI : GetSceneObject(), name);
}

void OverView::OnAwake() {
    UIBase::OnAwake();
    // The six leave buttons share one handler, and Leave runs as the callback of the click
    // animation.
    const auto leave = [this](engine::Node& node) {
        PlayBtnClickSound(kClickSound);
        ClickScaleAni(node, [this] { Leave(); });
    };
    for (const engine::Ref<engine::Button>* button :
         {&btnBack, &btnBack2, &btnNoThank_HasBox, &btnNoThank_NoBox, &btnWinBack_HasBox, &btnWinBack_NoBox})
        if (*button) RegBtnClick(**button, leave);
    if (btnReplay)
        RegBtnClick(*btnReplay, [this](engine::Node& node) {
            PlayBtnClickSound(kClickSound);
            ClickScaleAni(node, [this] { OnbtnReplayClick(); });
        });
    for (const engine::Ref<engine::Button>* button : {&btnRewardDiamond_HasBox, &btnRewardDiamond_NoBox})
        if (*button)
            RegBtnClick(**button, [this](engine::Node& node) {
                PlayBtnClickSound(kClickSound);
                ClickScaleAni(node, [this] { OnRewardDiamondClick(); });
            });
    if (btnTryUseWeapon)
        RegBtnClick(*btnTryUseWeapon, [this](engine::Node&) {
            PlayBtnClickSound(kClickSound);
            OnTryUseWeaponClick();
        });
    if (Go_Box)
        RegBtnClick(*Go_Box, [this](engine::Node&) {
            // The box ignores clicks until the win sequence has dealt with the diamonds, so its
            // pop-up does not open over a running flight.
            if (m_BoxClickable) OnBoxClick();
        });
    if (m_DiamondAni)
        for (BezierDrawLine* line : m_DiamondAni->GetComponentsInChildren<BezierDrawLine>(true))
            m_BezierDrawLines.emplace_back(line);
}

// Win and loss share the text fields; the last row shows the battle time after a win and the
// number of enemies left after a loss.
void OverView::SetStatistics(bool isWin) {
    const char* killTitle = isWin ? "Total Kills:" : "Total Kills: ";
    const char* lastTitle = isWin ? "Time:" : "Enemies Left:";
    const std::string last =
        isWin ? UtilTools::ToSecond(m_OverArgs.timer) : std::to_string(m_OverArgs.shenyuNum);
    for (const auto& text : Texts("txtKillNum_Titles")) text->SetText(killTitle);
    for (const auto& text : Texts("txtKillNum_Des")) text->SetText(std::to_string(m_OverArgs.killNum));
    for (const auto& text : Texts("txtHeadNum_Titles")) text->SetText("Headshot%: ");
    for (const auto& text : Texts("txtHeadNum_Des")) text->SetText(m_OverArgs.headShot);
    for (const auto& text : Texts("txtTime_Title")) text->SetText(lastTitle);
    for (const auto& text : Texts("txtTime_Des")) text->SetText(last);
}

void OverView::Show(const std::any& obj) {
    UIBase::Show(obj);
    const auto* args = std::any_cast<OverArgs>(&obj);
    // Without OverArgs no panel is touched and no sequence starts.
    if (!args) return;
    m_OverArgs = *args;
    // Everything is hidden first, so a sequence has to reveal just the parts that fit the result.
    for (const engine::Ref<engine::SceneObject>* panel : {&go_Win, &go_Lose, &NoBox, &HasBox})
        SetActive(*panel, false);
    SetStatistics(m_OverArgs.isWin);
    if (!m_OverArgs.isWin) {
        StartRoutine(LoseSequence());
        return;
    }
    // These buttons stay hidden until WinSequence or OKNext shows them, after the diamonds or the
    // first pop-up.
    for (const engine::Ref<engine::Button>* button :
         {&btnNoThank_HasBox, &btnWinBack_HasBox, &btnRewardDiamond_HasBox})
        SetActive(*button, false);
    GameManager::Instance().m_ShowCoinAni = true;
    if (!m_OverArgs.isMax) {
        SetActive(m_FullGo, false);
        // The label starts at the amount before the win, from which Counter counts up.
        if (txtBoxDiamondNum) txtBoxDiamondNum->SetText(std::to_string(m_OverArgs.diamondBefore));
    }
    for (const auto& text : Texts("txtWinRewardGold_Title")) text->SetText("You got");
    for (const auto& text : Texts("txtWinRewardGold_Des"))
        text->SetText(ExtendTool::GetFormatCoin(m_OverArgs.gold, 1));
    SetActive(go_Win, true);
    SetActive(Go_Box, false);
    StartRoutine(WinSequence());
}

// Switches a reward button to its video look and writes the diamond amount. Child objects that are
// missing are skipped.
void OverView::PrepareReward(const engine::Ref<engine::Button>& button) const {
    if (!button) return;
    engine::SceneObject& object = button->GetSceneObject();
    if (engine::SceneObject* fb = object.FindChild("fb")) fb->SetActive(false);
    if (engine::SceneObject* ad = object.FindChild("ad")) ad->SetActive(true);
    if (engine::SceneObject* num = object.FindChild("num"))
        if (auto* text = num->GetComponent<engine::Text>()) text->SetText(std::to_string(kVideoDiamonds));
}

engine::Routine OverView::WinSequence() {
    SoundManager::Instance().PlayAudio("ui_win");
    co_await engine::Wait::Frame();
    const int level = m_OverArgs.levelID;
    engine::Log::Info("ShowWin level = " + std::to_string(level));
    GameManager& game = GameManager::Instance();
    // The rating prompt is requested at kRateLevel itself. On later levels it comes back once, if
    // ShowRateNum is 1 and at least a day has passed since CloseRate; moving the count to 2
    // prevents a further repeat.
    game.m_ShowAppRate = level == kRateLevel;
    UserModel& user = UserModel::Instance();
    if (level > kRateLevel && user.ShowRateNum() == 1 &&
        engine::WallClock::Main().Now().SecondsSince(user.CloseRate()) >= kRateAgainSeconds) {
        game.m_ShowAppRate = true;
        user.SetShowRateNum(2);
    }
    SDKMgr::LogPassStackStage(level);
    const bool ad = EvenLevel();
    if (ad) RewardGrant::VideoLog(1, kVideoVictory);

    Safebox& box = PlayerModel::Instance().Safebox();
    // With a locked box there is no flight to wait for, so the buttons appear at once and the
    // routine ends here.
    if (box.Locked()) {
        SetActive(NoBox, true);
        SetActive(HasBox, false);
        SetActive(Go_Box, false);
        SetActive(btnRewardDiamond_NoBox, ad);
        SetActive(btnNoThank_NoBox, ad);
        SetActive(btnWinBack_NoBox, !ad);
        if (ad) PrepareReward(btnRewardDiamond_NoBox);
        co_return;
    }
    SetActive(Go_Box, true);
    SetActive(HasBox, true);
    SetActive(NoBox, false);
    // For the first box panel the buttons wait for the player to close the pop-up, which calls
    // OKNext. The type then moves to 2, so later wins take the path below, and the label jumps to
    // the new amount without a flight.
    if (box.SafeBoxTYPE() == kFirstBoxPanel) {
        m_BoxClickable = true;
        if (UIBase* view = OpenSafeBox(kFirstBoxPanel))
            if (auto* safe = dynamic_cast<SafeBoxView*>(view)) {
                // The pop-up is a separate view, so its callback checks that this screen still
                // exists.
                engine::Ref<OverView> self(this);
                safe->closeAction = [self] {
                    if (OverView* over = self.Get()) over->OKNext();
                };
            }
        box.SetSafeBoxTYPE(2);
        if (txtBoxDiamondNum) txtBoxDiamondNum->SetText(std::to_string(m_OverArgs.diamond));
        co_return;
    }
    // A level won before adds nothing: the box shows what it holds, without a flight.
    if (m_OverArgs.isPassed) {
        m_BoxClickable = true;
        if (txtBoxDiamondNum) txtBoxDiamondNum->SetText(std::to_string(box.Diamond()));
    } else {
        DiamondAnimation();
    }
    // The wait applies to levels passed before as well, although no diamonds fly then.
    co_await engine::Wait::Seconds(kButtonsAfterFlight);
    if (ad) {
        PrepareReward(btnRewardDiamond_HasBox);
        SetActive(btnRewardDiamond_HasBox, true);
        SetActive(btnNoThank_HasBox, true);
    } else {
        SetActive(btnWinBack_HasBox, true);
    }
}

// Makes the same choice of buttons as the end of WinSequence, for the path that returned early to
// wait for the first pop-up.
void OverView::OKNext() {
    engine::Log::Info("ShowOKNext level = " + std::to_string(m_OverArgs.levelID));
    if (!EvenLevel()) {
        SetActive(btnWinBack_HasBox, true);
        return;
    }
    PrepareReward(btnRewardDiamond_HasBox);
    SetActive(btnRewardDiamond_HasBox, true);
    SetActive(btnNoThank_HasBox, true);
}

void OverView::DiamondAnimation() {
    SetActive(m_DiamondAni, true);
    // Started before the check for Go_Box, so the number counts up even without a box to bump.
    StartRoutine(Counter(kCounterDelay));
    if (!Go_Box) return;
    engine::Node& boxNode = Go_Box->GetNode();
    // The resting place is read once. Each bump starts from it again, so diamonds arriving in
    // quick succession do not push the box higher and higher.
    const engine::Vector3 rest = boxNode.LocalPosition();
    engine::Ref<OverView> self(this);
    const auto bump = [self, rest] {
        OverView* over = self.Get();
        if (!over || !over->Go_Box) return;
        engine::Node& node = over->Go_Box->GetNode();
        node.SetLocalPosition(rest);
        engine::Tweens::LocalMoveY(node, rest.y + 20.0f, 0.1f);
    };
    // The line with the longest overTime is taken as the last diamond; on a tie the first one
    // found wins. Its callback unlocks the box and runs OnLastDiamond, while the others just bump
    // the box.
    BezierDrawLine* last = nullptr;
    for (const engine::Ref<BezierDrawLine>& line : m_BezierDrawLines)
        if (line && (!last || line->overTime > last->overTime)) last = line.Get();
    for (const engine::Ref<BezierDrawLine>& line : m_BezierDrawLines) {
        if (!line) continue;
        if (line.Get() == last) {
            line->closeAciton = [self, bump] {
                OverView* over = self.Get();
                if (!over) return;
                over->m_BoxClickable = true;
                bump();
                over->OnLastDiamond();
            };
        } else {
            line->closeAciton = bump;
        }
    }
}

// The order of the tests matters, as at most one outcome is shown. Reaching LinquNum opens panel 3
// and takes precedence. Otherwise going from, say, 540 to 575 opens panel 4, and a box that was
// already at 575 shows the full sign and shakes.
void OverView::OnLastDiamond() {
    const int before = m_OverArgs.diamondBefore;
    const int after = m_OverArgs.diamond;
    if (after == PlayerModel::Instance().Safebox().LinquNum()) {
        OpenSafeBox(3);
    } else if (after == kFullDiamonds && before != kFullDiamonds) {
        OpenSafeBox(4);
    } else if (m_OverArgs.isMax && before == kFullDiamonds) {
        SetActive(m_FullGo, true);
        SetActive(m_DiamondFullAni, true);
        SetActive(txtBoxDiamondNum, false);
        if (Go_Box)
            engine::Tweens::ShakeRotation(Go_Box->GetNode(), 0.5f, engine::Vector3(0.0f, 0.0f, 40.0f), 10,
                                          50.0f);
    }
}

engine::Routine OverView::Counter(float delay) {
    co_await engine::Wait::Seconds(delay);
    const float from = static_cast<float>(m_OverArgs.diamondBefore);
    const float to = static_cast<float>(m_OverArgs.diamond);
    float elapsed = 0.0f;
    while (elapsed < 2.0f) {
        // The number reaches its end value after 0.2 s: from 100 to 150 it shows 125 at 0.1 s. The
        // loop runs on to 2 s, which delays the full sign below.
        const float shown = from + (to - from) * std::clamp(5.0f * elapsed, 0.0f, 1.0f);
        if (txtBoxDiamondNum) txtBoxDiamondNum->SetText(std::to_string(static_cast<int>(shown)));
        co_await engine::Wait::Frame();
        elapsed += engine::Time::DeltaTime();
    }
    if (PlayerModel::Instance().Safebox().IsMax()) {
        SetActive(m_FullGo, true);
        SetActive(txtBoxDiamondNum, false);
    }
}

engine::SceneObject* OverView::PopUpLayer() const {
    // The home scene's second layer is gone in the battle: the pop-ups go on top of this screen.
    UIMgr& manager = UIMgr::Instance();
    if (manager.m_Second) return manager.m_Second.Get();
    return GetSceneObject().Parent();
}

// The panel number is handed to the view's Show. The result can be null, so callers that use it
// must check.
UIBase* OverView::OpenSafeBox(int panel) {
    UIBase* view = OpenUI(kSafeBoxView, false, PopUpLayer());
    if (view) view->Show(panel);
    return view;
}

void OverView::OnBoxClick() {
    PlayBtnClickSound(kClickSound);
    OpenSafeBox(PlayerModel::Instance().Safebox().SafeBoxTYPE());
}

// If the stamina cannot be paid, this screen stays open and the stamina view is placed over it.
void OverView::OnbtnReplayClick() {
    // A replay costs what Play costs.
    if (PlayerModel::Instance().GetStamina(Const::Default_OnceGameStamina)) {
        engine::Log::Info("OnbtnReplayClick" + engine::Engine::Current().Scenes().ActiveSceneName());
        GameManager::Instance().LoadPlayScene();
        ReloadActiveScene();
        return;
    }
    SDKMgr::ShowToast("More energy required!");
    OpenUI("StaminaView", false, PopUpLayer());
}

void OverView::Leave() {
    if (!UserModel::Instance().ShowInterstitial_gameover_Ad()) {
        GameManager::Instance().LoadMainScene();
        return;
    }
    SendInterstitialLog(1);
    // The main scene is loaded whether or not the ad was shown, so a failed ad does not hold the
    // player here.
    SDKMgr::ShowInterstitial("interstitial_gameover", [](bool shown) {
        if (shown) SendInterstitialLog(2);
        GameManager::Instance().LoadMainScene();
    });
}

// The log steps for a video are 1 when it is offered, 2 on the click and 3 when the reward is
// earned. An unfinished video changes nothing, and the buttons stay usable.
void OverView::OnRewardDiamondClick() {
    RewardGrant::VideoLog(2, kVideoVictory);
    engine::Ref<OverView> self(this);
    SDKMgr::ShowRewardedVideo("reward_victory", [self](bool rewarded) {
        if (!rewarded) return;
        if (OverView* over = self.Get()) over->OnVictoryReward();
    });
}

void OverView::OnVictoryReward() {
    RewardGrant::VideoLog(3, kVideoVictory);
    AssetChangeArgs record = RewardGrant::Diamonds(kVideoDiamonds, 1);
    // The balance is read after RewardGrant::Diamonds has run, so keep this order.
    record.m_surplus = PlayerModel::Instance().Diamond();
    record.m_AssetSource = AssetSource::PassLevel;
    record.intValue = m_OverArgs.levelID;
    // Closing the reward pop-up goes straight to the main scene, without the interstitial that
    // Leave may show.
    record.closeAction = [] { GameManager::Instance().LoadMainScene(); };
    RewardGrant::ShowPopUp(record, PopUpLayer());
}

bool OverView::OfferTrial() {
    PlayerModel& player = PlayerModel::Instance();
    GameManager& game = GameManager::Instance();
    LevelModel& levels = LevelModel::Instance();
    const int trialGun = levels.CurrentLevel().TryUseWeaponID();
    // The very first offer ignores the cooldown; later ones need showTryWeaponCD seconds since
    // lastTryWeaponTime.
    const bool cooledDown = player.ShowTryWeaponNum() == 0 ||
                            engine::Time::TimeSinceStart() - game.lastTryWeaponTime >= game.showTryWeaponCD;
    // A trial needs a lost level, a gun set for the current level and an id above that of the
    // current weapon. With weapon 4 in use, trial gun 4 or 3 is refused and 5 can be offered.
    if (player.ShowTryWeaponNum() > kMaxTrialOffers || levels.loseNum <= 0 || trialGun == 0 ||
        trialGun <= game.GetCurrentWeaponID() || !cooledDown)
        return false;
    // From here on the offer counts as made, so call this once per loss. setCD makes
    // BeforOnDestroy start the cooldown.
    player.SetShowTryWeaponNum(player.ShowTryWeaponNum() + 1);
    const Weapon& weapon = WeaponModel::Instance().GetWeaponById(trialGun);
    if (txtWeaponInfo) txtWeaponInfo->SetText("LV." + std::to_string(trialGun) + " " + weapon.WeaponName());
    if (imgWeapon) imgWeapon->SetSprite(GetWeaponSprite(trialGun));
    setCD = true;
    RewardGrant::VideoLog(1, kVideoTrial);
    return true;
}

engine::Routine OverView::LoseSequence() {
    SetActive(Ani, true);
    SoundManager& sounds = SoundManager::Instance();
    for (const char* crack : {"ui_broken0", "ui_broken1"}) {
        if (Ani)
            if (engine::SceneObject* piece = Ani->FindChild(crack)) piece->SetActive(true);
        sounds.PlayAudio("ui_broken");
        // The first crack is held for 1 s and the second for 2 s, so the loss panel comes after 3
        // s. The string_view compares the text rather than the pointers.
        co_await engine::Wait::Seconds(crack == std::string_view("ui_broken0") ? 1.0f : 2.0f);
    }
    sounds.PlayAudio("ui_lose");
    SetActive(go_Lose, true);
    const bool offer = OfferTrial();
    SetActive(TyeUse, offer);
    SetActive(NoTyeUse, !offer);
}

void OverView::OnTryUseWeaponClick() {
    RewardGrant::VideoLog(2, kVideoTrial);
    // The callback captures nothing from this screen, so it works even if the screen is gone by
    // then.
    SDKMgr::ShowRewardedVideo("reward_guntrial", [](bool rewarded) {
        if (!rewarded) return;
        RewardGrant::VideoLog(3, kVideoTrial);
        GameManager& game = GameManager::Instance();
        // These are set before the scene reloads: BeforOnDestroy sees isTry and leaves the
        // cooldown chosen here in place.
        game.isTry = true;
        game.showTryWeaponCD = kTrialCooldownAfterTry;
        game.lastTryWeaponTime = engine::Time::TimeSinceStart();
        engine::Log::Info("OnTryUseReward" + engine::Engine::Current().Scenes().ActiveSceneName());
        ReloadActiveScene();
    });
}

// Remembers whether the reward button was showing before another view covers this one, so that
// ViewGoBack does not reveal it too early, such as during the flight.
void OverView::ViewOut() {
    UIBase::ViewOut();
    m_RewardShownBeforeCover =
        btnRewardDiamond_HasBox && btnRewardDiamond_HasBox->GetSceneObject().ActiveSelf();
    SetActive(btnRewardDiamond_HasBox, false);
}

void OverView::ViewGoBack() {
    UIBase::ViewGoBack();
    if (!m_RewardShownBeforeCover) return;
    PrepareReward(btnRewardDiamond_HasBox);
    SetActive(btnRewardDiamond_HasBox, true);
}

void OverView::BeforOnDestroy() {
    UIBase::BeforOnDestroy();
    GameManager& game = GameManager::Instance();
    // An offer the player did not take up starts its own cooldown when the screen goes away. After
    // a trial the values from OnTryUseWeaponClick stand.
    if (setCD && !game.isTry) {
        game.lastTryWeaponTime = engine::Time::TimeSinceStart();
        game.showTryWeaponCD = kTrialCooldownAfterOffer;
    }
}

ARMORY_COMPONENT(OverView) {
    fields.Include<UIBase>();
    fields.Add("go_Win", &OverView::go_Win);
    fields.Add("go_Lose", &OverView::go_Lose);
    fields.Add("Ani", &OverView::Ani);
    fields.Add("HasBox", &OverView::HasBox);
    fields.Add("NoBox", &OverView::NoBox);
    fields.Add("Go_Box", &OverView::Go_Box);
    fields.Add("m_DiamondAni", &OverView::m_DiamondAni);
    fields.Add("m_DiamondFullAni", &OverView::m_DiamondFullAni);
    fields.Add("m_FullGo", &OverView::m_FullGo);
    fields.Add("txtBoxDiamondNum", &OverView::txtBoxDiamondNum);
    fields.Add("btnRewardDiamond_HasBox", &OverView::btnRewardDiamond_HasBox);
    fields.Add("btnRewardDiamond_NoBox", &OverView::btnRewardDiamond_NoBox);
    fields.Add("btnNoThank_HasBox", &OverView::btnNoThank_HasBox);
    fields.Add("btnNoThank_NoBox", &OverView::btnNoThank_NoBox);
    fields.Add("btnWinBack_HasBox", &OverView::btnWinBack_HasBox);
    fields.Add("btnWinBack_NoBox", &OverView::btnWinBack_NoBox);
    fields.Add("TyeUse", &OverView::TyeUse);
    fields.Add("NoTyeUse", &OverView::NoTyeUse);
    fields.Add("imgWeapon", &OverView::imgWeapon);
    fields.Add("txtWeaponInfo", &OverView::txtWeaponInfo);
    fields.Add("btnTryUseWeapon", &OverView::btnTryUseWeapon);
    fields.Add("btnReplay", &OverView::btnReplay);
    fields.Add("btnBack", &OverView::btnBack);
    fields.Add("btnBack2", &OverView::btnBack2);
}

}  // namespace armory
