#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SingletonMono.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace armory {

// Background music on one looping channel and sound effects on a pool of one-shot channels,
// following the player's sound and music switches. Clips are loaded by name from "Audio/".
class SoundManager : public SingletonMono<SoundManager> {
public:
    static constexpr const char* kTypeName = "SoundManager";
    static constexpr std::string_view ResDir = "Audio/";
    // Name of the child objects that carry the effect channels.
    static constexpr const char* kSoundChannelName = "Sound_";

    SoundManager();

    void Awake() override;

    // Sound effects on; stored under "SOUND" and mirrored into SetModel.
    bool Sound() const { return sound; }
    void SetSound(bool value);
    // Music on; stored under "MUSIC" and mirrored into SetModel. Switching it off stops the music;
    // switching it on again leaves it silent until the next PlayBGM.
    bool Music() const { return music; }
    void SetMusic(bool value);

    // Plays the effect once, on the first idle channel (a new one when all are busy).
    void PlayAudio(std::string_view name);
    // Stops every effect channel (only while sound is on).
    void StopAllAudio();
    // Loops the music; the music already on the channel is not restarted.
    void PlayBGM(std::string_view name);
    // Clears and stops the music channel.
    void StopBGM();

private:
    static std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view name);
    engine::AudioSource& IdleSoundChannel();
    engine::AudioSource& AddSoundChannel();

    bool sound;
    bool music;
    // Both live on this object or its children, so they live exactly as long as the manager.
    engine::AudioSource* musicAudioCSource = nullptr;
    std::vector<engine::AudioSource*> soundAudioSourcePool;
};

}  // namespace armory
