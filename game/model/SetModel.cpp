/*
 * Holds the player's settings, read from the preference store at construction with a default for
 * each. Getters answer from memory, while setters update the member and then the stored value, so
 * the two stay in step.
 */
#include "game/model/SetModel.h"

#include "game/config/Const.h"
#include "game/model/PrefsStore.h"

namespace armory {

// These key strings are repeated in the setters and must match them, or a saved setting would not
// be found at the next start.
SetModel::SetModel()
    : m_SoundMute(PrefsStore::GetBool("m_SoundMute", true)),
      m_MusicMute(PrefsStore::GetBool("m_MusicMute", true)),
      m_Shake(PrefsStore::GetBool("m_Shake", true)),
      m_Sensitivity(PrefsStore::GetInt("m_Sensitivity", Const::Default_Sensitivity)),
      m_SlidingSpeed(PrefsStore::GetFloat("m_SlidingSpeed", 10.0f)) {}

void SetModel::SetSoundMute(bool value) {
    m_SoundMute = value;
    PrefsStore::SetBool("m_SoundMute", value);
}

void SetModel::SetMusicMute(bool value) {
    m_MusicMute = value;
    PrefsStore::SetBool("m_MusicMute", value);
}

void SetModel::SetShake(bool value) {
    m_Shake = value;
    PrefsStore::SetBool("m_Shake", value);
}

void SetModel::SetSensitivity(int value) {
    m_Sensitivity = value;
    PrefsStore::SetInt("m_Sensitivity", value);
}

void SetModel::SetSlidingSpeed(float value) {
    m_SlidingSpeed = value;
    PrefsStore::SetFloat("m_SlidingSpeed", value);
}

void SetModel::RecoverSensitivity() { SetSensitivity(Const::Default_Sensitivity); }

}  // namespace armory
