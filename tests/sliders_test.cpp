// The slider rule shared by the level strip, the world strip and the home drawer.
#include <gtest/gtest.h>

#include "frontend/Slider.h"
#include "frontend/brScale.h"
#include "frontend/button.h"
#include "progress/screens/GroupMove.h"
#include "progress/screens/SelectMapTouch.h"
#include "progress/screens/WorldMove.h"
#include "progress/screens/WorldTouch.h"
#include "tests/harness.h"

namespace jc {
namespace {

TEST(SliderRuleTest, AStepMovesTowardTheTargetAndSnapsWithoutEverPassingIt) {
    // Test one step of the rule: a move by the step toward the target, a snap onto it within
    // the window, and a snap where the step would carry the coordinate past the target, which
    // would otherwise leave it swinging round the target on slow frames.
    struct Case {
        float from, target, step, window;
        float to;
        SlideStep result;
    };
    const Case cases[] = {
        {0, 5.5f, 0.5f, 0.15f, 0.5f, SlideStep::TowardLarger},
        {0, -5.5f, 0.5f, 0.15f, -0.5f, SlideStep::TowardSmaller},
        {5.4f, 5.5f, 0.01f, 0.15f, 5.5f, SlideStep::Snapped},  // within the window
        {5.0f, 5.5f, 1.0f, 0.15f, 5.5f, SlideStep::Snapped},   // the step would pass it
        {0.3f, 20, 0.5f, 0.45f, 0.8f, SlideStep::TowardLarger},
        {1, 2, 0, 0.15f, 1, SlideStep::TowardLarger},  // frozen time moves nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.target << " by " << c.step);
        float x = c.from;
        EXPECT_EQ(StepToward(x, c.target, c.step, c.window), c.result);
        EXPECT_FLOAT_EQ(x, c.to);
    }
}

TEST(SliderRuleTest, TheDrawerSlidersGlideAtTheirSpeedSnapAndRest) {
    // Test that a button glides its local x and a brScale its local x scale at their speeds
    // per second of smoothed frame time, snap onto the target, rest again, and leave the other
    // coordinates alone.
    test::TestGame game({.registerGameScenes = false});
    Ref<SceneObject> part, bar;
    game.BuildFixture([&] {
        part = CreateObject("part");
        part->localPosition = {0, 2, -1};
        part->AddComponent<button>();
        bar = CreateObject("bar");
        bar->localScale = {0.2f, 1, 1};
        bar->AddComponent<brScale>();
    });
    part->GetComponent<button>()->X = 4.8f;
    bar->GetComponent<brScale>()->X = 20;
    game.Frames(15);
    EXPECT_NEAR(part->localPosition.x, 15 * 8.0f / 60, 1e-4);
    EXPECT_NEAR(bar->localScale.x, 0.2f + 15 * 31.6f / 60, 1e-3);
    game.Frames(30);
    EXPECT_EQ(part->localPosition, (Vec3{4.8f, 2, -1}));
    EXPECT_EQ(part->GetComponent<button>()->X, button::kIdle);
    EXPECT_EQ(bar->localScale, (Vec3{20, 1, 1}));
    EXPECT_EQ(bar->localPosition, (Vec3{0, 0, 0}));
    EXPECT_EQ(bar->GetComponent<brScale>()->X, brScale::kIdle);
}

TEST(SliderRuleTest, OnSlowFramesASliderStillArrives) {
    // Test that with steps much longer than the snap window (a slow device: here the time
    // scale stands in for a long smoothed frame time) a slider lands on its target and rests
    // instead of swinging round it.
    test::TestGame game({.registerGameScenes = false});
    Ref<SceneObject> part;
    game.BuildFixture([&] {
        part = CreateObject("part");
        part->AddComponent<button>();
    });
    Time::SetTimeScale(7.5f);  // a step of 1 unit a frame
    part->GetComponent<button>()->X = 4.5f;
    game.Frames(10);
    EXPECT_EQ(part->localPosition.x, 4.5f);
    EXPECT_EQ(part->GetComponent<button>()->X, button::kIdle);
}

TEST(SliderRuleTest, AStripsPageChangesOnArrivalByTheDirectionItCameFrom) {
    // Test that the level strip and the world strip change their page index only when they
    // arrive, one on after going left and one back after going right, and that their pages stop
    // at the ends.
    test::TestGame game({.registerGameScenes = false});
    Ref<SceneObject> levels, worlds;
    game.BuildFixture([&] {
        levels = CreateObject("levels");
        levels->AddComponent<GroupMove>();
        worlds = CreateObject("worlds");
        worlds->AddComponent<WorldMove>();
    });
    struct Step {
        float target;
        int page;
    };
    int before = 0;
    for (const Step s : {Step{-5.5f, 1}, Step{-11, 2}, Step{-5.5f, 1}, Step{0, 0}, Step{5.5f, 0}}) {
        SCOPED_TRACE(s.target);
        levels->GetComponent<GroupMove>()->X = s.target;
        worlds->GetComponent<WorldMove>()->X = static_cast<int>(s.target * 2);
        game.Frames(3);
        EXPECT_EQ(SelectMapTouch::GroupIndex, before);  // still on its way
        game.Seconds(1.5);
        before = s.page;
        EXPECT_EQ(levels->localPosition.x, s.target);
        EXPECT_EQ(levels->GetComponent<GroupMove>()->X, GroupMove::kIdle);
        EXPECT_EQ(SelectMapTouch::GroupIndex, s.page);
        EXPECT_EQ(worlds->localPosition.x, static_cast<float>(static_cast<int>(s.target * 2)));
        EXPECT_EQ(WorldTouch::WorldIndex, s.page);
    }
}

}  // namespace
}  // namespace jc
