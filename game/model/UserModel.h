#pragma once

#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "game/core/Singleton.h"

namespace armory {

// One-shot milestone flags, run and day counters, the rating prompt and remove-ads state, and the
// rules that pace interstitials. Each setter writes its key at once.
class UserModel : public Singleton<UserModel> {
public:
    UserModel();
    ~UserModel();

    bool NewInstal() const { return m_NewInstal; }
    void SetNewInstal(bool value);
    // True only during the very first run of the app.
    bool FirstOpenApp() const { return m_FirstOpenApp; }
    void SetFirstOpenApp(bool value);
    // App starts on the day this model was created (stored under that day's date).
    int OpenNum() const { return m_OpenNum; }
    void SetOpenNum(int value);
    int ShowNotNetNum() const { return m_ShowNotNetNum; }
    void SetShowNotNetNum(int value);
    bool RemoveAds() const { return m_RemoveAds; }
    void SetRemoveAds(bool value);
    int VideoNum() const { return m_VideoNum; }
    void SetVideoNum(int value);
    int ShowRateNum() const { return m_ShowRateNum; }
    void SetShowRateNum(int value);
    const engine::DateTime& CloseRate() const { return m_CloseRate; }
    void SetCloseRate(const engine::DateTime& value);

    // Milestones not yet reported: each is cleared when its "LOGIN" event is sent.
    bool FirstBoold() const { return m_FirstBoold; }
    void SetFirstBoold(bool value);
    bool FirstPassLevel() const { return m_FirstPassLevel; }
    void SetFirstPassLevel(bool value);
    bool DefeatedLevel() const { return m_FirstDefeatedLevel; }
    void SetDefeatedLevel(bool value);
    bool FirstHeCheng() const { return m_FirstHeCheng; }
    void SetFirstHeCheng(bool value);
    bool FirstShowBox() const { return m_FirstShowBox; }
    void SetFirstShowBox(bool value);
    bool FirstClickBox() const { return m_FirstClickBox; }
    void SetFirstClickBox(bool value);
    bool FirstClickBoxFree() const { return m_FirstClickBoxFree; }
    void SetFirstClickBoxFree(bool value);
    bool FirstGameTime() const { return m_FirstGameTime; }
    void SetFirstGameTime(bool value);
    bool FirstCloseApp() const { return m_FirstCloseApp; }
    void SetFirstCloseApp(bool value);

    // Whether the board may show its interstitial now; asked right after HomeBack was counted.
    bool ShowInterstitial_homepage_Ad() const;
    // False only for the first level end the player ever leaves; true from then on.
    bool ShowInterstitial_gameover_Ad();
    // A rewarded video paid out: starts the video cooldown and counts the video. Runs on the ad
    // service's WatchVideoClose while this model lives.
    void SetVideoTime();

    // Not stored. The ad facade replaces the pacing values when it starts.
    int HomeBack = 0;
    int GameTimes = 0;
    engine::DateTime FristOpenTime;
    int gameHour = 24;
    // Seconds that must pass after the last interstitial / the last rewarded video.
    int cd1 = 0;
    int cd2 = 0;
    // Game time of the last interstitial shown and closed / of the last rewarded video closed.
    float LastShowNextAdTime = 0.0f;
    float LastVideoAdTime = 0.0f;
    // Cycle length and shows per cycle, before and after the first gameHour hours of the run.
    int interstitial_homepage_JuNum_before = 5;
    int show_interstitial_homepage_num_before = 1;
    int interstitial_homepage_JuNum_later = 3;
    int show_interstitial_homepage_num_later = 1;
    // Configured with the others; the game-over rule does not use them.
    int interstitial_gameover_JuNum_before = 1;
    int show_interstitial_gameover_num_before = 1;
    int interstitial_gameover_JuNum_later = 1;
    int show_interstitial_gameover_num_later = 1;
    int fbShareRewardNum = 5;

private:
    static void Store(bool& field, std::string_view key, bool value);
    static void Store(int& field, std::string_view key, int value);

    // The day is fixed at creation: a run past midnight keeps counting under its first day.
    std::string m_OpenNumKey;

    bool m_NewInstal;
    bool m_FirstOpenApp;
    int m_OpenNum;
    int m_ShowNotNetNum;
    bool m_RemoveAds;
    int m_VideoNum;
    int m_ShowRateNum;
    engine::DateTime m_CloseRate;
    bool m_FirstBoold;
    bool m_FirstPassLevel;
    bool m_FirstDefeatedLevel;
    bool m_FirstHeCheng;
    bool m_FirstShowBox;
    bool m_FirstClickBox;
    bool m_FirstClickBoxFree;
    bool m_FirstGameTime;
    bool m_FirstCloseApp;
};

}  // namespace armory
