/*
 * Plays music on one dedicated source and sounds on a pool of sources that grows on demand. A
 * table row goes through `Play`, which loads its clip, waits out the row's delay and then branches
 * to music or sound. The static functions reach the live service through `_instance` and do
 * nothing without it, except that starting a clip on a given source still works at full factor.
 * Two volume factors, 1 or 0, follow the player's switches and are refreshed on creation and by
 * messages.
 */
#include "core/sound/audio_control.h"

#include <algorithm>
#include <string>

#include "common/scene/catalogue_reads.h"
#include "core/events/message_dispatcher.h"
#include "core/timing/delay_function.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

constexpr size_t kMostPoolSources = 31;

// A switch with no reader set counts as on.
bool SwitchOn(const std::function<bool()>& read) {
    return !read || read();
}

}  // namespace

void AudioControl::Describe(TypeBuilder<AudioControl>& type) {
    type.Field("m_BGMAudioSource", &AudioControl::m_BGMAudioSource)
        .Field("m_SoundAudioSource", &AudioControl::m_SoundAudioSource);
}

void AudioControl::Play(const SoundInfo* info) {
    AudioControl* service = _instance.Get();
    if (!info || !service) return;
    std::shared_ptr<const AudioClip> clip = CatalogueReads::LoadAudioClip(info->m_clip);
    // The clip is loaded before the wait, so a missing one schedules nothing.
    if (!clip) return;
    const float delay = info->dealy;
    // The row's values as they are now, whatever becomes of the row.
    DelayFunction::Static_RunFunctionForSeconds(
        [music = info->m_type, volume = info->m_Volume, loop = info->m_loop, count = info->m_overlapCount,
         clip = std::move(clip)] {
            if (music) {
                PlayBGM(clip, volume, loop);
            } else {
                PlaySound(clip, volume, loop, count);
            }
        },
        &service->Object(), delay);
}

void AudioControl::PlayBGM(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    AudioControl* service = _instance.Get();
    if (!service) return;
    AudioSource* music = service->m_BGMAudioSource.Get();
    if (!music) return;
    music->clip = std::move(clip);
    music->volume = volume * service->m_BGMVolume;
    music->loop = loop;
    music->Play();
    // Keeps the volume without the switch factor. Music started at 0.6 while switched off plays at
    // 0, and `SetBGM` can still bring it to 0.6 once the switch is on.
    service->m_BGMVolumecache = volume;
}

void AudioControl::PlaySound(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int count) {
    AudioControl* service = _instance.Get();
    if (!service) return;
    // Sources listed for this clip that have stopped are dropped first, so only those still
    // playing count against the limit. With `count` 2 and two of them playing, the new sound is
    // skipped.
    if (const auto listed = service->m_dic.find(clip); listed != service->m_dic.end()) {
        std::vector<Ref<AudioSource>> playing;
        for (const Ref<AudioSource>& source : listed->second) {
            if (source && source->IsPlaying()) playing.push_back(source);
        }
        listed->second = std::move(playing);
        if (static_cast<int>(listed->second.size()) >= count) return;
    }
    AudioSource* source = service->TakeIdleSource();
    if (!source) return;
    PlaySound1(*source, std::move(clip), volume, loop);
}

AudioSource* AudioControl::TakeIdleSource() {
    AudioSource* idle = nullptr;
    for (const Ref<AudioSource>& source : m_SoundAudioSources) {
        // The scan has no early exit, so the last idle source in the pool is the one reused.
        if (source && !source->IsPlaying()) idle = source.Get();
    }
    if (idle) return idle;
    const AudioSource* original = m_SoundAudioSource.Get();
    // At 31 sources, all of them playing, or without a template to copy, the caller gets null and
    // drops the sound.
    if (m_SoundAudioSources.size() >= kMostPoolSources || !original) return nullptr;
    SceneObject& copy = Object().GetWorld().Clone(original->Object(), &Object());
    AudioSource* made = copy.GetComponent<AudioSource>();
    if (!made) {
        // An object made in code copies as an empty object; give it the template's settings.
        made = &copy.AddComponent<AudioSource>();
        made->volume = original->volume;
        made->pitch = original->pitch;
        made->mute = original->mute;
    }
    m_SoundAudioSources.push_back(made);
    return made;
}

void AudioControl::PlaySound1(AudioSource& audioSource, std::shared_ptr<const AudioClip> clip, float volume,
                              bool loop) {
    AudioControl* service = _instance.Get();
    const float factor = service ? service->m_SoundVolume : 1;
    // Copied rather than moved, because the clip is needed again below as the key under which the
    // source is listed.
    audioSource.clip = clip;
    audioSource.volume = volume * factor;
    audioSource.loop = loop;
    audioSource.Play();
    if (service) service->m_dic[clip].push_back(&audioSource);
}

// The message's payload is ignored; the switch itself is read anew. Music that is already loaded
// changes volume at once and is not restarted.
void AudioControl::SetBGM(const std::any&) {
    const bool on = SwitchOn(*isMusic);
    m_BGMVolume = on ? 1.0f : 0.0f;
    if (AudioSource* music = m_BGMAudioSource.Get()) {
        music->volume = on ? m_BGMVolumecache : 0;
        music->Refresh();
    }
}

void AudioControl::SetSound(const std::any&) {
    m_SoundVolume = SwitchOn(*IsSound) ? 1.0f : 0.0f;
    // Only the template changes here. Pool sources keep the volume they started with, and the new
    // factor applies from the next `PlaySound1`.
    if (AudioSource* original = m_SoundAudioSource.Get()) original->volume = m_SoundVolume;
}

void AudioControl::OnAwake() {
    // Set first, since the static functions do nothing until it points at a live service.
    _instance = this;
    Object().GetWorld().KeepAcrossLoads(Object());
    // Called directly so that both factors match the switches from the start, without waiting for
    // a message.
    SetBGM();
    SetSound();
}

void AudioControl::RegistEvent() {
    DispathMethod::registerEvent(std::string(BGM), {this, &AudioControl::SetBGM});
    DispathMethod::registerEvent(std::string(Sound), {this, &AudioControl::SetSound});
}

void AudioControl::RemoveEvent() {
    DispathMethod::removeEvent(std::string(BGM), {this, &AudioControl::SetBGM});
    DispathMethod::removeEvent(std::string(Sound), {this, &AudioControl::SetSound});
}

}  // namespace velmora
