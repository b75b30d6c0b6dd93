/*
 * Tests which sounds AudioControl lets through, at what volume and when. The fixture adds a mixer
 * without output, creates the delay hub and readies the sound table; AddSound then registers a
 * clip and its row, Service instantiates the object that plays them, and Playing asks the mixer
 * how often a clip is sounding. Effects go from row id to clip to a pooled source. The last test
 * builds its own engine and leaves the hub out.
 */
#include <gtest/gtest.h>

#include <deque>

#include <memory>
#include <string>
#include <vector>

#include "common/widgets/widget_setters.h"
#include "core/events/message_dispatcher.h"
#include "core/log/my_debug.h"
#include "core/sound/audio_control.h"
#include "core/timing/delay_function.h"
#include "engine/host/service_modules.h"
#include "engine/scene/time.h"
#include "tests/common/scene/scene_content_fixture.h"

namespace velmora {
namespace {

constexpr std::string_view kService = R"(
components:
  - type: AudioControl
    m_BGMAudioSource: Music
    m_SoundAudioSource: Effect
children:
  - name: Music
    components: [{type: AudioSource}]
  - name: Effect
    components: [{type: AudioSource}]
)";

class AudioControlTest : public SceneContentTest {
protected:
    void SetUp() override {
        mixer = &engine.Get().AddModule(std::make_unique<AudioModule>(AudioOutput::None)).Mixer();
        DelayFunction::i();
        AddTemplate("AudioService", kService);
        // The sound table, filled here instead of from its data asset.
        SoundInfo::isReslove = true;
        // AddSound files its rows under index 1, so two entries must exist first.
        SoundInfo::ListDic->resize(2);
    }

    // A one-second clip, and a row that plays it.
    int AddSound(int id, bool music = false, int overlap = 5, float delay = 0) {
        const std::string name = "clip" + std::to_string(id);
        clips[name] = std::make_shared<AudioClip>(name, std::vector<float>(48000, 0.5f), 1, 48000);
        SoundInfo* row = &rows.emplace_back();
        row->m_Id = id;
        row->m_clip = name;
        row->m_type = music;
        row->m_Volume = 0.8f;
        row->m_loop = music;
        row->m_overlapCount = overlap;
        row->dealy = delay;
        (*SoundInfo::ListDic)[1][id] = row;
        return id;
    }
    AudioControl& Service() { return *world.Instantiate("AudioService").GetComponent<AudioControl>(); }
    int Playing(int id) { return mixer->PlayingCount(*clips["clip" + std::to_string(id)]); }

