// A fault in a component's step stops that step only: the frame goes on for every other
// component, and the log says so once per component class and kind of step.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "tests/harness.h"

namespace jc {
namespace {

enum class Step { Create, Start, Frame, Draw };

const char* StepName(Step s) {
    switch (s) {
        case Step::Create:
            return "OnCreate";
        case Step::Start:
            return "OnStart";
        case Step::Frame:
            return "OnFrame";
        case Step::Draw:
            return "OnDraw";
    }
    return "?";
}

struct Tally {
    int entered = 0;
    int finished = 0;
};

// Throws from one kind of step every time that step runs, and counts how far each step got.
// The tag makes two classes of it, so a test can tell one class's report from another's.
template <int Tag>
class Faulty : public Behaviour<Faulty<Tag>> {
  public:
    Step faultIn = Step::Frame;
    std::string message = "fault";
    std::array<Tally, 4> steps;
    void OnCreate() override { Run(Step::Create); }
    void OnStart() override { Run(Step::Start); }
    void OnFrame() override { Run(Step::Frame); }
    void OnDraw() override { Run(Step::Draw); }
    const Tally& at(Step s) const { return steps[static_cast<int>(s)]; }

  private:
    void Run(Step s) {
        Tally& t = steps[static_cast<int>(s)];
        ++t.entered;
        if (s == faultIn) throw std::runtime_error(message);
        ++t.finished;
    }
};

template <class T>
Ref<T> MakeFaulty(Ref<SceneObject> object, Step step, const char* message) {
    T& c = object->AddComponent<T>();
    c.faultIn = step;
    c.message = message;
    return Ref<T>(c);
}

class Healthy : public Behaviour<Healthy> {
  public:
    std::array<int, 4> runs{};
    void OnCreate() override { ++runs[0]; }
    void OnStart() override { ++runs[1]; }
    void OnFrame() override { ++runs[2]; }
    void OnDraw() override { ++runs[3]; }
};

class StepFaultTest : public ::testing::TestWithParam<Step> {
  protected:
    test::TestGame game{{.registerGameScenes = false}};
};

TEST_P(StepFaultTest, FaultStopsThatStepAndIsLoggedOncePerClass) {
    // Test that a component whose step throws every time stops at the fault in that step,
    // keeps its other steps, lets the components after it run, and that the log holds one
    // E300 line per faulting class however many objects and frames fault.
    const Step step = GetParam();
    Ref<Faulty<1>> first, second;
    Ref<Faulty<2>> otherClass;
    Ref<Healthy> healthy;
    Ref<SceneObject> prototype;
    game.BuildFixture([&] {
        first = MakeFaulty<Faulty<1>>(CreateObject("first"), step, "first words");
        second = MakeFaulty<Faulty<1>>(CreateObject("second"), step, "other words");
        otherClass = MakeFaulty<Faulty<2>>(CreateObject("other class"), step, "its words");
        healthy = Ref<Healthy>(CreateObject("healthy")->AddComponent<Healthy>());
        prototype = Engine::current().CreateTemplate("late");
        MakeFaulty<Faulty<1>>(prototype, step, "late words");
    });
    game.Frames(3);
    Instantiate(prototype);  // a new object faults afresh, creation included
    game.Frames(2);

    EXPECT_EQ(healthy->runs, (std::array<int, 4>{1, 1, 5, 5}));
    const int expectedRuns = step == Step::Create || step == Step::Start ? 1 : 5;
    for (const Ref<Faulty<1>>& f : {first, second}) {
        ASSERT_TRUE(f);
        EXPECT_EQ(f->at(step).entered, expectedRuns);
        EXPECT_EQ(f->at(step).finished, 0);
        for (Step other : {Step::Create, Step::Start, Step::Frame, Step::Draw}) {
            if (other == step) continue;
            EXPECT_EQ(f->at(other).finished, f->at(other).entered);
        }
        EXPECT_EQ(f->at(Step::Frame).entered, 5);
    }
    ASSERT_EQ(Log::Count(LogCode::StepFault), 2);
    for (const LogEntry& e : Log::Entries()) {
        if (e.code == LogCode::StepFault) {
            EXPECT_NE(e.text.find(StepName(step)), std::string::npos) << e.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfStep, StepFaultTest,
                         ::testing::Values(Step::Create, Step::Start, Step::Frame, Step::Draw),
                         [](const ::testing::TestParamInfo<Step>& info) {
                             return std::string(StepName(info.param));
                         });

TEST(StepFaultKinds, EachKindOfStepOfAClassIsReportedOnItsOwn) {
    // Test that one class faulting in its start and its per-frame step gets one E300 line for
    // each kind of step, not one for the class.
    test::TestGame game({.registerGameScenes = false});
    class Twice : public Behaviour<Twice> {
      public:
        void OnStart() override { throw std::runtime_error("start"); }
        void OnFrame() override { throw std::runtime_error("frame"); }
    };
    game.BuildFixture([] {
        CreateObject("a")->AddComponent<Twice>();
        CreateObject("b")->AddComponent<Twice>();
    });
    game.Frames(4);
    EXPECT_EQ(Log::Count(LogCode::StepFault), 2);
}

}  // namespace
}  // namespace jc
