/*
 * Plays music through one looping source and effects through a pool that grows on demand, with
 * both resolved by name under the same resource prefix. Awake has to run before any music call,
 * because it creates the source that PlayBGM and StopBGM use without a check. The two switches are
 * read from PrefsStore at construction, default to on, and are tested before a clip is loaded.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/core/ResManager.h"
#include "game/model/PrefsStore.h"
#include "game/model/SetModel.h"

namespace armory {

SoundManager::SoundManager()
    : sound(PrefsStore::GetBool("SOUND", true)), music(PrefsStore::GetBool("MUSIC", true)) {}

void SoundManager::Awake() {
    musicAudioCSource = &GetSceneObject().AddComponent<engine::AudioSource>();
    musicAudioCSource->SetLoop(true);
    musicAudioCSource->SetVolume(0.75f);
    // One channel is made up front, so the first effect finds an idle source without creating an
    // object.
    AddSoundChannel();
}

void SoundManager::SetSound(bool value) {
    sound = value;
    PrefsStore::SetBool("SOUND", value);
    SetModel::Instance().SetSoundMute(value);
}

void SoundManager::SetMusic(bool value) {
    music = value;
    PrefsStore::SetBool("MUSIC", value);
    SetModel::Instance().SetMusicMute(value);
    if (!value) StopBGM();
}

std::shared_ptr<const engine::AudioClip> SoundManager::LoadClip(std::string_view name) {
    return ResManager::Instance().LoadAsset<engine::AudioClip>(std::string(ResDir).append(name));
}

void SoundManager::PlayAudio(std::string_view name) {
    if (!sound) return;
    std::shared_ptr<const engine::AudioClip> clip = LoadClip(name);
    if (!clip) {
        engine::Log::Error(std::string(ResDir).append(name).append("路径存在错误"));
        return;
    }
    IdleSoundChannel().PlayOneShot(std::move(clip));
}

engine::AudioSource& SoundManager::IdleSoundChannel() {
    // Channels are tried in creation order and never removed here: with two of two busy, a third
    // is added and stays for reuse.
    for (engine::AudioSource* channel : soundAudioSourcePool)
        if (!channel->IsPlaying()) return *channel;
    return AddSoundChannel();
}

engine::AudioSource& SoundManager::AddSoundChannel() {
    engine::SceneObject& object = engine::SceneObject::Create(kSoundChannelName, &GetNode());
    engine::AudioSource& channel = object.AddComponent<engine::AudioSource>();
    soundAudioSourcePool.push_back(&channel);
    return channel;
}

void SoundManager::StopAllAudio() {
    if (!sound) return;
    for (engine::AudioSource* channel : soundAudioSourcePool) channel->Stop();
}

void SoundManager::PlayBGM(std::string_view name) {
    if (!music) return;
    std::shared_ptr<const engine::AudioClip> clip = LoadClip(name);
    const std::shared_ptr<const engine::AudioClip>& current = musicAudioCSource->Clip();
    // StopBGM drops the clip, so after it the same name gets past this check and starts again.
    if (current && current->Name() == name) return;
    if (clip) musicAudioCSource->SetClip(std::move(clip));
    else engine::Log::Error("路径存在错误");
    musicAudioCSource->Play();
}

void SoundManager::StopBGM() {
    musicAudioCSource->SetClip(nullptr);
    musicAudioCSource->Stop();
}

}  // namespace armory
