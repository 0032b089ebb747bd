/*
 * Runs the situation's undoable toggles and compares the state before and after. Read takes that
 * state as a Live value, so a toggle is judged both by what it changes and by what it must leave
 * alone. Some tests call Toggle directly, others post the action and go through the undo and redo
 * commands. Further tests cover actions that outlive their situation and option blocks that cannot
 * be read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/flowing_time.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "scene/options/options_action.h"
#include "scene/situation/situation_actions.h"
#include "tests/scene/scene_test_support.h"

using namespace scene_test;

namespace {

// What the toggles change, read back from the situation.
struct Live {
    double julianDay = 0.0;
    double stepValue = 0.0;
    uint8_t running = 0;
    // Stays 0, as the longitude does, when the location is not a TPlanetLocation, since Read has
    // nothing to ask there.
    double latitude = 0.0;
    double longitude = 0.0;
    int32_t offset = 0;
    bool layerShown = false;
    uint32_t locationClass = 0;

    // The doubles are compared exactly: a toggle has to put back the very value it replaced, with
    // no rounding on the way.
    bool operator==(const Live&) const = default;
};

Live Read(TSituation& situation) {
    Live live;
    TFlowingTime* time = situation.GetTime();
    live.julianDay = time->GetJulianDay();
    live.stepValue = time->GetStep().GetMultiplier();
    live.running = time->GetRunningMode();
    if (auto* surface = dynamic_cast<TPlanetLocation*>(situation.GetLocation())) {
        live.latitude = surface->GetLatitude();
        live.longitude = surface->GetLongitude();
    }
    live.offset = situation.GetLocation()->GetTimeZoneOffset();
    live.layerShown = situation.FindLayer(9000)->GetOptions()->IsEnabled();
    live.locationClass = situation.GetLocation()->GetClassId();
    return live;
}

TTimeStep StepOf(double value) {
    TTimeStep step;
    step.SetMultiplier(value);
    return step;
}

class SituationActions : public testing::Test {
protected:
    void SetUp() override {
        program.Add(9000, 9000, "Stars");
        situation = std::make_unique<TSituation>();
        auto place = std::make_unique<TPlanetLocation>(3);
        place->SetLatitude(0.5, false);
        place->SetLongitude(0.25, false, false);
        place->SetTimeZoneOffset(3600);
        situation->SetLocation(std::move(place));
        // The start values differ from the ones the actions hold, 2451545.0 against 2460000.5 and
        // step 1.0 against 7.0, so a toggle that does nothing cannot pass.
        situation->GetTime()->SetJulianDay(2451545.0, false);
        situation->GetTime()->SetStep(StepOf(1.0));
        situation->GetTime()->SetRunning(kStopped);
    }
    // The current clock scene is shared beyond the fixture, and one test sets it to a local
    // object; clearing it keeps a dead pointer from the next test.
    void TearDown() override { SetCurrentClockScene(nullptr); }

    ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
};

// Each toggle puts the held state in force and keeps the one it replaced: a second toggle
// brings back the state and the action as they were, which a third shows again.
TEST_F(SituationActions, EachToggleRunTwiceLeavesStateAndActionAsTheyWere) {
    struct Case {
        std::string name;
        std::function<std::unique_ptr<TToggler>(TSituation&)> make;
        std::function<void(Live&)> held;   // what the live state becomes after one toggle
    };
    const Case cases[] = {
        {"time", [](TSituation& s) { return std::make_unique<TTimeAction>(&s, 2460000.5, 11000, 19, true); },
         [](Live& l) { l.julianDay = 2460000.5; }},
        {"time step",
         [](TSituation& s) { return std::make_unique<TTimeStepAction>(&s, StepOf(7.0), 11000, 24, true); },
         [](Live& l) { l.stepValue = 7.0; }},
        {"time flow",
         [](TSituation& s) {
             return std::make_unique<TTimeFlowAction>(&s, 2455000.25, kRunForward, StepOf(3.0), 11000, 20, true);
         },
         [](Live& l) {
             l.julianDay = 2455000.25;
             l.stepValue = 3.0;
             l.running = kRunForward;
         }},
        {"longitude and latitude",
         [](TSituation& s) { return std::make_unique<TLongLatAction>(&s, -0.75, 1.5, -7200, 11000, 27, true); },
         [](Live& l) {
             l.latitude = -0.75;
             l.longitude = 1.5;
             l.offset = -7200;
         }},
        {"layer", [](TSituation& s) {
             return std::make_unique<TToggleLayerAction>(&s, s.FindLayer(9000)->GetOptions(), 11000, 39);
         },
         [](Live& l) { l.layerShown = !l.layerShown; }},
        {"location",
         [](TSituation& s) {
             return std::make_unique<TLocationAction>(&s, std::make_unique<TStationaryLocation>(), 11000, 68, true);
         },
         [](Live& l) {
             // Position and time offset fall back to 0, while clock, step and layer must survive
             // the change of place. The class id given here is overwritten by the one read after
             // the toggle.
             l = Live{l.julianDay, l.stepValue, l.running, 0.0, 0.0, 0, l.layerShown, 'StLo'};
         }},
    };
    for (const Case& c : cases) {
        // After three toggles the held state is in force, so each case needs a fresh situation.
        // The previous action is already destroyed at this point, as it lives inside the loop
        // body.
        SetUp();
        const Live before = Read(*situation);
        Live expected = before;
        // Applied to a copy of the starting state, so everything the case does not name is
        // expected to stay. For the time step only stepValue goes from 1.0 to 7.0.
        c.held(expected);
        std::unique_ptr<TToggler> action = c.make(*situation);
        action->Toggle();
        Live after = Read(*situation);
        if (c.name == "location") expected.locationClass = after.locationClass;
        EXPECT_EQ(after, expected) << c.name;
        action->Toggle();
        EXPECT_EQ(Read(*situation), before) << c.name;
        action->Toggle();
        EXPECT_EQ(Read(*situation), after) << c.name;
    }
}

TEST_F(SituationActions, PostedThroughTheSituationTheyUndoAndRedo) {
    const Live before = Read(*situation);
    // Has to be taken before the clock moves: it holds the old day 2451545.0, which the undo puts
    // back, and picks up 2451600.0 in exchange for the redo.
    std::unique_ptr<TTimeAction> action = TimeActionOfSituation(*situation);
    situation->GetTime()->SetJulianDay(2451600.0, false);
    // The clock has already moved, so posting only records the action and the first toggle comes
    // with the undo. The release hands the object over.
    situation->SubmitUndoableAction(action.release());
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(Read(*situation), before);
    situation->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_EQ(situation->GetTime()->GetJulianDay(), 2451600.0);
}

// A layer toggle is made not done: posting it is what shows or hides the layer.
TEST_F(SituationActions, PostingALayerToggleMakesTheChange) {
    TOptions* stars = situation->FindLayer(9000)->GetOptions();
    ASSERT_TRUE(stars->IsEnabled());
    int refreshes = 0;
    struct Counter : LListener {
        int* count;
        explicit Counter(int* c) : count(c) {}
        void ReceiveMessage(TMessage* m) override { *count += m->GetNumber() == msg_SituationRefresh; }
    } counter(&refreshes);
    situation->AttachListener(&counter);
    situation->SubmitUndoableAction(new TToggleLayerAction(situation.get(), stars, 11000, 39));
    EXPECT_FALSE(stars->IsEnabled());
    EXPECT_EQ(refreshes, 1);
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(stars->IsEnabled());
    EXPECT_EQ(refreshes, 2);
}

// Undo ends the run of like steps of the current view's situation; redo does not, and
// without a current view nothing is touched.
TEST_F(SituationActions, UndoEndsTheRunOfTheCurrentViewsSituation) {
    struct View : TClockScene {
        TClockOwner* owner;
        explicit View(TClockOwner* o) : owner(o) {}
        TClockOwner* GetClockOwner() override { return owner; }
        bool IsFullRedrawPending() const override { return false; }
    } view(situation.get());
    TTimeAction action(situation.get(), 2451000.0, 11000, 19, false);
    action.DoRedo();
    situation->SetLastActionKind('ZOOM');
    SetCurrentClockScene(nullptr);
    action.DoUndo();
    EXPECT_EQ(situation->GetLastActionKind(), uint32_t('ZOOM'));
    action.DoRedo();
    // With the view in place the next undo finds the situation through GetClockOwner and clears
    // the kind.
    SetCurrentClockScene(&view);
    EXPECT_EQ(situation->GetLastActionKind(), uint32_t('ZOOM'));
    action.DoUndo();
    EXPECT_EQ(situation->GetLastActionKind(), kNoActionKind);
}

TEST_F(SituationActions, AnActionWhoseSituationOrOptionSetHasGoneDoesNothing) {
    auto other = std::make_unique<TSituation>();
    TOptions* stars = other->FindLayer(9000)->GetOptions();
    TTimeAction time(other.get(), 2451000.0, 11000, 19, true);
    TToggleLayerAction layer(other.get(), stars, 11000, 39);
    // The snapshot is read from the live sets, so it must be taken before the situation is
    // destroyed; the reset then removes the option set behind stars as well.
    TOptionsAction options(SnapshotOptionSets(*other), other.get(), 49);
    other.reset();
    time.Toggle();
    layer.Toggle();
    options.Toggle();
    SUCCEED();   // under the sanitizers a stale pointer would have been reported
}

TEST_F(SituationActions, ALocationFixedInSpaceKeepsItsDistanceAndTurns) {
    auto fixed = std::make_unique<TStationaryLocation>();
    fixed->SetRadialDirection(TCartesian(1.0, 0.0, 0.0));
    fixed->SetRange(1.0e12);
    fixed->SetTimeZoneOffset(3600);
    // A plain pointer kept before ownership moves into the situation. It stays usable because the
    // action turns the location in place and does not replace it.
    TStationaryLocation* place = fixed.get();
    situation->SetLocation(std::move(fixed));
    TCartesian was;
    place->GetPosition(4, was);
    // Latitude comes first, then longitude, the reverse of the order in TSpherical.
    TLongLatAction action(situation.get(), 0.3, 1.2, 5400, 11000, 27, true);
    action.Toggle();
    TCartesian now;
    place->GetPosition(4, now);
    // The tolerance grows with the length: at 1.0e12 it allows 1.0, far tighter than the 1000 per
    // axis granted after turning back.
    EXPECT_NEAR(now.Length(), was.Length(), was.Length() * 1e-12);
    TSpherical direction;
    direction.SetFromCartesian(now);
    EXPECT_NEAR(direction.longitude, 1.2, 1e-9);
    EXPECT_NEAR(direction.latitude, 0.3, 1e-9);
    // The held offset becomes 0: a place in space keeps no civil time to put back.
    action.Toggle();
    place->GetPosition(4, now);
    EXPECT_NEAR(now.x, was.x, was.Length() * 1e-9);
    EXPECT_NEAR(now.y, was.y, was.Length() * 1e-9);
    EXPECT_NEAR(now.z, was.z, was.Length() * 1e-9);
}

// A held block that cannot be read back leaves the live sets and the held block alone, and
// the failure reaches whoever asked for the undo.
TEST_F(SituationActions, ACorruptOptionSnapshotKeepsTheLiveSets) {
    TOptions* stars = situation->FindLayer(9000)->GetOptions();
    // The block of the sets as they are, then one more set of no known class whose length is
    // impossible: every set is read before the reading fails.
    auto good = SnapshotOptionSets(*situation);
    // The first four bytes are the count, read separately below; the rest is the data of the sets,
    // copied as it is.
    std::vector<uint8_t> rest(size_t(good->Size() - 4));
    const int32_t count = good->ReadLong();
    good->ReadOrThrow(rest.data(), int32_t(rest.size()));
    auto corrupt = std::make_unique<TFastHandleStream>(100);
    // One more set than is present is announced, which makes the reader go on past the valid sets
    // to the broken entry.
    corrupt->WriteLong(count + 1);
    corrupt->WriteOrThrow(rest.data(), int32_t(rest.size()));
    corrupt->WriteLong(-1);
    corrupt->WriteULong('Junk');
    // Makes the live set differ from the block, where the layer is still enabled. If the valid
    // sets were applied before the failure, the layer would read as enabled again.
    stars->SetEnabled(false);
    TOptionsAction action(std::move(corrupt), situation.get(), 49);
    EXPECT_ANY_THROW(action.Toggle());
    EXPECT_FALSE(stars->IsEnabled());
    EXPECT_ANY_THROW(action.Toggle());   // the same held block, read from its start again
    EXPECT_FALSE(stars->IsEnabled());
}

TEST_F(SituationActions, AnOptionSnapshotSwapsWithTheLiveSets) {
    TOptions* stars = situation->FindLayer(9000)->GetOptions();
    TOptionsAction action(SnapshotOptionSets(*situation), situation.get(), 49);
    stars->SetEnabled(false);
    action.Toggle();
    EXPECT_TRUE(stars->IsEnabled());
    action.Toggle();
    EXPECT_FALSE(stars->IsEnabled());
    action.Toggle();
    EXPECT_TRUE(stars->IsEnabled());
}

}  // namespace
