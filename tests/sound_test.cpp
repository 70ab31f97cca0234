// The sound cues and the music switch, with their single persistent instances.
#include <gtest/gtest.h>

#include "frontend/Sound.h"
#include "platform/audio.h"
#include "tests/harness.h"

namespace jc {
namespace {

void MakeAudioObjects() {
    auto s = CreateObject("Sound");
    s->AddComponent<AudioSource>();
    Sound& sound = s->AddComponent<Sound>();
    const char* names[10] = {"jewelclr", "boom",     "bliz",  "elec", "unSwap",
                             "icecash",  "lockcash", "click", "pass", "fail"};
    for (int i = 0; i < 10; ++i)
        sound.aclip[static_cast<std::size_t>(i)] = std::string("Sound/") + names[i];
    auto m = CreateObject("Music");
    AudioSource& src = m->AddComponent<AudioSource>();
    src.clip = "Sound/music";
    src.loop = true;
    src.playOnStart = true;
    m->AddComponent<Music>();
}

TEST(SoundTest, CuesPlayOnlyWithSoundOnAndASecondSceneCopyIsDestroyed) {
    // Test that every cue is silent until sound is switched on, that each request layers its
    // own playback, and that a scene bringing its own Sound and Music keeps the first ones.
    test::TestGame game({.registerGameScenes = false});
    game.engine().RegisterScene("A", MakeAudioObjects);
    game.engine().RegisterScene("B", MakeAudioObjects);
    game.Load("A");
    game.Frames(1);
    Ref<Sound> first = Sound::sound;
    ASSERT_TRUE(first);
    Sound::sound->boom();
    EXPECT_EQ(game.audio().CountPlayed("Sound/boom"), 0);
    Sound::isSound = true;
    Sound::sound->boom();
    Sound::sound->boom();
    Sound::sound->click();
    EXPECT_EQ(game.audio().CountPlayed("Sound/boom"), 2);
    EXPECT_EQ(game.audio().CountPlayed("Sound/click"), 1);

    LoadScene("B");
    game.Frames(1);
    EXPECT_TRUE(Sound::sound == first);
    int sounds = 0, musics = 0;
    game.engine().ForEachObject([&](SceneObject& o) {
        sounds += o.name() == "Sound" ? 1 : 0;
        musics += o.name() == "Music" ? 1 : 0;
    });
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(musics, 1);
    int loops = 0;
    for (const auto& r : game.audio().requests())
        loops += r.kind == RecordingAudio::Request::Loop;
    EXPECT_EQ(loops, 1);  // the second Music never played a voice
}

TEST(SoundTest, MusicOffMutesWithoutStopping) {
    // Test that switching music off and on mutes and unmutes the one running voice.
    test::TestGame game({.registerGameScenes = false});
    game.BuildFixture(MakeAudioObjects);
    game.Frames(1);
    Ref<AudioSource> src = Music::music->GetComponent<AudioSource>();
    Music::music->MusicOFF();
    EXPECT_TRUE(src->mute());
    EXPECT_TRUE(src->isPlaying());
    Music::music->MusicON();
    EXPECT_FALSE(src->mute());
    for (const auto& r : game.audio().requests())
        EXPECT_NE(r.kind, RecordingAudio::Request::Stop);
}

}  // namespace
}  // namespace jc
