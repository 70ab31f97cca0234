// Templates and copies, activation, transforms, and the hit test.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/presentation.h"
#include "tests/handle_expect.h"
#include "tests/harness.h"

namespace jc {
namespace {

class Mark : public Behaviour<Mark> {
  public:
    int value = 0;
    int created = 0;
    int started = 0;
    void OnCreate() override { ++created; }
    void OnStart() override { ++started; }
};

class ObjectsTest : public ::testing::Test {
  protected:
    test::TestGame game{{.registerGameScenes = false}};
    Engine& engine() { return game.engine(); }
};

TEST_F(ObjectsTest, CopiesAreNamedCloneAndTakeTheTemplatesCurrentState) {
    // Test that a copy is named "<name>(Clone)", children keep their names, and each copy takes
    // the template's state of the moment it is made.
    Ref<SceneObject> tpl;
    game.BuildFixture([&] {
        tpl = engine().CreateTemplate("Jewel");
        tpl->AddComponent<Mark>().value = 1;
        auto render = CreateObject("Render", tpl);
        render->AddComponent<Sprite>().sprite = "red";
    });
    EXPECT_FALSE(engine().Find("Jewel"));  // templates are not in the scene
    EXPECT_EQ(tpl->GetComponent<Mark>()->created, 0);

    auto first = Instantiate(tpl);
    tpl->GetComponent<Mark>()->value = 2;
    tpl->FindChild("Render")->GetComponent<Sprite>()->sprite = "blue";
    auto second = Instantiate(tpl);

    EXPECT_EQ(first->name(), "Jewel(Clone)");
    EXPECT_EQ(first->FindChild("Render")->name(), "Render");
    EXPECT_EQ(first->GetComponent<Mark>()->value, 1);
    EXPECT_EQ(first->FindChild("Render")->GetComponent<Sprite>()->sprite, "red");
    EXPECT_EQ(second->GetComponent<Mark>()->value, 2);
    EXPECT_EQ(second->FindChild("Render")->GetComponent<Sprite>()->sprite, "blue");
    EXPECT_EQ(second->GetComponent<Mark>()->created, 1);  // creation step ran at once
    EXPECT_EQ(Instantiate(first)->name(), "Jewel(Clone)(Clone)");
    EXPECT_SAME_OBJECT(engine().Find("Jewel(Clone)"), first);
}

TEST_F(ObjectsTest, InactiveObjectsGetCreationAndStartWhenFirstShown) {
    // Test that an object built inactive has its creation step when first shown and its start
    // step in the following frame, once only.
    Ref<SceneObject> panel;
    game.BuildFixture([&] {
        panel = CreateObject("panel");
        panel->AddComponent<Mark>();
        panel->SetActive(false);
    });
    game.Frames(3);
    Ref<Mark> mark = panel->GetComponent<Mark>();
    EXPECT_EQ(mark->created, 0);
    EXPECT_FALSE(engine().Find("panel"));
    panel->SetActive(true);
    EXPECT_EQ(mark->created, 1);
    EXPECT_EQ(mark->started, 0);
    game.Frames(1);
    EXPECT_EQ(mark->started, 1);
    panel->SetActive(false);
    panel->SetActive(true);
    game.Frames(1);
    EXPECT_EQ(mark->created, 1);
    EXPECT_EQ(mark->started, 1);
}

TEST_F(ObjectsTest, DisabledComponentGetsNoFrameStep) {
    // Test that a disabled component neither starts nor steps until enabled.
    class Count : public Behaviour<Count> {
      public:
        int frames = 0;
        void OnFrame() override { ++frames; }
    };
    Ref<Count> count;
    game.BuildFixture([&] {
        Count& c = CreateObject("c")->AddComponent<Count>();
        c.SetEnabled(false);
        count = Ref<Count>(c);
    });
    game.Frames(3);
    EXPECT_EQ(count->frames, 0);
    count->SetEnabled(true);
    game.Frames(3);
    EXPECT_EQ(count->frames, 3);
}

TEST_F(ObjectsTest, WorldTransformFollowsTheParentChain) {
    // Test that world positions follow parent position, scale and rotation, and that setting a
    // world position writes the matching local one.
    Ref<SceneObject> root, cell;
    game.BuildFixture([&] {
        root = CreateObject("board");
        root->localPosition = {-2.87f, -3.5f, 0};
        root->localScale = {0.5f, 0.5f, 1};
        cell = CreateObject("cell", root);
        cell->localPosition = {2, 4, -0.2f};
    });
    Vec3 p = cell->position();
    EXPECT_NEAR(p.x, -1.87f, 1e-5);
    EXPECT_NEAR(p.y, -1.5f, 1e-5);
    EXPECT_NEAR(p.z, -0.2f, 1e-5);
    root->localRotation = 90;
    p = cell->position();
    EXPECT_NEAR(p.x, -2.87f - 2.0f, 1e-5);
    EXPECT_NEAR(p.y, -3.5f + 1.0f, 1e-5);
    cell->SetPosition({0, 0, -1});
    const Vec3 back = cell->position();
    EXPECT_NEAR(back.x, 0, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
    EXPECT_NEAR(back.z, -1, 1e-5);
}

TEST_F(ObjectsTest, HitTestFindsTheFrontMostEnabledArea) {
    // Test that the hit test ignores disabled hit areas and inactive objects, prefers the
    // object nearest the camera, and among equal depths the one created last.
    Ref<SceneObject> jewel, panelButton, hidden, disabled, sameDepthLater;
    game.BuildFixture([&] {
        auto make = [](const char* name, Vec3 at, Vec2 size) {
            auto o = CreateObject(name);
            o->localPosition = at;
            o->AddComponent<BoxHitArea>().size = size;
            return o;
        };
        jewel = make("jewel", {0, 0, -1}, {1, 1});
        panelButton = make("button", {0.2f, 0, -5}, {0.5f, 0.5f});
        hidden = make("hidden", {0, 0, -9}, {4, 4});
        hidden->SetActive(false);
        disabled = make("disabled", {0, 0, -8}, {4, 4});
        disabled->GetComponent<BoxHitArea>()->SetEnabled(false);
        make("far", {3, 3, -1}, {1, 1});
        sameDepthLater = make("later", {3, 3, -1}, {1, 1});
    });
    EXPECT_SAME_OBJECT(engine().HitTest({0.1f, 0.1f}), panelButton);
    EXPECT_SAME_OBJECT(engine().HitTest({-0.4f, 0.4f}), jewel);
    EXPECT_FALSE(engine().HitTest({-1.9f, 1.9f}));
    EXPECT_SAME_OBJECT(engine().HitTest({3, 3}), sameDepthLater);

    // A scaled parent scales the area with it.
    auto parent = engine().CreateObject("scaled");
    parent->localScale = {2, 2, 1};
    parent->localPosition = {-3, -3, 0};
    auto child = engine().CreateObject("inside", parent);
    child->AddComponent<BoxHitArea>();
    EXPECT_SAME_OBJECT(engine().HitTest({-3.9f, -3.9f}), child);
}

TEST_F(ObjectsTest, HitTestFollowsAreasAsTheyComeAndGo) {
    // Test that an area added later to an older object still loses a tie to a newer object's,
    // that a template is never hit but its copy is, that a destroyed object is hit until its
    // frame ends, and that after a scene load only what came through it is hit.
    Ref<SceneObject> older, newer, tpl, kept;
    game.BuildFixture([&] {
        older = CreateObject("older");
        older->localPosition = {0, 0, -1};
        newer = CreateObject("newer");
        newer->localPosition = {0, 0, -1};
        newer->AddComponent<BoxHitArea>();
        tpl = engine().CreateTemplate("template");
        tpl->localPosition = {5, 0, -2};
        tpl->AddComponent<BoxHitArea>();
        kept = CreateObject("kept");
        kept->localPosition = {-5, 0, -1};
        kept->AddComponent<BoxHitArea>();
        DontDestroyOnLoad(kept);
    });
    older->AddComponent<BoxHitArea>();
    EXPECT_SAME_OBJECT(engine().HitTest({0, 0}), newer);

    EXPECT_FALSE(engine().HitTest({5, 0}));
    const Ref<SceneObject> copy = Instantiate(tpl);
    EXPECT_SAME_OBJECT(engine().HitTest({5, 0}), copy);

    Destroy(newer);
    EXPECT_SAME_OBJECT(engine().HitTest({0, 0}), newer);
    game.Frames(1);
    EXPECT_SAME_OBJECT(engine().HitTest({0, 0}), older);

    game.BuildFixture([] {}, "next");
    EXPECT_FALSE(engine().HitTest({0, 0}));
    EXPECT_FALSE(engine().HitTest({5, 0}));
    EXPECT_SAME_OBJECT(engine().HitTest({-5, 0}), kept);
}

TEST_F(ObjectsTest, CameraMapsScreenPixelsToWorldAndFitsOtherShapes) {
    // Test that the 720x1280 reference screen is 100 px per unit, centred, y up, and that a
    // wider or taller screen shows more world rather than cropping the board.
    Camera cam;
    const Vec2 centre = cam.ScreenToWorld({360, 640});
    EXPECT_NEAR(centre.x, 0, 1e-5);
    EXPECT_NEAR(centre.y, 0, 1e-5);
    const Vec2 corner = cam.ScreenToWorld({0, 0});
    EXPECT_NEAR(corner.x, -3.6f, 1e-4);
    EXPECT_NEAR(corner.y, 6.4f, 1e-4);
    cam.screenWidth = 1080;
    cam.screenHeight = 2340;  // taller: full width shown
    EXPECT_NEAR(cam.ScreenToWorld({0, 1170}).x, -3.6f, 1e-4);
    cam.screenWidth = 768;
    cam.screenHeight = 1024;  // wider: full height shown
    EXPECT_NEAR(cam.ScreenToWorld({384, 0}).y, 6.4f, 1e-4);
    const Vec2 round = cam.WorldToScreen(cam.ScreenToWorld({100, 200}));
    EXPECT_NEAR(round.x, 100, 1e-3);
    EXPECT_NEAR(round.y, 200, 1e-3);
}

TEST_F(ObjectsTest, PointerPressAtAWorldPointHitsThatObject) {
    // Test that the scripted pointer reaches a component's per-frame step and the hit test
    // through the camera, the way the board input reads it.
    class Tapper : public Behaviour<Tapper> {
      public:
        std::string hit;
        void OnFrame() override {
            if (!Input::PointerPressed()) return;
            const Vec2 world = Camera::Main().ScreenToWorld(Input::PointerPosition());
            if (auto o = Engine::current().HitTest(world)) hit = o->name();
        }
    };
    Ref<Tapper> tapper;
    game.BuildFixture([&] {
        auto target = CreateObject("target");
        target->localPosition = {1, 2, 0};
        target->AddComponent<BoxHitArea>();
        tapper = Ref<Tapper>(CreateObject("tapper")->AddComponent<Tapper>());
    });
    game.Frames(1);
    game.PressAt({1.2f, 2.3f});
    game.Frames(1);
    EXPECT_EQ(tapper->hit, "target");
    EXPECT_TRUE(Input::PointerHeld());
    game.ReleaseAt({0, 0});
    game.Frames(1);
    EXPECT_TRUE(Input::PointerReleased());
    game.Frames(1);
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), game.ToScreen({0, 0}));  // kept between touches
}

TEST_F(ObjectsTest, RandomRangeIsHalfOpenAndSeeded) {
    // Test that Range(a, b) stays in [a, b), reaches both ends, and repeats for one seed.
    RandomGenerator a(42), b(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        sawLow |= v == 1;
        sawHigh |= v == 3;
        ASSERT_EQ(v, b.Range(1, 4));
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    EXPECT_NE(RandomGenerator(1).Next(), RandomGenerator(2).Next());
}

}  // namespace
}  // namespace jc
