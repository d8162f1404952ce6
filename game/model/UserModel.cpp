/*
 * Restores the player's counters, milestone flags, rating and remove-ads state, saves them as they
 * change, and decides when interstitials may show. Most setters go through two Store overloads
 * that update a member and its key together. The home-page rule combines cooldowns, run time and
 * the count of returns, while the game-over rule rests on one stored flag. A closed rewarded video
 * restarts the video cooldown through a subscription held from constructor to destructor.
 */
#include "game/model/UserModel.h"

#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/ads/SDKMgr.h"
#include "game/core/UtilTools.h"
#include "game/model/PrefsStore.h"

namespace armory {

UserModel::UserModel() {
    // One clock reading serves the rating default, the day key and the run's start time, so they
    // cannot fall on different days.
    const engine::DateTime now = engine::WallClock::Main().Now();
    m_CloseRate = PrefsStore::GetDateTime("m_CloseRate", now);
    m_ShowRateNum = PrefsStore::GetInt("ShowRateNum", 0, PrefsStore::kNotNegative);
    m_NewInstal = PrefsStore::GetBool("m_NewInstal", true);
    // The pacing fields start from their member initialisers.
    m_OpenNumKey = UtilTools::ToTimeYYYYMMDD(now);
    // Must follow the key assignment, because SetOpenNum writes under m_OpenNumKey. The third
    // start of a day reads 2 and stores 3; the bound of INT_MAX - 1 leaves room for the + 1.
    SetOpenNum(PrefsStore::GetInt(m_OpenNumKey, 0, {0, INT_MAX - 1}) + 1);
    m_ShowNotNetNum = PrefsStore::GetInt("m_ShowNotNetNum", 0, PrefsStore::kNotNegative);
    m_RemoveAds = PrefsStore::GetBool("m_RemoveAds", false);
    FristOpenTime = now;
    // The old value is read before false is stored, so the member stays true for this run while
    // the next start reads false.
    m_FirstOpenApp = PrefsStore::GetBool("m_FirstOpenApp", true);
    PrefsStore::SetBool("m_FirstOpenApp", false);
    m_FirstBoold = PrefsStore::GetBool("m_FirstBoold", true);
    m_FirstPassLevel = PrefsStore::GetBool("m_FirstPassLevel", true);
    m_FirstDefeatedLevel = PrefsStore::GetBool("m_FirstDefeatedLevel", true);
    m_FirstHeCheng = PrefsStore::GetBool("m_FirstHeCheng", true);
    m_FirstShowBox = PrefsStore::GetBool("m_FirstShowBox", true);
    m_FirstClickBox = PrefsStore::GetBool("m_FirstClickBox", true);
    m_FirstClickBoxFree = PrefsStore::GetBool("m_FirstClickBoxFree", true);
    m_FirstGameTime = PrefsStore::GetBool("m_FirstGameTime", true);
    m_FirstCloseApp = PrefsStore::GetBool("m_FirstCloseApp", true);
    m_VideoNum = PrefsStore::GetInt("m_VideoNum", 0, PrefsStore::kNotNegative);
    SDKMgr::WatchVideoClose.Add(this, [this] { SetVideoTime(); });
}

UserModel::~UserModel() { SDKMgr::WatchVideoClose.Remove(this); }

// The field is a reference to the member itself, and its type selects the overload, so a bool is
// stored as a bool and an int as an int.
void UserModel::Store(bool& field, std::string_view key, bool value) {
    field = value;
    PrefsStore::SetBool(key, value);
}

void UserModel::Store(int& field, std::string_view key, int value) {
    field = value;
    PrefsStore::SetInt(key, value);
}

void UserModel::SetNewInstal(bool value) { Store(m_NewInstal, "m_NewInstal", value); }
void UserModel::SetFirstOpenApp(bool value) { Store(m_FirstOpenApp, "m_FirstOpenApp", value); }
void UserModel::SetOpenNum(int value) { Store(m_OpenNum, m_OpenNumKey, value); }
void UserModel::SetShowNotNetNum(int value) { Store(m_ShowNotNetNum, "m_ShowNotNetNum", value); }
void UserModel::SetRemoveAds(bool value) { Store(m_RemoveAds, "m_RemoveAds", value); }
void UserModel::SetVideoNum(int value) { Store(m_VideoNum, "m_VideoNum", value); }
void UserModel::SetShowRateNum(int value) { Store(m_ShowRateNum, "ShowRateNum", value); }

void UserModel::SetCloseRate(const engine::DateTime& value) {
    m_CloseRate = value;
    PrefsStore::SetDateTime("m_CloseRate", value);
}

void UserModel::SetFirstBoold(bool value) { Store(m_FirstBoold, "m_FirstBoold", value); }
void UserModel::SetFirstPassLevel(bool value) { Store(m_FirstPassLevel, "m_FirstPassLevel", value); }
void UserModel::SetDefeatedLevel(bool value) { Store(m_FirstDefeatedLevel, "m_FirstDefeatedLevel", value); }
void UserModel::SetFirstHeCheng(bool value) { Store(m_FirstHeCheng, "m_FirstHeCheng", value); }
void UserModel::SetFirstShowBox(bool value) { Store(m_FirstShowBox, "m_FirstShowBox", value); }
void UserModel::SetFirstClickBox(bool value) { Store(m_FirstClickBox, "m_FirstClickBox", value); }
void UserModel::SetFirstClickBoxFree(bool value) { Store(m_FirstClickBoxFree, "m_FirstClickBoxFree", value); }
void UserModel::SetFirstGameTime(bool value) { Store(m_FirstGameTime, "m_FirstGameTime", value); }
void UserModel::SetFirstCloseApp(bool value) { Store(m_FirstCloseApp, "m_FirstCloseApp", value); }

bool UserModel::ShowInterstitial_homepage_Ad() const {
    const float now = engine::Time::TimeSinceStart();
    // The comparison is strict: with cd1 at 30, an ad closed at second 100 blocks up to and
    // including second 130. As the last times begin at 0, both cooldowns also run from the start
    // of the app.
    if (!(now - LastShowNextAdTime > static_cast<float>(cd1))) return false;
    if (!(now - LastVideoAdTime > static_cast<float>(cd2))) return false;
    // A zero cycle length switches the home-page interstitial off altogether.
    if (interstitial_homepage_JuNum_before == 0) return false;

    // Fractional hours since FristOpenTime, which the constructor sets anew for each run; with
    // gameHour at 24 the later values apply from exactly 24.0 hours.
    const double hours = engine::WallClock::Main().Now().SecondsSince(FristOpenTime) / 3600.0;
    int cycle = interstitial_homepage_JuNum_before;
    int shows = show_interstitial_homepage_num_before;
    if (hours >= gameHour) {
        cycle = interstitial_homepage_JuNum_later;
        // Besides switching the ad off for the later phase, this keeps the modulo below from
        // dividing by zero.
        if (cycle == 0) return false;
        shows = show_interstitial_homepage_num_later;
    }
    // Position of this return within its cycle, 1 to cycle: the last `shows` returns show.
    int position = HomeBack % cycle;
    // A multiple of the cycle is its last position, not position 0. HomeBack must already be
    // counted, since a value of 0 would also land here.
    if (position == 0) position = cycle;
    // With cycle 5 and one show, return 5 gives 0 < 1 and shows, while return 4 gives 1 < 1 and
    // does not. With cycle 3 and two shows, positions 2 and 3 show.
    return cycle - position < shows;
}

// Asking changes the answer: the first call stores the flag and returns false, and later calls
// return true, even in later runs. Ask once per level end.
bool UserModel::ShowInterstitial_gameover_Ad() {
    if (PrefsStore::GetBool("firstGameGameOver", false)) return true;
    PrefsStore::SetBool("firstGameGameOver", true);
    return false;
}

// The count is stored but the time is not, since it is measured from the start of this run.
void UserModel::SetVideoTime() {
    LastVideoAdTime = engine::Time::TimeSinceStart();
    SetVideoNum(m_VideoNum + 1);
}

}  // namespace armory
