// The home menu: held buttons and their pictures, "Arcade" and "classic", the music and sound
// switches and their store, the drawer, and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/JewelLooks.h"
#include "frontend/GlobalConsts.h"
#include "frontend/Render.h"
#include "frontend/Sound.h"
#include "frontend/brScale.h"
#include "frontend/button.h"
#include "frontend/menu/Menumove.h"
#include "platform/draw_list.h"
#include "platform/log.h"
#include "play/MapLoader.h"
#include "tests/menu_driver.h"

namespace jc {
namespace {

using test::At;
using test::PictureOf;
using test::Tap;

constexpr Vec2 kNowhere{0, -3.5f};  // open background between the buttons and the drawer

int Clicks(test::TestGame& game) {
    return game.audio().CountPlayed("Sound/click");
}

bool MusicMuted() {
    return Music::music->GetComponent<AudioSource>()->mute();
}

TEST(HomeMenuTest, AButtonFiresOnlyWhenThePressBeganAndEndedOnIt) {
    // Test that a press fires the button it began on only when it is let go over that same
    // button, that the held picture shows meanwhile, and that every picture is back to normal
    // after the release.
    struct Case {
        const char* name;
        const char* pressOn;      // object name, or nullptr for open background
        const char* releaseOn;    // likewise
        const char* heldPicture;  // what the pressed-on button shows while held
        bool fires;               // "Arcade" loads the world screen
    };
    const Case cases[] = {
        {"Arcade to classic", "Arcade", "classic", "button_arcade_pressed", false},
        {"Arcade off and back on", "Arcade", "Arcade", "button_arcade_pressed", true},
        {"background onto Arcade", nullptr, "Arcade", nullptr, false},
        {"classic to Arcade", "classic", "Arcade", "button_classic_pressed", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestGame game;
        test::ToHome(game);
        game.PressAt(c.pressOn ? At(c.pressOn) : kNowhere);
        game.Frames(1);
        if (c.heldPicture) {
            EXPECT_EQ(PictureOf(c.pressOn), c.heldPicture);
        }
        game.backend().MoveTo(game.ToScreen(kNowhere));  // wander off while held
        game.Frames(1);
        game.ReleaseAt(At(c.releaseOn));
        game.Frames(1);
        EXPECT_EQ(game.engine().sceneName(),
                  c.fires ? GlobalConsts::SCENE_WORD_SELECT : GlobalConsts::SCENE_HOME);
        if (!c.fires) {
            EXPECT_EQ(PictureOf("Arcade"), "button_arcade");
            EXPECT_EQ(PictureOf("classic"), "button_classic");
            EXPECT_FALSE(MapLoader::MapPlayer);
        }
    }
}

TEST(HomeMenuTest, HoldingASwitchShowsItsOtherStateAndLettingGoElsewhereChangesNothing) {
    // Test that holding "music" (on) or "sound" (on) shows the off picture, and that a release
    // off the button puts the on picture back and leaves the store and the audio alone.
    for (const char* name : {"music", "sound"}) {
        SCOPED_TRACE(name);
        test::TestGame game;
        test::ToHome(game);
        test::OpenDrawer(game);
        game.PressAt(At(name));
        game.Frames(1);
        EXPECT_EQ(PictureOf(name), std::string("button_") + name + "_off");
        game.backend().MoveTo(game.ToScreen(kNowhere));
        game.Frames(1);
        game.ReleaseAt(kNowhere);
        game.Frames(1);
        EXPECT_EQ(PictureOf(name), std::string("button_") + name + "_on");
        EXPECT_FALSE(game.store().HasKey(name));
        EXPECT_FALSE(MusicMuted());
        EXPECT_TRUE(Sound::isSound);
    }
}

TEST(HomeMenuTest, ArcadeClicksAndLoadsTheWorldScreenInTheFrameOfTheRelease) {
    // Test that "Arcade" plays the click and that "3. World" comes in at the end of the frame
    // of the release, with no wait.
    test::TestGame game;
    test::ToHome(game);
    game.PressAt(At("Arcade"));
    game.Frames(1);
    game.ReleaseAt(At("Arcade"));
    game.engine().RunFrame();
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_WORD_SELECT);
    EXPECT_EQ(Clicks(game), 1);
}

TEST(HomeMenuTest, ClassicStartsAClassicGameWithTheStoredBestScore) {
    // Test that "classic" sets up a classic game (a record "classic" at level 1 with the stored
    // best score, classic mode, score 0) and loads the play screen, and that a stored best
    // score that is no decimal integer counts as 0 and is logged once instead of stopping.
    struct Case {
        const char* stored;  // nullptr: no key
        std::int64_t best;
        bool logged;
    };
    for (const Case c : {Case{nullptr, 0, false}, Case{"48250", 48250, false},
                         Case{"-7", -7, false}, Case{"12x", 0, true}, Case{"", 0, true},
                         Case{"9223372036854775808", 0, true}, Case{" 5", 0, true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        test::TestGame game;
        if (c.stored) game.store().SetString("ClassicHightScore", c.stored);
        test::ToHome(game);
        MapLoader::score = 777;
        Tap(game, "classic");
        EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
        ASSERT_TRUE(MapLoader::MapPlayer);
        EXPECT_EQ(MapLoader::MapPlayer->HightScore, c.best);
        EXPECT_EQ(MapLoader::MapPlayer->Level, 1);
        EXPECT_EQ(MapLoader::MapPlayer->Stars, 0);
        EXPECT_EQ(MapLoader::MapPlayer->Name, "classic");
        EXPECT_TRUE(MapLoader::MapPlayer->UnLocked);
        EXPECT_EQ(MapLoader::Mode, PlayMode::kClassic);
        EXPECT_EQ(Log::Count(LogCode::StoredScoreInvalid), c.logged ? 1 : 0);
    }
}

TEST(HomeMenuTest, TheMusicSwitchMutesTheRunningTrackAndStoresItsState) {
    // Test that tapping "music" stores "OFF", shows the off picture and mutes the one music
    // voice without stopping it, and that tapping it again stores "ON" and unmutes that same
    // voice, so the track goes on where it would have been.
    test::TestGame game;
    test::ToHome(game);
    test::OpenDrawer(game);
    Tap(game, "music");
    EXPECT_EQ(game.store().GetString("music", ""), "OFF");
    EXPECT_EQ(PictureOf("music"), "button_music_off");
    EXPECT_TRUE(MusicMuted());
    Tap(game, "music");
    EXPECT_EQ(game.store().GetString("music", ""), "ON");
    EXPECT_EQ(PictureOf("music"), "button_music_on");
    EXPECT_FALSE(MusicMuted());
    int loops = 0, stops = 0;
    for (const auto& r : game.audio().requests()) {
        loops += r.kind == RecordingAudio::Request::Loop;
        stops += r.kind == RecordingAudio::Request::Stop;
    }
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(Clicks(game), 2);  // the drawer handle makes none
}

TEST(HomeMenuTest, TheSoundTapThatTurnsSoundOffClicksAndTheOneThatTurnsItOnIsSilent) {
    // Test that the click plays under the old setting: switching sound off still clicks,
    // switching it back on makes no sound, and with sound off no cue plays at all.
    test::TestGame game;
    test::ToHome(game);
    test::OpenDrawer(game);
    Tap(game, "sound");
    EXPECT_EQ(Clicks(game), 1);
    EXPECT_FALSE(Sound::isSound);
    EXPECT_EQ(game.store().GetString("sound", ""), "OFF");
    EXPECT_EQ(PictureOf("sound"), "button_sound_off");
    Sound::sound->boom();
    Tap(game, "music");
    EXPECT_EQ(game.audio().CountPlayed("Sound/boom"), 0);
    Tap(game, "sound");
    EXPECT_EQ(Clicks(game), 1);
    EXPECT_TRUE(Sound::isSound);
    EXPECT_EQ(PictureOf("sound"), "button_sound_on");
}

TEST(HomeMenuTest, TheDrawerHandleSlidesTheSideButtonsOutAndFoldsThemBack) {
    // Test that the drawer handle opens the drawer, one part a frame, the parts gliding to
    // their places and the bar stretching, and that a second tap folds everything back; the
    // bar is drawn from the first frame it grows, and not at all while the drawer is folded
    // (its folded stub showed as a fleck of trim between the drawer's round ends).
    test::TestGame game;
    test::ToHome(game);
    const JewelLooks looks;
    const auto barDrawn = [&] {
        DrawListBuilder builder(looks);
        const std::vector<DrawItem>& items = builder.Build(game.engine());
        return std::any_of(items.begin(), items.end(),
                           [](const DrawItem& i) { return i.name == "Sprites/drawer_bar"; });
    };
    EXPECT_FALSE(barDrawn()) << "folded at the start";
    const Ref<Menumove> menu = Find("Menumove")->GetComponent<Menumove>();
    auto targetOf = [&](int slot) { return menu->Movebutton[slot]->GetComponent<button>()->X; };
    game.PressAt(At("drawer"));
    game.Frames(1);
    game.ReleaseAt(At("drawer"));
    game.Frames(1);
    EXPECT_TRUE(menu->isMove);
    EXPECT_EQ(Find("drawer")->GetComponent<Animator>()->GetInteger("state"), 2);
    EXPECT_FLOAT_EQ(targetOf(3), 4.8f);
    EXPECT_FLOAT_EQ(targetOf(2), button::kIdle);
    game.Frames(1);
    EXPECT_TRUE(barDrawn()) << "opening";
    EXPECT_FLOAT_EQ(targetOf(2), 3.6f);
    EXPECT_FLOAT_EQ(targetOf(1), button::kIdle);
    game.Seconds(1);
    const float open[] = {1.2f, 2.4f, 3.6f, 4.8f};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_FLOAT_EQ(menu->Movebutton[slot]->localPosition.x, open[slot]) << slot;
        EXPECT_FLOAT_EQ(targetOf(slot), button::kIdle) << slot;
    }
    EXPECT_FLOAT_EQ(menu->bg->localPosition.x, 5.3f);
    EXPECT_FLOAT_EQ(menu->bg1->localScale.x, 20);
    EXPECT_FLOAT_EQ(menu->bg1->GetComponent<brScale>()->X, brScale::kIdle);
    EXPECT_TRUE(barDrawn()) << "open";

    Tap(game, "drawer");
    game.Frames(1);
    EXPECT_TRUE(barDrawn()) << "folding";
    game.Seconds(1);
    EXPECT_FALSE(barDrawn()) << "folded again";
    EXPECT_FALSE(menu->isMove);
    EXPECT_EQ(Find("drawer")->GetComponent<Animator>()->GetInteger("state"), 1);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_FLOAT_EQ(menu->Movebutton[slot]->localPosition.x, 0) << slot;
    EXPECT_FLOAT_EQ(menu->bg->localPosition.x, 0.28f);
    EXPECT_FLOAT_EQ(menu->bg1->localScale.x, 0.2f);
}

TEST(HomeMenuTest, TheBackKeyEndsTheGameEvenWhileTheDrawerSlides) {
    // Test that the back key on the home menu ends the game, also in the middle of a menu
    // effect, and that nothing else is loaded.
    test::TestGame game;
    test::ToHome(game);
    Tap(game, "drawer");
    game.Back();
    game.Frames(1);
    EXPECT_TRUE(game.engine().quitRequested());
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
}

TEST(HomeMenuTest, ARenderSwitchSetsTheStateOfItsObjectsAnimation) {
    // Test that Render takes its object's animator when created and sets its "state".
    test::TestGame game({.registerGameScenes = false});
    game.BuildFixture([] {
        Ref<SceneObject> o = CreateObject("Glow");
        o->AddComponent<Animator>();
        o->AddComponent<Render>();
    });
    Find("Glow")->GetComponent<Render>()->defautanimationstate(3);
    EXPECT_EQ(Find("Glow")->GetComponent<Animator>()->GetInteger("state"), 3);
}

}  // namespace
}  // namespace jc
