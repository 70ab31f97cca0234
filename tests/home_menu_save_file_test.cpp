// The home menu's switches on the SQLite save file, over a restart of the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/Sound.h"
#include "platform/sqlite/sqlite_store.h"
#include "tests/menu_driver.h"
#include "tests/scratch_folder.h"

namespace jc {
namespace {

using test::PictureOf;
using test::Tap;

TEST(HomeMenuTest, TheSwitchesSurviveARestartOfTheGameOnASaveFile) {
    // Test that music and sound switched off on the home menu are off again, pictures and
    // audio, when the game is started anew on the same save file.
    const std::filesystem::path folder = test::NewScratchFolder("jc-switches-");
    const std::filesystem::path file = folder / "save.db";
    {
        SqliteStore store(file);
        test::TestGame game({.store = &store});
        test::ToHome(game);
        test::OpenDrawer(game);
        Tap(game, "music");
        Tap(game, "sound");
    }
    {
        SqliteStore store(file);
        test::TestGame game({.store = &store});
        test::ToHome(game);
        EXPECT_EQ(PictureOf("music"), "button_music_off");
        EXPECT_EQ(PictureOf("sound"), "button_sound_off");
        EXPECT_TRUE(Music::music->GetComponent<AudioSource>()->mute());
        EXPECT_FALSE(Sound::isSound);
        Sound::sound->click();
        EXPECT_EQ(game.audio().CountPlayed("Sound/click"), 0);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace jc
