// The page's save in the browser's local storage (platform/web/web_store.h), run under node
// with a local storage of the test's making: the same keys and values as the save file, what a
// full storage and a refused one do, and a group of saves that cannot all be kept. Built only
// in the WebAssembly build.
#include "platform/web/web_store.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "frontend/Sound.h"
#include "platform/log.h"
#include "platform/store.h"
#include "tests/menu_driver.h"

namespace jc {
namespace {

using test::PictureOf;
using test::Tap;

// A local storage as a browser's: text by key, in insertion order; one that holds more than
// its quota of characters (keys and values) refuses the write that would go past it, as a
// full one does. Installed as the page's own; the storage outlives the stores made over it.
void InstallStorage(int quota) {
    const std::string script = R"(
        (function (quota) {
            globalThis.storageQuota = quota;
            const items = new Map();
            const used = () => {
                let n = 0;
                for (const [k, v] of items) n += k.length + v.length;
                return n;
            };
            globalThis.localStorage = {
                get length() { return items.size; },
                key: (i) => (i < items.size ? Array.from(items.keys())[i] : null),
                getItem: (k) => (items.has(k) ? items.get(k) : null),
                setItem: (k, v) => {
                    v = String(v);
                    const before = items.has(k) ? k.length + items.get(k).length : 0;
                    if (used() - before + k.length + v.length > globalThis.storageQuota)
                        throw new Error('QuotaExceededError');
                    items.set(k, v);
                },
                removeItem: (k) => { items.delete(k); },
            };
        }))" + std::string("(") +
                               std::to_string(quota) + ")";
    emscripten_run_script(script.c_str());
}

// A browser that gives the page no storage: touching it throws.
void RefuseStorage() {
    emscripten_run_script(R"(
        Object.defineProperty(globalThis, 'localStorage', {
            configurable: true,
            get() { throw new Error('SecurityError: the storage is disabled'); },
        }))");
}

// Room made in the storage (other pages' entries cleared away, say).
void SetQuota(int quota) {
    emscripten_run_script(("globalThis.storageQuota = " + std::to_string(quota)).c_str());
}

void RemoveStorage() {
    emscripten_run_script("delete globalThis.localStorage");
}

// The storage's own entry, or "(none)". (The game's keys need no quoting.)
std::string Entry(const std::string& key) {
    const std::string script = "(function () { const v = globalThis.localStorage.getItem('" + key +
                               "'); return v === null ? '(none)' : v; })()";
    return emscripten_run_script_string(script.c_str());
}

class WebStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
    }
    void TearDown() override { RemoveStorage(); }
};

TEST_F(WebStoreTest, TheSwitchesAndValuesOutliveThePageUnderTheGamesOwnKeys) {
    // Test that music and sound switched off on the home menu are off again in the next page
    // over the same storage, kept as the save file keeps them ("music" = "OFF"), and that an
    // integer stays an integer and text stays text when read back.
    InstallStorage(1 << 20);
    {
        WebStore store;
        test::TestGame game({.store = &store});
        test::ToHome(game);
        test::OpenDrawer(game);
        Tap(game, "music");
        Tap(game, "sound");
        store.SetInt("WORLD2GROUPMAP", 3);
        store.SetString("ClassicHightScore", "1200");
    }
    EXPECT_EQ(Entry("jewels.music"), "OFF");
    EXPECT_EQ(Entry("jewels.sound"), "OFF");
    EXPECT_EQ(Entry("jewels#WORLD2GROUPMAP"), "3");
    EXPECT_EQ(Entry("jewels.WORLD2GROUPMAP"), "(none)");
    {
        WebStore store;
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(store.GetInt("WORLD2GROUPMAP", 0), 3);
        EXPECT_EQ(store.GetString("WORLD2GROUPMAP", "text?"), "text?");
        EXPECT_EQ(store.GetString("ClassicHightScore", ""), "1200");
        EXPECT_EQ(store.GetInt("ClassicHightScore", -1), -1);
        // Written again as the other kind, the key has one entry, of the new kind.
        store.SetString("WORLD2GROUPMAP", "two");
        EXPECT_EQ(Entry("jewels#WORLD2GROUPMAP"), "(none)");
        EXPECT_EQ(Entry("jewels.WORLD2GROUPMAP"), "two");
        test::TestGame game({.store = &store});
        test::ToHome(game);
        EXPECT_EQ(PictureOf("music"), "button_music_off");
        EXPECT_EQ(PictureOf("sound"), "button_sound_off");
        EXPECT_TRUE(Music::music->GetComponent<AudioSource>()->mute());
        EXPECT_FALSE(Sound::isSound);
    }
    EXPECT_FALSE(Log::Has(LogCode::StoreWriteFailed));
    EXPECT_FALSE(Log::Has(LogCode::StoreUnavailable));
}