    AudioMixer* mixer = nullptr;
    // The sound table holds raw pointers to these rows. A deque leaves earlier elements in place
    // when it grows at the end; a vector could move them.
    std::deque<SoundInfo> rows;
};

TEST_F(AudioControlTest, AClipSoundsNoMoreOftenThanItsRowAllows) {
    AudioControl& service = Service();
    const struct {
        int overlap;
        int plays;
        int sounding;
    } cases[] = {{2, 3, 2}, {0, 3, 1}, {1, 1, 1}, {5, 4, 4}};
    int id = 10;
    // A fresh id per case keeps the counts apart. No frame runs between the plays, so they all
    // overlap: with overlap 2, three plays leave 2 sounding.
    for (const auto& c : cases) {
        AddSound(++id, false, c.overlap);
        for (int i = 0; i < c.plays; ++i) Commonfun::PlayAudio(id);
        EXPECT_EQ(Playing(id), c.sounding) << "overlap " << c.overlap << ", " << c.plays << " plays";
    }
    engine.Run(70);  // every clip has ended
    Commonfun::PlayAudio(id);
    EXPECT_EQ(Playing(id), 1);
    AddSound(99, false, 0);
    Commonfun::PlayAudio(99);
    engine.Run(70);
    Commonfun::PlayAudio(99);
    EXPECT_EQ(Playing(99), 0) << "an overlap of 0 lets a clip sound only its first time";
    // The cases fill 2 + 1 + 1 + 4 = 8 sources at once. Two later plays succeed, one of id 14 and
    // the first of 99; without reuse they would bring the pool to 10.
    EXPECT_LE(service.m_SoundAudioSources.size(), 9u) << "ended sources are reused";
}

TEST_F(AudioControlTest, ThePoolGrowsTo31SourcesAndThenDropsPlays) {
    AudioControl& service = Service();
    for (int id = 1; id <= 32; ++id) AddSound(id);
    // No frame runs between the plays, so no source comes free and 32 different clips compete for
    // 31.
    for (int id = 1; id <= 32; ++id) Commonfun::PlayAudio(id);
    EXPECT_EQ(service.m_SoundAudioSources.size(), 31u);
    for (int id = 1; id <= 31; ++id) EXPECT_EQ(Playing(id), 1) << id;
    EXPECT_EQ(Playing(32), 0);
    for (const Ref<AudioSource>& source : service.m_SoundAudioSources) {
        EXPECT_EQ(source->Object().Parent(), &service.Object());
    }
    EXPECT_FALSE(service.m_SoundAudioSource->IsPlaying()) << "the template source never plays";
}

TEST_F(AudioControlTest, SwitchesScaleLaterPlaysAndTheMusicVolume) {
    // The two switches are lambdas that read these locals by reference, so assigning to a local
    // flips the switch.
    bool music = true;
    bool sound = false;
    *AudioControl::isMusic = [&] { return music; };
    *AudioControl::IsSound = [&] { return sound; };
    AudioControl& service = Service();
    AddSound(1);
    Commonfun::PlayAudio(1);
    ASSERT_EQ(service.m_SoundAudioSources.size(), 1u);
    EXPECT_EQ(service.m_SoundAudioSources[0]->volume, 0) << "a silent play still takes a source";
    EXPECT_EQ(Playing(1), 1);

    AddSound(2, true);
    Commonfun::PlayAudio(2);
    AudioSource& track = *service.m_BGMAudioSource;
    EXPECT_FLOAT_EQ(track.volume, 0.8f);
    music = false;
    DispathMethod::dispathEvent(AudioControl::BGM);
    // Music is silenced through its volume and not by stopping the source, so switching back needs
    // no new play.
    EXPECT_EQ(track.volume, 0);
    EXPECT_TRUE(track.IsPlaying());
    engine.Run(30);
    music = true;
    DispathMethod::dispathEvent(AudioControl::BGM);
    EXPECT_FLOAT_EQ(track.volume, 0.8f);
    EXPECT_EQ(Playing(2), 1) << "the track goes on";

    sound = true;
    DispathMethod::dispathEvent(AudioControl::Sound);
    EXPECT_EQ(service.m_SoundAudioSources[0]->volume, 0) << "a sounding effect keeps its volume";
    // Lets the muted effect end, so that the next play takes over source 0 and gets the row's 0.8.
    engine.Run(70);
    Commonfun::PlayAudio(1);
    EXPECT_FLOAT_EQ(service.m_SoundAudioSources[0]->volume, 0.8f);
}

TEST_F(AudioControlTest, ADelayedRowWaitsInScaledTime) {
    Service();
    AddSound(1, false, 5, 0.5f);
    Commonfun::PlayAudio(1);
    engine.Run(1, 0.25);
    Time::SetTimeScale(0);
    // These 2 s would cover the 0.5 s delay four times over. Scaled time counts 0.25 s before the
    // stop and 0.125 s twice after it, which makes 0.5 s on the last frame.
    engine.Run(8, 0.25);
    EXPECT_EQ(Playing(1), 0) << "time stands still";
    Time::SetTimeScale(1);
    engine.Run(1, 0.125);
    EXPECT_EQ(Playing(1), 0);
    engine.Run(1, 0.125);
    EXPECT_EQ(Playing(1), 1);
}

TEST_F(AudioControlTest, NothingPlaysWithoutAServiceARowOrAClip) {
    AddSound(1);
    Commonfun::PlayAudio(1);
    EXPECT_EQ(Playing(1), 0) << "no service";

    AudioControl& service = Service();
    *MyDebug::isLog = true;
    Commonfun::PlayAudio(404);
    EXPECT_EQ(log.Count(" Sound    无法找到 id = 404"), 1);
    clips.erase("clip1");
    Commonfun::PlayAudio(1);
    // Checked through the pool, as Playing(1) needs the erased clip. An empty pool shows that a
    // row without a clip takes no source.
    EXPECT_TRUE(service.m_SoundAudioSources.empty());
}

TEST(AudioControlWithoutHub, PlaysNothing) {
    TestEngine engine;
    AudioMixer& mixer = engine.Get().AddModule(std::make_unique<AudioModule>(AudioOutput::None)).Mixer();
    auto clip = std::make_shared<AudioClip>("c", std::vector<float>(480, 0.5f), 1, 48000);
    *CatalogueReads::audioClips = [&](std::string_view) { return clip; };
    SceneObject& object = engine.GetWorld().CreateObject("audio");
    object.SetActive(false);
    AudioControl& service = object.AddComponent<AudioControl>();
    service.m_SoundAudioSource =
        &engine.GetWorld().CreateObject("effect", &object).AddComponent<AudioSource>();
    object.SetActive(true);
    // The catalogue lambda answers any name with the clip, so the row's unset m_clip is not what
    // keeps it silent.
    SoundInfo row;
    row.m_overlapCount = 3;
    AudioControl::Play(&row);
    EXPECT_EQ(mixer.PlayingCount(*clip), 0);
    AudioControl::PlaySound(clip, 1, false, 3);
    EXPECT_EQ(mixer.PlayingCount(*clip), 1) << "the pool itself serves; only the row's start needs the hub";
}

}  // namespace
}  // namespace velmora
