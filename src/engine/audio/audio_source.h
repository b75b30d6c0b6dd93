#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace velmora {

// Plays one clip at a time through the engine's mixer. Sounds are not placed in space.
class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // Applies a changed volume or mute to the sound already playing.
    void Refresh();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { Stop(); }

    static void Describe(TypeBuilder<AudioSource>& type);

private:
    AudioSourceId playing_;
};

namespace Audio {

AudioMixer* Mixer();
// Where named clips come from: the content layer installs it.
void SetClipSource(std::function<std::shared_ptr<const AudioClip>(std::string_view)> source);
std::shared_ptr<const AudioClip> FindClip(std::string_view name);
void RegisterComponents();

}  // namespace Audio
}  // namespace velmora