TEST_F(WebStoreTest, AFullStorageKeepsTheProgressInMemoryAndTakesItAllOnceThereIsRoom) {
    // Test that a save the storage refuses is said once (E101) and told to the page's notice
    // each time, that the game reads every value it saved from memory meanwhile while the
    // storage keeps the last whole save it took, and that the first save after room is made
    // brings everything waiting in, said (E107) and told.
    InstallStorage(200);
    WebStore store;
    std::vector<SaveNews> news;
    store.SetSaveWatcher([&news](SaveNews n) { news.push_back(n); });
    store.SetString("music", "OFF");
    store.SetString("DATA", std::string(400, 'x'));  // more than the storage holds
    store.SetString("sound", "OFF");
    EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
    EXPECT_EQ(news, (std::vector<SaveNews>{SaveNews::NotSaved, SaveNews::NotSaved}));
    EXPECT_TRUE(store.refusing());
    EXPECT_EQ(store.GetString("DATA", ""), std::string(400, 'x'));
    EXPECT_EQ(store.GetString("sound", ""), "OFF");
    EXPECT_EQ(Entry("jewels.music"), "OFF");
    EXPECT_EQ(Entry("jewels.DATA"), "(none)");
    EXPECT_EQ(Entry("jewels.sound"), "(none)");  // a save of it waits with the refused one
    SetQuota(1 << 20);
    store.SetInt("WORLD1GROUPMAP", 1);
    EXPECT_EQ(news.back(), SaveNews::SavedAgain);
    EXPECT_EQ(Log::Count(LogCode::StoreWritesResumed), 1);
    EXPECT_FALSE(store.refusing());
    EXPECT_EQ(Entry("jewels.DATA"), std::string(400, 'x'));
    EXPECT_EQ(Entry("jewels.sound"), "OFF");
    EXPECT_EQ(Entry("jewels#WORLD1GROUPMAP"), "1");
}

TEST_F(WebStoreTest, TwoTabsOnOneStorageKeepEachOthersPartOfAMergedValue) {
    // Test that a merge is applied to what the storage holds when it is saved, not to what
    // this tab read when it opened: the best classic score another tab saved meanwhile is
    // kept when this one merges its own.
    InstallStorage(1 << 20);
    WebStore first;
    WebStore second;  // opened before the first saves anything
    const auto best = [](int mine) {
        return [mine](std::optional<std::string_view> stored) {
            const int theirs = stored ? std::atoi(std::string(*stored).c_str()) : 0;
            return std::to_string(std::max(mine, theirs));
        };
    };
    first.MergeString("ClassicHightScore", best(5000));
    second.MergeString("ClassicHightScore", best(3000));
    EXPECT_EQ(Entry("jewels.ClassicHightScore"), "5000");
    EXPECT_EQ(second.GetString("ClassicHightScore", ""), "5000");
}

TEST_F(WebStoreTest, ABrowserGivingNoStorageOpensOnMemoryAndSaysSoOnce) {
    // Test that where the page may not touch the storage at all, the store opens on memory
    // (E100, once), keeps values for the page's life, claims no persistence, and tells the
    // notice of each save that reached no storage.
    RefuseStorage();
    WebStore store;
    int notSaved = 0;
    store.SetSaveWatcher([&notSaved](SaveNews n) { notSaved += n == SaveNews::NotSaved; });
    store.SetString("music", "OFF");
    store.SetInt("WORLD1GROUPMAP", 2);
    EXPECT_EQ(store.GetString("music", "ON"), "OFF");
    EXPECT_EQ(store.GetInt("WORLD1GROUPMAP", 0), 2);
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(notSaved, 2);
    EXPECT_EQ(Log::Count(LogCode::StoreUnavailable), 1);
    EXPECT_FALSE(Log::Has(LogCode::StoreWriteFailed));
}

TEST_F(WebStoreTest, AGroupOfSavesTheStorageCannotAllTakeLeavesItAsBefore) {
    // Test that when a batch's second write is refused, the first one is taken back: the
    // storage holds both old values, never one new and one old, and the game reads the new
    // ones from memory.
    InstallStorage(300);
    WebStore store;
    store.SetString("DATA", "old table");
    store.SetString("FIRSTTIME", "False");
    {
        StoreBatch batch(store);
        store.SetString("DATA", std::string(150, 'n'));
        store.SetString("FIRSTTIME", std::string(150, 'f'));
    }
    EXPECT_EQ(Entry("jewels.DATA"), "old table");
    EXPECT_EQ(Entry("jewels.FIRSTTIME"), "False");
    EXPECT_EQ(store.GetString("DATA", ""), std::string(150, 'n'));
    EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
}

}  // namespace
}  // namespace jc
