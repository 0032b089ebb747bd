// What the plug-ins hear of the object under the pointer: when a pick counts as a change.
#include "app/mouse/mouse_object_tracker.h"
#include "scene/selection/selection.h"
#include "scene/selection/spot_selection.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// A picked object told apart by its key; selectable or not.
class Picked : public TSelection {
public:
    Picked(uint32_t key, bool selectable) : TSelection(0, 9000, 0), mKey(key), mSelectable(selectable) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<Picked>(mKey, mSelectable); }
    void GetDisplayName(LString& name, TSituation*, bool) const override { name.AssignRaw("p", 1); }
    bool IsSameObject(const TSelection& other) const override {
        auto* o = dynamic_cast<const Picked*>(&other);
        return o != nullptr && o->mKey == mKey;
    }
    bool IsSelectable() const override { return mSelectable; }
    uint32_t GetLookupKey(TSituation*) const override { return mKey; }
    uint32_t mKey;
    bool mSelectable;
};

std::unique_ptr<TSelection> Star(uint32_t key) { return std::make_unique<Picked>(key, true); }
std::unique_ptr<TSelection> Mark(uint32_t key) { return std::make_unique<Picked>(key, false); }

// A direction a small angle (radians) from the pole.
TCartesian Towards(double angle) { return TCartesian(std::sin(angle), 0.0, std::cos(angle)); }

constexpr double kScale = 1000.0;   // pixels per radian

uint32_t HeldKey(const TMouseObjectTracker& t) {
    auto* held = dynamic_cast<const Picked*>(t.GetHeldObject());
    return held != nullptr ? held->mKey : 0;
}

TEST(MouseObjectTracker, AStarIsAChangeOnceThenTheSame) {
    TMouseObjectTracker tracker;
    EXPECT_TRUE(tracker.Pick(Star(7), Towards(0), kScale));
    EXPECT_FALSE(tracker.Pick(Star(7), Towards(0.01), kScale));
    EXPECT_EQ(HeldKey(tracker), 7u);
    EXPECT_TRUE(tracker.Pick(Star(8), Towards(0.01), kScale));
    EXPECT_EQ(HeldKey(tracker), 8u);
}

TEST(MouseObjectTracker, BareSkyHoldsASpotWithoutAChange) {
    TMouseObjectTracker tracker;
    ASSERT_TRUE(tracker.Pick(Star(7), Towards(0), kScale));
    EXPECT_FALSE(tracker.Pick(nullptr, Towards(0.2), kScale));
    auto* spot = dynamic_cast<TSpotSelection*>(tracker.GetHeldObject());
    ASSERT_NE(spot, nullptr);
    TCartesian direction;
    spot->GetDirection(nullptr, direction, 0);
    EXPECT_NEAR(direction.x, std::sin(0.2), 1e-12);
    // From a spot, a star is a change again.
    EXPECT_TRUE(tracker.Pick(Star(7), Towards(0.2), kScale));
}

TEST(MouseObjectTracker, UnselectableObjectsChangeOnlyBeyondTwoPixels) {
    TMouseObjectTracker tracker;
    ASSERT_TRUE(tracker.Pick(Mark(1), Towards(0), kScale));
    // 1.5 pixels away: the first stays held.
    EXPECT_FALSE(tracker.Pick(Mark(2), Towards(0.0015), kScale));
    EXPECT_EQ(HeldKey(tracker), 1u);
    // 2.5 pixels from where the change was last reported.
    EXPECT_TRUE(tracker.Pick(Mark(3), Towards(0.0025), kScale));
    EXPECT_EQ(HeldKey(tracker), 3u);
    // After a selectable object, an unselectable one is always a change.
    ASSERT_TRUE(tracker.Pick(Star(9), Towards(0.0025), kScale));
    EXPECT_TRUE(tracker.Pick(Mark(4), Towards(0.0025), kScale));
}

TEST(MouseObjectTracker, ForgettingLetsTheHeldObjectGo) {
    TMouseObjectTracker tracker;
    ASSERT_TRUE(tracker.Pick(Star(7), Towards(0), kScale));
    tracker.Forget();
    EXPECT_EQ(tracker.GetHeldObject(), nullptr);
    EXPECT_TRUE(tracker.Pick(Star(7), Towards(0), kScale));
}

}  // namespace
