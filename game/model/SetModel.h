#pragma once

#include "game/core/Singleton.h"

namespace armory {

// The player's settings. Each setter writes its key at once.
class SetModel : public Singleton<SetModel> {
public:
    SetModel();

    // True = sound effects on (the name is historical); written by the sound manager.
    bool SoundMute() const { return m_SoundMute; }
    void SetSoundMute(bool value);
    // True = music on; written by the sound manager.
    bool MusicMute() const { return m_MusicMute; }
    void SetMusicMute(bool value);
    bool Shake() const { return m_Shake; }
    void SetShake(bool value);
    int Sensitivity() const { return m_Sensitivity; }
    void SetSensitivity(int value);
    float SlidingSpeed() const { return m_SlidingSpeed; }
    void SetSlidingSpeed(float value);

    // Back to the configured default sensitivity (stored).
    void RecoverSensitivity();

private:
    bool m_SoundMute;
    bool m_MusicMute;
    bool m_Shake;
    int m_Sensitivity;
    float m_SlidingSpeed;
};

}  // namespace armory
