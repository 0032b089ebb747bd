// The frame's candidate slots and the smoothed frame time.
#include <gtest/gtest.h>

#include "scene/pane/scene_frame_parts.h"
#include "tests/scene/scene_test_support.h"

namespace {

using scene_test::TestSelection;

std::unique_ptr<TSelection> Object(int32_t id) { return std::make_unique<TestSelection>(id, "Object"); }

TEST(SceneCandidateSlot, KeepsTheLowestScoreInsideItsHalfOpenRectangle) {
    TSceneCandidateSlot slot;
    slot.rect = FRect{10.0f, 20.0f, 30.0f, 40.0f};
    struct Case {
        float v, h;
        double score;
        bool taken;
    } cases[] = {
        {15.0f, 25.0f, 5.0, true},    // inside, better than empty
        {15.0f, 25.0f, 5.0, false},   // an equal score does not win
        {10.0f, 20.0f, 4.0, true},    // the top-left corner belongs to the rectangle
        {30.0f, 25.0f, 1.0, false},   // the bottom edge does not
        {15.0f, 40.0f, 1.0, false},   // nor the right edge
        {29.9f, 39.9f, 3.0, true},
    };
    int32_t id = 0;
    for (const Case& c : cases) {
        auto object = Object(++id);
        EXPECT_EQ(slot.Offer(c.v, c.h, c.score, object), c.taken) << id;
        EXPECT_EQ(object == nullptr, c.taken) << id;   // a refused object stays with the caller
    }
    EXPECT_EQ(slot.score, 3.0);
    EXPECT_EQ(static_cast<TestSelection*>(slot.object.get())->GetId(), 6);
    EXPECT_FLOAT_EQ(slot.point.v, 29.9f);
    slot.Reset();
    EXPECT_EQ(slot.object, nullptr);
    EXPECT_EQ(slot.score, TSceneCandidateSlot::kEmptyScore);
}

TEST(FrameTiming, MovesAFortiethOfTheDifferencePerFrame) {
    TFrameTiming timing;
    EXPECT_EQ(timing.averageDrawMilliseconds, 50.0);
    timing.AddFrame(90.0);
    EXPECT_DOUBLE_EQ(timing.averageDrawMilliseconds, 51.0);
    timing.AddFrame(51.0);
    EXPECT_DOUBLE_EQ(timing.averageDrawMilliseconds, 51.0);
}

}  // namespace
