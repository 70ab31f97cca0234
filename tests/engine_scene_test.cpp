// Scene loads: served after the frame's logic, persistent objects survive with their state
// and routines, everything else goes; the game's five scenes are registered.
#include <gtest/gtest.h>

#include <string>

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "tests/harness.h"

namespace jc {
namespace {

// Requests a scene change in its per-frame step and keeps working in the same handler.
class Changer : public Behaviour<Changer> {
  public:
    bool afterRequest = false;
    std::string sceneDuringHandler;
    void OnFrame() override {
        LoadScene("B");
        afterRequest = true;
        sceneDuringHandler = Engine::current().sceneName();
    }
};

class Ticker : public Behaviour<Ticker> {
  public:
    int ticks = 0;
    int scenesSeen = 0;
    void OnStart() override { StartRoutine(Tick()); }
    void OnSceneLoaded() override { ++scenesSeen; }
    Routine Tick() {
        for (;;) {
            co_await WaitSeconds{0.1f};
            ++ticks;
        }
    }
};

class SceneTest : public ::testing::Test {
  protected:
    test::TestGame game{{.registerGameScenes = false}};
};

TEST_F(SceneTest, ChangeRequestedInHandlerIsServedAfterTheFrame) {
    // Test that a scene change requested in a handler lets the rest of that handler run, that
    // the old scene's waiting routines never resume, and that only the persistent object and
    // its routine survive, with their state.
    Ref<Changer> changer;
    Ref<Ticker> keeper, local;
    game.engine().RegisterScene("A", [&] {
        auto keep = CreateObject("keeper");
        keeper = Ref<Ticker>(keep->AddComponent<Ticker>());
        CreateObject("child of keeper", keep);
        DontDestroyOnLoad(keep);
        local = Ref<Ticker>(CreateObject("local")->AddComponent<Ticker>());
    });
    game.engine().RegisterScene("B", [] { CreateObject("b-thing"); });
    game.Load("A");
    game.Frames(13);  // both tickers have ticked twice
    ASSERT_EQ(keeper->ticks, 2);
    ASSERT_EQ(local->ticks, 2);

    changer = Ref<Changer>(game.engine().CreateObject("changer")->AddComponent<Changer>());
    game.Frames(1);  // starts the changer
    game.Frames(1);  // its step requests the load
    EXPECT_FALSE(changer);
    EXPECT_EQ(game.engine().sceneName(), "B");
    EXPECT_FALSE(local);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->scenesSeen, 1);
    EXPECT_TRUE(keeper->object().FindChild("child of keeper"));
    EXPECT_TRUE(game.engine().Find("b-thing"));
    EXPECT_FALSE(game.engine().Find("local"));

    const int before = keeper->ticks;
    game.Frames(12);
    EXPECT_EQ(keeper->ticks, before + 2);  // its routine kept waiting across the load
}

TEST_F(SceneTest, HandlerGoesOnAfterRequestingALoad) {
    // Test that statements after a load request in the same handler still run, in the old scene.
    Ref<Changer> changer;
    game.engine().RegisterScene(
        "A", [&] { changer = Ref<Changer>(CreateObject("changer")->AddComponent<Changer>()); });
    game.engine().RegisterScene("B", [] {});
    game.Load("A");
    // Read the component's state from inside the frame, before the load takes it away.
    class Spy : public Behaviour<Spy> {
      public:
        Ref<Changer> target;
        bool sawAfterRequest = false;
        std::string scene;
        void OnFrame() override {
            if (target && target->afterRequest) {
                sawAfterRequest = true;
                scene = target->sceneDuringHandler;
            }
        }
    };
    auto spyObject = game.engine().CreateObject("spy");
    Spy& spy = spyObject->AddComponent<Spy>();
    spy.target = changer;
    game.engine().DontDestroyOnLoad(spyObject);
    game.Frames(2);
    Ref<Spy> spyRef(spy);
    ASSERT_TRUE(spyRef);
    EXPECT_TRUE(spyRef->sawAfterRequest);
    EXPECT_EQ(spyRef->scene, "A");
}

TEST_F(SceneTest, CreationStepsOfANewSceneSeeEveryObjectOfIt) {
    // Test that a scene is built whole before its creation steps run, so a creation step finds
    // an object made after its own.
    class Looker : public Behaviour<Looker> {
      public:
        bool found = false;
        void OnCreate() override { found = static_cast<bool>(Find("made later")); }
    };
    Ref<Looker> looker;
    game.BuildFixture([&] {
        looker = Ref<Looker>(CreateObject("looker")->AddComponent<Looker>());
        CreateObject("made later");
    });
    EXPECT_TRUE(looker->found);
}

TEST_F(SceneTest, SecondSingleInstanceDestroysItselfBeforeStarting) {
    // Test that an object destroying itself in its creation step is gone before it can start.
    static Ref<SceneObject> registered;
    registered = {};
    class Single : public Behaviour<Single> {
      public:
        bool started = false;
        void OnCreate() override {
            if (!registered) {
                registered = gameObject();
                DontDestroyOnLoad(gameObject());
            } else if (!(registered == gameObject())) {
                Destroy(gameObject());
            }
        }
        void OnStart() override { started = true; }
    };
    game.engine().RegisterScene("A", [] { CreateObject("single")->AddComponent<Single>(); });
    game.engine().RegisterScene("B", [] { CreateObject("single")->AddComponent<Single>(); });
    game.Load("A");
    game.Frames(1);
    LoadScene("B");
    game.Frames(1);
    int count = 0;
    game.engine().ForEachObject([&](SceneObject& o) { count += o.name() == "single" ? 1 : 0; });
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(registered);
    registered = {};
}

TEST_F(SceneTest, LoadFirstSceneInsideAFrameIsAProgrammerError) {
    // Test that a step calling LoadFirstScene stops the program with an assert that names
    // LoadScene, instead of freeing the objects the frame is stepping.
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are off in this build";
#else
    class Eager : public Behaviour<Eager> {
      public:
        void OnFrame() override { Engine::current().LoadFirstScene("B"); }
    };
    game.engine().RegisterScene("A", [] { CreateObject("eager")->AddComponent<Eager>(); });
    game.engine().RegisterScene("B", [] {});
    game.Load("A");
    EXPECT_DEATH_IF_SUPPORTED(game.Frames(1),
                              "LoadFirstScene called from inside a frame; use LoadScene");
#endif
}

TEST(GameScenes, AllFiveAreRegisteredAndTheAppRunsFromLoading) {
    // Test that the five scene names are registered and that a run from "1. Loading" steps.
    test::TestGame game;
    for (const char* name :
         {GlobalConsts::SCENE_LOADING, GlobalConsts::SCENE_HOME, GlobalConsts::SCENE_WORD_SELECT,
          GlobalConsts::SCENE_MAP_SELECT, GlobalConsts::SCENE_PLAY})
        EXPECT_TRUE(game.engine().hasScene(name)) << name;
    game.Load(GlobalConsts::SCENE_LOADING);
    game.Frames(10);
    EXPECT_EQ(game.engine().sceneName(), "1. Loading");
    LoadScene("no such scene");
    game.Frames(1);
    EXPECT_EQ(game.engine().sceneName(), "1. Loading");
    EXPECT_TRUE(Log::Has(LogCode::SceneUnknown));
}

}  // namespace
}  // namespace jc
