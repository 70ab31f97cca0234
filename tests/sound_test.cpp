// The sound cues and the music switch, with their single persistent instances.
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/run.h"
#include "frontend/GlobalConsts.h"
#include "frontend/Sound.h"
#include "platform/audio.h"
#include "tests/harness.h"
#include "tools/players/bot.h"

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

TEST(SoundTest, AStartStraightOnTheBoardPlaysByTheStoredSwitches) {
    // Test that a game started on the board as the command line starts it, with no home
    // screen on the way, plays its cues and its music by the stored switches ("ON" when never
    // set), and that a normal start leaves the cues silent for the home screen to switch on
    // but keeps music switched off silent from the loading screen's first frame.
    struct Case {
        const char* name;
        const char* sound;  // stored value; nullptr: never set
        const char* music;
        const char* mode;
        const char* map;
        bool cues;
        bool musicMuted;
    };
    const Case cases[] = {
        {"classic, never set", nullptr, nullptr, "classic", "", true, false},
        {"classic, sound off", "OFF", nullptr, "classic", "", false, false},
        {"classic, music off", nullptr, "OFF", "classic", "", true, true},
        {"campaign map, both on", "ON", "ON", "", "1-mixed", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestGame game;
        if (c.sound) game.store().SetString("sound", c.sound);
        if (c.music) game.store().SetString("music", c.music);
        Options options;
        options.mode = c.mode;
        options.map = c.map;
        LoadStartScene(game.engine(), options);
        Bot bot(game.engine(), game.backend());
        ASSERT_TRUE(bot.Play(test::FramesIn(12)));
        ASSERT_GT(bot.counts().cleared, 0);
        EXPECT_EQ(game.audio().CountPlayed("Sound/jewelclr") > 0, c.cues);
        int music = 0;
        for (const auto& r : game.audio().requests())
            if (r.kind == RecordingAudio::Request::Loop && r.clip == "Sound/music") music = r.voice;
        ASSERT_NE(music, 0) << "the music never started";
        EXPECT_EQ(game.audio().isMuted(music), c.musicMuted);
    }

    test::TestGame game;
    game.store().SetString("music", "OFF");
    LoadStartScene(game.engine(), Options{});
    game.Frames(1);
    ASSERT_FALSE(game.audio().requests().empty());
    const RecordingAudio::Request& first = game.audio().requests().front();
    EXPECT_EQ(first.clip, "Sound/music");
    EXPECT_TRUE(game.audio().isMuted(first.voice));
    game.Frames(30);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_LOADING);
    EXPECT_TRUE(game.audio().isMuted(first.voice));
    EXPECT_FALSE(Sound::isSound);
}

}  // namespace
}  // namespace jc
