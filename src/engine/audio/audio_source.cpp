/*
 * Lets a scene component play a clip through the mixer of the running engine, and turns the clip
 * names in scene data into clips. The component keeps only the id of the sound it started last and
 * looks the mixer up on each call, so without an engine or its audio module the calls do nothing.
 * A clip source has to be installed before data that names clips is read.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/run_static.h"
#include "engine/host/service_modules.h"
#include "engine/scene/fields.h"

namespace velmora {
namespace {

RunStatic<std::function<std::shared_ptr<const AudioClip>(std::string_view)>> clipSource;

}  // namespace

template <>
struct FieldTraits<std::shared_ptr<const AudioClip>> {
    static void Read(const DataNode& node, BindContext&, std::shared_ptr<const AudioClip>& value) {
        value = Audio::FindClip(node.AsText());
        // With no clip source installed the lookup gives null, so any name fails here.
        if (!value) node.Fail("no sound named \"" + node.AsText() + "\"");
    }
};

AudioMixer* Audio::Mixer() {
    if (!Engine::Exists()) return nullptr;
    AudioModule* module = Engine::Current().Module<AudioModule>();
    return module ? &module->Mixer() : nullptr;
}

void Audio::SetClipSource(std::function<std::shared_ptr<const AudioClip>(std::string_view)> source) {
    clipSource = std::move(source);
}

std::shared_ptr<const AudioClip> Audio::FindClip(std::string_view name) {
    return *clipSource ? (*clipSource)(name) : nullptr;
}

void AudioSource::Play() {
    AudioMixer* mixer = Audio::Mixer();
    if (!mixer || !clip) return;
    mixer->Stop(playing_);
    // Mute starts the sound at volume 0 instead of skipping it, so it keeps its place and
    // `Refresh` can make it audible midway. Loop and pitch are handed over only here; a later
    // change to them needs another `Play`.
    playing_ = mixer->Play(clip, mute ? 0 : volume, loop, pitch);
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = Audio::Mixer()) mixer->Stop(playing_);
    // Disabling and destroying both end up here; with the id cleared, the second call has no sound
    // to act on.
    playing_ = {};
}

void AudioSource::Pause() {
    if (AudioMixer* mixer = Audio::Mixer()) mixer->Pause(playing_);
}

void AudioSource::UnPause() {
    if (AudioMixer* mixer = Audio::Mixer()) mixer->Resume(playing_);
}

bool AudioSource::IsPlaying() const {
    const AudioMixer* mixer = Audio::Mixer();
    return mixer && mixer->IsPlaying(playing_);
}

void AudioSource::Refresh() {
    if (AudioMixer* mixer = Audio::Mixer()) mixer->SetVolume(playing_, mute ? 0 : volume);
}

void AudioSource::OnEnabled() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute);
}

void Audio::RegisterComponents() {
    RegisterComponent<AudioSource>("AudioSource");
}

}  // namespace velmora
