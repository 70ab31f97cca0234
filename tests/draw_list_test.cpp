// The picture as a list: what is drawn, where, in which order, and how the animation values
// the game writes move it.
#include <gtest/gtest.h>

#include <limits>

#include "board/JewelCodes.h"
#include "content/JewelLooks.h"
#include "platform/draw_list.h"
#include "platform/presentation.h"
#include "tests/harness.h"

namespace jc {
namespace {

const JewelLooks looks;

const DrawItem* ItemOf(const std::vector<DrawItem>& items, const Component& c, int part = 0) {
    for (const DrawItem& i : items)
        if (i.serial == c.serial() && i.part == part) return &i;
    return nullptr;
}

TEST(DrawListTest, ActiveSpritesAndTextsInDepthOrderThenOverlays) {
    // Test that only active, enabled sprites and texts are listed, far to near with their world
    // placement, that templates are never drawn and that overlays come last, lowest depth in front.
    test::TestGame game({.registerGameScenes = false});
    Sprite *near = nullptr, *far = nullptr, *tie = nullptr;
    Text* label = nullptr;
    Overlay *fade = nullptr, *dim = nullptr;
    game.BuildFixture([&] {
        auto parent = CreateObject("Parent");
        parent->localPosition = {1, 1, 0};
        parent->localScale = {2, 2, 1};
        parent->localRotation = 90;
        auto child = CreateObject("Near", parent);
        child->localPosition = {0.5f, 0, -1};
        near = &child->AddComponent<Sprite>();
        near->sprite = "Sprites/jewel1";
        auto back = CreateObject("Far");
        back->localPosition = {0, 0, 3};
        far = &back->AddComponent<Sprite>();
        far->sprite = "Sprites/bg1";
        tie = &back->AddComponent<Sprite>();
        tie->sprite = "Sprites/cell1";
        tie->order = 1;
        Sprite& off = CreateObject("Off")->AddComponent<Sprite>();
        off.sprite = "Sprites/jewel2";
        off.SetEnabled(false);
        auto hidden = CreateObject("Hidden");
        hidden->AddComponent<Sprite>().sprite = "Sprites/jewel3";
        hidden->SetActive(false);
        Engine::current().CreateTemplate("Template")->AddComponent<Sprite>().sprite =
            "Sprites/jewel4";
        label = &CreateObject("Label")->AddComponent<Text>();
        label->text = "1234";
        auto screen = CreateObject("Screen");
        fade = &screen->AddComponent<Overlay>();
        fade->depth = 0;
        dim = &screen->AddComponent<Overlay>();
        dim->depth = 5;
    });
    game.Frames(1);
    DrawListBuilder builder(looks);
    const auto& items = builder.Build(game.engine());
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].serial, far->serial());
    EXPECT_EQ(items[1].serial, tie->serial());
    EXPECT_EQ(items[2].serial, label->serial());
    EXPECT_EQ(items[3].serial, near->serial());
    EXPECT_EQ(items[4].serial, dim->serial());
    EXPECT_EQ(items[5].serial, fade->serial());
    // Turned a quarter and doubled: the child's half unit to the right lands one unit up.
    EXPECT_NEAR(items[3].center.x, 1, 1e-5);
    EXPECT_NEAR(items[3].center.y, 2, 1e-5);
    EXPECT_NEAR(items[3].size.x, 2, 1e-5);
    EXPECT_NEAR(items[3].rotation, 90, 1e-4);
    EXPECT_FLOAT_EQ(items[3].z, -1);
}

struct JewelBoard {
    Ref<SceneObject> jewel;
    Animator* animator = nullptr;
    Sprite* sprite = nullptr;
    Sprite* mark = nullptr;
};

JewelBoard MakeJewel() {
    JewelBoard j;
    j.jewel = CreateObject("Jewel");
    auto render = CreateObject("Render", j.jewel);
    j.sprite = &render->AddComponent<Sprite>();
    j.sprite->sprite = "Sprites/jewel2";
    j.sprite->size = {0.9f, 0.9f};
    j.animator = &render->AddComponent<Animator>();
    j.animator->controller = "jewel";
    auto mark = CreateObject("Mark", render);
    mark->localPosition = {0, 0, -0.1f};
    j.mark = &mark->AddComponent<Sprite>();
    j.mark->sprite = "Sprites/mark_bomb";
    j.mark->size = {0.4f, 0.4f};
    return j;
}

