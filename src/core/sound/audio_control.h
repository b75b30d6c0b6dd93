#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "content/tables/Sound.h"
#include "core/component/my_behaviour.h"
#include "engine/audio/audio_source.h"
#include "engine/base/run_static.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

// Plays the game's music and sound effects by rows of the sound table. Placed in the first scene and
// kept across loads; the static operations do nothing without it, and every start goes through the
// timer hub, so nothing plays without a hub either.
//
// Music has one source; effects spread over a pool that grows on demand up to 31 copies of the
// template source and never shrinks. With a switch off, sounds still start, at volume 0, and still
// take pool sources and count against the per-clip limit.
class AudioControl : public MyBehaviour {
public:
    static constexpr std::string_view BGM = "AudioControlBGM";
    static constexpr std::string_view Sound = "AudioControlSound";

    Ref<AudioSource> m_BGMAudioSource;
    Ref<AudioSource> m_SoundAudioSource;  // copied for the pool; never plays itself
    float m_BGMVolume = 1;
    float m_SoundVolume = 1;
    static inline Ref<AudioControl> _instance;
    std::vector<Ref<AudioSource>> m_SoundAudioSources;
    // Per clip, the pool sources started with it since its list was last pruned.
    std::map<std::shared_ptr<const AudioClip>, std::vector<Ref<AudioSource>>> m_dic;
    float m_BGMVolumecache = 0;

    // The saved music and sound switches; both on when unset.
    static inline RunStatic<std::function<bool()>> isMusic;
    static inline RunStatic<std::function<bool()>> IsSound;

    static void Describe(TypeBuilder<AudioControl>& type);

    // The row's sound after its delay in scaled seconds (at once for 0 or less); a missing row or
    // clip plays nothing.
    static void Play(const SoundInfo* info);
    // Replaces the track on the music source.
    static void PlayBGM(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    // Dropped silently when `count` copies of the clip already sound or the pool is full.
    static void PlaySound(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int count);
    static void PlaySound1(AudioSource& audioSource, std::shared_ptr<const AudioClip> clip, float volume,
                           bool loop);

    // Re-read the switches; the track keeps playing, and sounding effects keep their volume.
    void SetBGM(const std::any& obj = {});
    void SetSound(const std::any& obj = {});

    void OnAwake() override;
    void RegistEvent() override;
    void RemoveEvent() override;

private:
    AudioSource* TakeIdleSource();
};

}  // namespace velmora
