// Destroy is deferred to the end of the frame; handles then test empty and never dangle.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/presentation.h"
#include "tests/handle_expect.h"
#include "tests/harness.h"

namespace jc {
namespace {

class Counter : public Behaviour<Counter> {
  public:
    int frames = 0;
    void OnFrame() override { ++frames; }
};

// Destroys a named object in its per-frame step and reads it right after.
class Killer : public Behaviour<Killer> {
  public:
    Ref<SceneObject> victim;
    bool readableAfterDestroy = false;
    std::string nameAfterDestroy;
    void OnFrame() override {
        if (!victim) return;
        Destroy(victim);
        readableAfterDestroy = static_cast<bool>(victim);
        nameAfterDestroy = victim->name();
    }
};

class LifetimeTest : public ::testing::Test {
  protected:
    test::TestGame game{{.registerGameScenes = false}};
};

TEST_F(LifetimeTest, DestroyedObjectIsReadableUntilTheEndOfItsFrame) {
    // Test that a destroyed object stays readable in the frame it is destroyed and tests empty
    // from the next frame on.
    Ref<SceneObject> victim;
    Ref<Killer> killer;
    game.BuildFixture([&] {
        victim = CreateObject("victim");
        victim->AddComponent<Counter>();
        auto k = CreateObject("killer");
        killer = Ref<Killer>(k->AddComponent<Killer>());
        killer->victim = victim;
    });
    game.Frames(1);
    EXPECT_TRUE(killer->readableAfterDestroy);
    EXPECT_EQ(killer->nameAfterDestroy, "victim");
    EXPECT_FALSE(victim);
    EXPECT_TRUE(victim == nullptr);
    EXPECT_FALSE(game.engine().Find("victim"));
}

TEST_F(LifetimeTest, FindPassesOverObjectsDestroyedThisFrame) {
    // Test that in the frame an object is destroyed, Find no longer returns it nor anything
    // under it, and finds the new object of the same name made to replace it, as a board that
    // rebuilds its star mark does.
    class Rebuilder : public Behaviour<Rebuilder> {
      public:
        Ref<SceneObject> old;
        Ref<SceneObject> made, foundMark, foundChild;
        bool oldReadable = false;
        void OnFrame() override {
            if (!old) return;
            Destroy(old);
            made = CreateObject("Star");
            foundMark = Find("Star");
            foundChild = Find("Twinkle");
            oldReadable = old->name() == "Star";
            old = {};
        }
    };
    Ref<SceneObject> old;
    Ref<Rebuilder> rebuilder;
    game.BuildFixture([&] {
        old = CreateObject("Star");
        CreateObject("Twinkle", old);
        rebuilder = Ref<Rebuilder>(CreateObject("board")->AddComponent<Rebuilder>());
        rebuilder->old = old;
    });
    game.Frames(1);
    EXPECT_TRUE(rebuilder->oldReadable);
    EXPECT_SAME_OBJECT(rebuilder->foundMark, rebuilder->made);
    EXPECT_FALSE(rebuilder->foundChild);
    EXPECT_FALSE(old);
    EXPECT_SAME_OBJECT(game.engine().Find("Star"), rebuilder->made);
}

TEST_F(LifetimeTest, GridOfHandlesEmptiesOnlyWhereObjectsWent) {
    // Test that a 7x9 grid of handles reads empty exactly where its objects were destroyed,
    // from the next frame on, and that a scene load empties the rest.
    Ref<SceneObject> grid[7][9];
    game.BuildFixture([&] {
        auto root = CreateObject("board");
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 9; ++y)
                grid[x][y] = CreateObject("Jewel", root);
    });
    game.engine().RegisterScene("other", [] { CreateObject("something"); });
    for (int x = 0; x < 7; ++x)
        Destroy(grid[x][x % 9]);
    EXPECT_TRUE(grid[3][3]);  // same frame: still there
    game.Frames(1);
    int live = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 9; ++y) {
            EXPECT_EQ(static_cast<bool>(grid[x][y]), y != x) << x << "," << y;
            live += grid[x][y] ? 1 : 0;
        }
    EXPECT_EQ(live, 63 - 7);

    LoadScene("other");
    EXPECT_TRUE(grid[0][1]);  // the load is served at the end of the frame
    game.Frames(1);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 9; ++y)
            EXPECT_FALSE(grid[x][y]);
    EXPECT_TRUE(game.engine().Find("something"));
}

TEST_F(LifetimeTest, DestroyAfterDelayAndParentTakesChildren) {
    // Test that Destroy with a delay takes effect at the end of the frame in which the delay
    // (scaled time) runs out, and that destroying a parent takes its children.
    Ref<SceneObject> timed, parent, child, grandchild;
    game.BuildFixture([&] {
        timed = CreateObject("timed");
        parent = CreateObject("parent");
        child = CreateObject("child", parent);
        grandchild = CreateObject("grandchild", child);
    });
    Destroy(timed, 0.5f);  // 30 frames
    game.Frames(29);
    EXPECT_TRUE(timed);
    game.Frames(1);
    EXPECT_FALSE(timed);

    Destroy(parent);
    game.Frames(1);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);

    // A delay stands still while time is frozen.
    Ref<SceneObject> frozen = game.engine().CreateObject("frozen");
    Destroy(frozen, 0.1f);
    Time::SetTimeScale(0);
    game.Frames(60);
    EXPECT_TRUE(frozen);
    Time::SetTimeScale(1);
    game.Frames(7);
    EXPECT_FALSE(frozen);
}

TEST_F(LifetimeTest, DestroyedChildLeavesItsParent) {
    // Test that a destroyed child no longer counts among its parent's children.
    Ref<SceneObject> parent, a, b;
    game.BuildFixture([&] {
        parent = CreateObject("parent");
        a = CreateObject("a", parent);
        b = CreateObject("b", parent);
    });
    Destroy(a);
    EXPECT_EQ(parent->childCount(), 2);
    game.Frames(1);
    ASSERT_EQ(parent->childCount(), 1);
    EXPECT_SAME_OBJECT(parent->Child(0), b);
    EXPECT_FALSE(parent->Child(1));
}

TEST(LifetimeAcrossEngines, StaleHandleFromAnEarlierEngineNeverMatches) {
    // Test that a handle kept from an earlier engine (a static a test forgot to reset) is empty
    // in a new engine, even where the new engine reuses the same slot.
    Ref<SceneObject> kept;
    {
        test::TestGame first({.registerGameScenes = false});
        kept = first.engine().CreateObject("first");
        ASSERT_TRUE(kept);
    }
    test::TestGame second({.registerGameScenes = false});
    Ref<SceneObject> fresh = second.engine().CreateObject("second");
    EXPECT_EQ(fresh.id().index, kept.id().index);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(fresh);
}

}  // namespace
}  // namespace jc