TEST(DrawListTest, JewelStatesMoveTheJewelAndItsMarkThenSettle) {
    // Test that each "state" value the game writes shows: a landing squash, nudges toward the
    // partner's side, a hint that keeps pulsing a few pictures a second, a vanish that ends
    // invisible, and that a mark under the jewel moves with it while its art keeps the size it
    // is made at (a squash or a pulse of the jewel is no new picture of the mark).
    struct Case {
        int state;
        Vec2 towards;  // the direction of the offset early on, or zero
        bool settles;  // back to the resting look by itself
        bool vanishes;
    };
    const Case cases[] = {
        {103, {0, 0}, true, false}, {10, {0, 1}, true, false}, {11, {0, -1}, true, false},
        {12, {-1, 0}, true, false}, {13, {1, 0}, true, false}, {101, {0, 0}, false, false},
        {0, {0, 0}, false, true},   {4, {0, 0}, false, true},  {9, {0, 0}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        test::TestGame game({.registerGameScenes = false});
        JewelBoard j;
        game.BuildFixture([&] { j = MakeJewel(); });
        game.Frames(1);
        DrawListBuilder builder(looks);
        const DrawItem rest = *ItemOf(builder.Build(game.engine()), *j.sprite);
        const DrawItem markAtRest = *ItemOf(builder.items(), *j.mark);
        j.animator->SetInteger("state", c.state);
        builder.Build(game.engine());
        // The hint's first picture change comes a fifth of a second in.
        game.Seconds(c.state == 101 ? 0.25 : 0.15);
        const auto& early = builder.Build(game.engine());
        const DrawItem* e = ItemOf(early, *j.sprite);
        ASSERT_TRUE(e);
        const Vec2 moved = e->center - rest.center;
        if (c.towards.x != 0 || c.towards.y != 0)
            EXPECT_GT(moved.x * c.towards.x + moved.y * c.towards.y, 0.05f);
        else
            EXPECT_NE(e->size.x, rest.size.x);
        const DrawItem* m = ItemOf(early, *j.mark);
        ASSERT_TRUE(m);
        EXPECT_NEAR(m->center.x - e->center.x, 0, 1e-4);
        EXPECT_EQ(m->baseSize, markAtRest.baseSize);

        int changes = 0;
        float previous = e->size.x;
        for (int f = 0; f < 60; ++f) {
            game.Frames(1);
            const DrawItem* i = ItemOf(builder.Build(game.engine()), *j.sprite);
            if (!i || i->color.a == 0) continue;
            changes += i->size.x != previous ? 1 : 0;
            previous = i->size.x;
        }
        const DrawItem* late = ItemOf(builder.items(), *j.sprite);
        if (c.vanishes) {
            EXPECT_TRUE(!late || late->color.a == 0);
        } else if (c.settles) {
            ASSERT_TRUE(late);
            EXPECT_EQ(late->center, rest.center);
            EXPECT_EQ(late->size, rest.size);
        } else {
            // Still pulsing after a second, at the ambient rate and no faster.
            EXPECT_GE(changes, static_cast<int>(kAmbientFps) / 2);
            EXPECT_LE(changes, static_cast<int>(kAmbientFps) + 1);
            j.animator->SetInteger("state", JewelState::kRest);
            game.Frames(1);
            EXPECT_EQ(ItemOf(builder.Build(game.engine()), *j.sprite)->size, rest.size);
        }
    }
}

TEST(DrawListTest, TheListSaysHowLongItsAmbientLoopsHoldTheirPicture) {
    // Test that the list says how long the ambient loops it shows keep their look, so that a
    // window at rest can sleep until the next picture: the hint until its next fifth of a
    // second, a pulse until its next tenth, and no limit when none shows (a jewel at rest, a
    // landing that settles).
    struct Case {
        const char* what;
        const char* controller;
        int state;  // -1: none written
        double after;
        double hold;
    };
    const Case cases[] = {
        {"hint", "jewel", JewelState::kHint, 0.05, 0.15},
        {"pulse", "pulse", -1, 0.25, 0.05},
        {"landing", "jewel", JewelState::kLanded, 0.05, -1},
        {"rest", "jewel", JewelState::kRest, 0.05, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game({.registerGameScenes = false});
        JewelBoard j;
        game.BuildFixture([&] {
            j = MakeJewel();
            j.animator->controller = c.controller;
            if (c.state >= 0) j.animator->SetInteger("state", c.state);
        });
        game.Frames(1);
        DrawListBuilder builder(looks);
        builder.Build(game.engine());
        game.Seconds(c.after);
        builder.Build(game.engine());
        if (c.hold < 0)
            EXPECT_EQ(builder.ambientHold(), std::numeric_limits<double>::infinity());
        else
            EXPECT_NEAR(builder.ambientHold(), c.hold, 1.5 / 60);
    }
}

TEST(DrawListTest, ALandingJewelBouncesAgainWhenItLandsASecondTime) {
    // Test that writing the landed state again, unchanged, plays the landing again.
    test::TestGame game({.registerGameScenes = false});
    JewelBoard j;
    game.BuildFixture([&] { j = MakeJewel(); });
    game.Frames(1);
    DrawListBuilder builder(looks);
    const Vec2 rest = ItemOf(builder.Build(game.engine()), *j.sprite)->size;
    for (int landing = 0; landing < 2; ++landing) {
        j.animator->SetInteger("state", JewelState::kLanded);
        game.Frames(6);
        EXPECT_NE(ItemOf(builder.Build(game.engine()), *j.sprite)->size, rest) << landing;
        game.Seconds(1);
        EXPECT_EQ(ItemOf(builder.Build(game.engine()), *j.sprite)->size, rest) << landing;
    }
}

TEST(DrawListTest, CellClipsFadeOneLayerIntoTheNext) {
    // Test that each layer clip fades the cell's picture into the next layer's and keeps that
    // once it is over, and that the last clip leaves no cell picture at all.
    struct Case {
        const char* clip;
        const char* from;
        const char* to;  // empty: nothing
    };
    for (const Case c : {Case{"redtoblue", "Sprites/cell3", "Sprites/cell2"},
                         Case{"bluetogray", "Sprites/cell2", "Sprites/cell1"},
                         Case{"graytotranf", "Sprites/cell1", ""}}) {
        SCOPED_TRACE(c.clip);
        test::TestGame game({.registerGameScenes = false});
        Sprite* sprite = nullptr;
        AnimationPlayer* player = nullptr;
        game.BuildFixture([&] {
            auto cell = CreateObject("Cell");
            sprite = &cell->AddComponent<Sprite>();
            sprite->sprite = c.from;
            player = &cell->AddComponent<AnimationPlayer>();
            player->clips = {"redtoblue", "bluetogray", "graytotranf"};
        });
        game.Frames(1);
        ASSERT_TRUE(player->Play(c.clip));
        game.Seconds(0.15);
        DrawListBuilder builder(looks);
        const auto& mid = builder.Build(game.engine());
        ASSERT_TRUE(ItemOf(mid, *sprite, 0));
        EXPECT_EQ(ItemOf(mid, *sprite, 0)->name, c.from);
        EXPECT_EQ(ItemOf(mid, *sprite, 1) != nullptr, c.to[0] != 0);
        game.Seconds(1);
        const auto& after = builder.Build(game.engine());
        EXPECT_FALSE(ItemOf(after, *sprite, 0));
        const DrawItem* to = ItemOf(after, *sprite, 1);
        if (c.to[0]) {
            ASSERT_TRUE(to);
            EXPECT_EQ(to->name, c.to);
            EXPECT_FLOAT_EQ(to->color.a, 1);
        } else {
            EXPECT_FALSE(to);
        }
    }
}

TEST(DrawListTest, EffectsPlayFromTheirBirthAndMarksBreakWhenEnabled) {
    // Test that the short-lived effects animate from the moment they appear and are gone by
    // the end of their life, and that a cell mark stays still until its animator is enabled,
    // then breaks away.
    for (const char* controller :
         {"boom", "rowflash", "colflash", "strike", "floatscore", "break"}) {
        SCOPED_TRACE(controller);
        test::TestGame game({.registerGameScenes = false});
        Sprite* sprite = nullptr;
        Animator* animator = nullptr;
        const bool isMark = std::string_view(controller) == "break";
        game.BuildFixture([&] {
            auto o = CreateObject("Effect");
            sprite = &o->AddComponent<Sprite>();
            sprite->sprite = "Sprites/fx_boom";
            animator = &o->AddComponent<Animator>();
            animator->controller = controller;
            animator->SetEnabled(!isMark);
        });
        DrawListBuilder builder(looks);
        game.Frames(1);
        const DrawItem first = *ItemOf(builder.Build(game.engine()), *sprite);
        game.Seconds(0.5);
        if (isMark) {
            const DrawItem* still = ItemOf(builder.Build(game.engine()), *sprite);
            ASSERT_TRUE(still);
            EXPECT_EQ(still->size, first.size);
            animator->SetEnabled(true);
            builder.Build(game.engine());
            game.Seconds(0.5);
        }
        game.Frames(1);
        const DrawItem* gone = ItemOf(builder.Build(game.engine()), *sprite);
        EXPECT_TRUE(!gone || gone->color.a < 0.02f);
    }
}

}  // namespace
}  // namespace jc
