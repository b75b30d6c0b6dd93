#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/net/http_client.h"
#include "engine/scene/engine.h"

namespace velmora {

// Web requests, whose answers arrive at the start of a frame.
class HttpModule final : public EngineModule {
public:
    HttpClient& Client() { return client_; }
    void BeginFrame() override { client_.Poll(); }

private:
    HttpClient client_;
};

// The mixer. Without a sound device, playback follows the frames' real time, so that sounds still
// end when they would have.
class AudioModule final : public EngineModule {
public:
    explicit AudioModule(AudioOutput output = AudioOutput::Device) : mixer_(output) {}

    AudioMixer& Mixer() { return mixer_; }
    void LateFrame() override {
        if (!mixer_.HasDevice()) mixer_.Advance(Time::UnscaledDeltaTime());
    }

private:
    AudioMixer mixer_;
};

}  // namespace velmora
