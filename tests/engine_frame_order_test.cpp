// The order of steps within a frame, and when objects made during a frame begin to act.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/presentation.h"
#include "tests/harness.h"

namespace jc {
namespace {

std::vector<std::string> journal;

class Recorder : public Behaviour<Recorder> {
  public:
    std::string tag;
    void OnCreate() override { journal.push_back("create " + tag); }
    void OnStart() override { journal.push_back("start " + tag); }
    void OnFrame() override { journal.push_back("frame " + tag); }
};

class Waiter : public Behaviour<Waiter> {
  public:
    std::string tag;
    void OnStart() override { StartRoutine(Loop()); }
    Routine Loop() {
        journal.push_back("routine begins " + tag);
        for (;;) {
            co_await NextFrame{};
            journal.push_back("routine " + tag);
        }
    }
};

// Copies its template during its first per-frame step.
class Spawner : public Behaviour<Spawner> {
  public:
    Ref<SceneObject> prototype;
    bool done = false;
    void OnFrame() override {
        journal.push_back("frame spawner");
        if (done) return;
        done = true;
        Instantiate(prototype);
    }
};

// Copies its template during its start step.
class StartSpawner : public Behaviour<StartSpawner> {
  public:
    Ref<SceneObject> prototype;
    void OnStart() override {
        journal.push_back("start spawner");
        Instantiate(prototype);
    }
};

class FrameOrderTest : public ::testing::Test {
  protected:
    void SetUp() override { journal.clear(); }
    test::TestGame game{{.registerGameScenes = false}};
};

TEST_F(FrameOrderTest, StepsRunInContractOrder) {
    // Test that creation, start, per-frame steps (creation order) and routines (start order)
    // follow each other as the frame contract says, and that a late object starts next frame.
    game.BuildFixture([] {
        auto a = CreateObject("a");
        a->AddComponent<Recorder>().tag = "a";
        auto w2 = CreateObject("w2");
        w2->AddComponent<Waiter>().tag = "w2";
        auto b = CreateObject("b");
        b->AddComponent<Recorder>().tag = "b";
        auto w1 = CreateObject("w1");
        w1->AddComponent<Waiter>().tag = "w1";
        auto late = Engine::current().CreateTemplate("late");
        late->AddComponent<Recorder>().tag = "late";
        CreateObject("s")->AddComponent<Spawner>().prototype = late;
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"create a", "create b"}));
    journal.clear();

    game.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "routine begins w2", "start b",
                                                 "routine begins w1", "frame a", "frame b",
                                                 "frame spawner", "create late"}));
    journal.clear();

    game.Frames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start late", "frame a", "frame b", "frame spawner",
                                        "frame late", "routine w2", "routine w1"}));
}

TEST_F(FrameOrderTest, ObjectMadeInAStartStepStartsNextFrame) {
    // Test that an object copied in another's start step has its creation step at once but
    // neither its start nor its per-frame step in that frame, and both in the next.
    game.BuildFixture([] {
        auto late = Engine::current().CreateTemplate("late");
        late->AddComponent<Recorder>().tag = "late";
        CreateObject("s")->AddComponent<StartSpawner>().prototype = late;
        CreateObject("b")->AddComponent<Recorder>().tag = "b";
    });
    journal.clear();

    game.Frames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start spawner", "create late", "start b", "frame b"}));
    journal.clear();

    game.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"start late", "frame b", "frame late"}));
}

}  // namespace
}  // namespace jc
