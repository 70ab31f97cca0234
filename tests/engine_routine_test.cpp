// Timed routines: scaled waits, frame waits, running to the first wait, and dying with their
// object and scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "tests/harness.h"

namespace jc {
namespace {

std::vector<std::string> journal;

class Timer : public Behaviour<Timer> {
  public:
    float wait = 0.2f;
    int resumed = 0;
    std::int64_t resumedAtFrame = -1;
    void OnStart() override {
        journal.push_back("before start");
        StartRoutine(Run());
        journal.push_back("after start");
    }
    Routine Run() {
        journal.push_back("routine runs");
        co_await WaitSeconds{wait};
        ++resumed;
        resumedAtFrame = Time::frameCount();
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override { journal.clear(); }
    test::TestGame game{{.registerGameScenes = false}};
    Ref<Timer> timer;
    void MakeTimer(float wait) {
        game.BuildFixture([&, wait] {
            auto o = CreateObject("timer");
            Timer& t = o->AddComponent<Timer>();
            t.wait = wait;
            timer = Ref<Timer>(t);
        });
    }
};

TEST_F(RoutineTest, StartingRunsToTheFirstWaitBeforeTheCallerGoesOn) {
    // Test that starting a routine runs it at once up to its first wait.
    MakeTimer(0.2f);
    game.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"before start", "routine runs", "after start"}));
}

TEST_F(RoutineTest, ScaledWaitResumesAfterItsTime) {
    // Test that a 0.2 s wait begun in frame 1 resumes in frame 13 (twelve 1/60 s steps later),
    // and that a wait of 3.6 s takes exactly 216 frames.
    MakeTimer(0.2f);
    game.Frames(12);
    EXPECT_EQ(timer->resumed, 0);
    game.Frames(1);
    EXPECT_EQ(timer->resumed, 1);
    EXPECT_EQ(timer->resumedAtFrame, 13);
}

TEST_F(RoutineTest, LongWaitCountsFramesExactly) {
    // Test that summed frame times do not drift a long wait by a frame.
    MakeTimer(3.6f);
    game.Frames(216);
    EXPECT_EQ(timer->resumed, 0);
    game.Frames(1);
    EXPECT_EQ(timer->resumedAtFrame, 217);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesWaits) {
    // Test that a routine waiting 0.2 s at time scale 0 never resumes, and resumes once the
    // scale is back.
    MakeTimer(0.2f);
    Time::SetTimeScale(0);
    game.Frames(600);
    EXPECT_EQ(timer->resumed, 0);
    // The wait began at scaled time 0, so it is over after twelve unfrozen steps.
    Time::SetTimeScale(1);
    game.Frames(11);
    EXPECT_EQ(timer->resumed, 0);
    game.Frames(1);
    EXPECT_EQ(timer->resumed, 1);
}

TEST_F(RoutineTest, ZeroWaitAndFrameWaitResumeNextFrame) {
    // Test that a wait of 0 s and a frame wait are never over in the frame they began.
    MakeTimer(0.0f);
    game.Frames(1);
    EXPECT_EQ(timer->resumed, 0);
    game.Frames(1);
    EXPECT_EQ(timer->resumed, 1);
    EXPECT_EQ(timer->resumedAtFrame, 2);
}

// Counts its resumes in a place outside any component, so that a resume after its component
// went is seen without reaching into freed memory.
Routine CountResumes(int* resumes) {
    for (;;) {
        co_await NextFrame{};
        ++*resumes;
    }
}

TEST_F(RoutineTest, RoutineOfDestroyedObjectNeverResumes) {
    // Test that a routine dies with the object of the component that started it: from the
    // frame after the destroy it never resumes again.
    int resumes = 0;
    class Owner : public Behaviour<Owner> {
      public:
        int* resumes = nullptr;
        void OnStart() override { StartRoutine(CountResumes(resumes)); }
    };
    Ref<SceneObject> owner;
    game.BuildFixture([&] {
        owner = CreateObject("owner");
        owner->AddComponent<Owner>().resumes = &resumes;
    });
    game.Frames(3);
    ASSERT_EQ(resumes, 2);
    Destroy(owner);
    game.Frames(1);  // still resumes in the frame of the destroy, which ends it
    EXPECT_EQ(resumes, 3);
    game.Frames(60);
    EXPECT_EQ(resumes, 3);
    EXPECT_FALSE(owner);
    EXPECT_EQ(game.engine().routineCount(), 0u);
}

TEST_F(RoutineTest, RoutineOfUnloadedSceneNeverResumes) {
    // Test that the waiting routines of the old scene never resume after a scene load.
    int resumed = 0;
    class Probe : public Behaviour<Probe> {
      public:
        int* counter = nullptr;
        void OnStart() override { StartRoutine(Run()); }
        Routine Run() {
            co_await WaitSeconds{0.1f};
            ++*counter;
        }
    };
    game.BuildFixture([&] { CreateObject("probe")->AddComponent<Probe>().counter = &resumed; });
    game.engine().RegisterScene("next", [] {});
    game.Frames(1);
    LoadScene("next");
    game.Frames(60);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(game.engine().routineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAndCanStopThemselves) {
    // Test that routines due in the same frame resume in the order they were started, and that
    // a routine stopping every routine of its component (itself included) is safe.
    class Pair : public Behaviour<Pair> {
      public:
        void OnStart() override {
            StartRoutine(Tag("second-started-first", 0.1f, false));
            StartRoutine(Tag("first-started-second", 0.1f, true));
            StartRoutine(Tag("never", 0.5f, false));
        }
        Routine Tag(std::string tag, float wait, bool stopAll) {
            co_await WaitSeconds{wait};
            journal.push_back(tag);
            if (stopAll) StopAllRoutines();
            co_await NextFrame{};
            journal.push_back(tag + " again");
        }
    };
    game.BuildFixture([] { CreateObject("pair")->AddComponent<Pair>(); });
    game.Frames(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"second-started-first", "first-started-second"}));
    EXPECT_EQ(game.engine().routineCount(), 0u);
}

TEST_F(RoutineTest, FaultInARoutineStopsOnlyThatRoutine) {
    // Test that reaching through an empty handle inside a routine stops that routine, logs it
    // once, and leaves the frame loop running.
    class Faulty : public Behaviour<Faulty> {
      public:
        Ref<SceneObject> gone;
        int after = 0;
        void OnStart() override { StartRoutine(Run()); }
        void OnFrame() override { ++after; }
        Routine Run() {
            co_await NextFrame{};
            gone->SetName("unreachable");
            ++after;
        }
    };
    Ref<Faulty> faulty;
    game.BuildFixture([&] { faulty = Ref<Faulty>(CreateObject("f")->AddComponent<Faulty>()); });
    game.Frames(5);
    EXPECT_EQ(faulty->after, 5);
    EXPECT_EQ(Log::Count(LogCode::RoutineFault), 1);
}

}  // namespace
}  // namespace jc
