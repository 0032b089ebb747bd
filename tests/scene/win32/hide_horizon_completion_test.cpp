// The answers to the question before centring an object below the horizon: hide the
// horizon (with the undo snapshot taken while it was still shown) and centre, go to the
// rise time and centre, or do nothing; editions without the choice go to the rise time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>
#include <optional>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/io/memory_streams.h"
#include "foundation/messaging/action.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/values/product_identity.h"
#include "framework/windows/alert.h"
#include "scene/options/options.h"
#include "scene/pane/hide_horizon_completion.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_document_link.h"
#include "scene/situation/situation.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/flag_snapshot_document.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/stub_edition.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

constexpr double kRise = 2460000.25;
constexpr double kStart = 2459999.5;
constexpr int16_t kUndoText = 7;

class Edition : public test_support::StubEdition {
public:
    Edition() { letter = 'p'; }
    bool OffersHideHorizonChoice() const override { return offersChoice; }
    bool offersChoice = true;
};
Edition gEdition;
TProductIdentity* FindEdition(bool) { return &gEdition; }

// The horizon switch: command 5001 turns it over.
class HorizonSwitch : public TOptions {
public:
    HorizonSwitch() { SetEnabled(true); }
    bool HandleCommand(TSituation*, int32_t command) override {
        if (command != 5001) return false;
        ToggleEnabled();
        ++switched;
        return true;
    }
    int switched = 0;
};

using scene_test::PlacedObject;

class HideHorizonCompletion : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        mPreviousEdition = test_support::SwapProductIdentityFinder(FindEdition);
        gEdition.offersChoice = true;
        documentLink.emplace(SceneServices, InstallSceneServices, &TSceneServices::documentLink, &document);
        planets.SetHorizonOptionSet(&horizon);
        situation.SetPlanetLayer(&planets);
        situation.GetTime()->SetJulianDay(kStart, false);
        situation.GetTime()->SetRunning(kStopped);
        scene = ShowSquareScene(&situation, 200, false, mServices);
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override {
        documentLink.reset();
        test_support::SwapProductIdentityFinder(mPreviousEdition);
        situation.SetPlanetLayer(nullptr);
        SceneWindowTest::TearDown();
    }
    // Hands the answer to a new completion as the alert would; true when it was taken.
    bool Answer(uint32_t answer, bool undoable = true) {
        THideHorizonBeforeCenteringCompletion::Flags flags;
        flags.undoable = undoable;
        auto* completion = new THideHorizonBeforeCenteringCompletion(scene, &object, kUndoText, flags, kRise);
        if (completion->HandleCommand(CommandT(answer), nullptr)) return true;
        delete completion;
        return false;
    }
    bool Centred() {
        TCartesian gaze;
        scene->GetProjector().GetGazeInFrame(kFrameJ2000, gaze);
        return TCartesian::Dot(gaze, kWhere) > std::cos(1e-6);
    }
    bool Selected() { return situation.IsSelected(&object); }
    double Time() { return situation.GetTime()->GetJulianDay(); }

    const TCartesian kWhere{0.6, 0.64, 0.48};
    TSituation situation;
    TPlanetLayerLinks planets;
    HorizonSwitch horizon;
    // The snapshot's byte: whether the horizon was shown when it was taken.
    scene_test::FlagSnapshotDocument document{[this] { return horizon.IsEnabled(); }};
    std::optional<TScopedField<TSceneServices, TSceneDocumentLink*>> documentLink;
    PlacedObject object{3, "Vega", kWhere};
    TScene* scene = nullptr;

private:
    ProductIdentityFinder mPreviousEdition = nullptr;
    gl_test::TestGLServices mServices;   // not attached: these scenes draw on GDI
};

TEST_F(HideHorizonCompletion, OkHidesTheHorizonAndCentresAsOneStepWhoseSnapshotStillShowsIt) {
    ASSERT_TRUE(Answer(kAlertAnswerOK));
    EXPECT_FALSE(horizon.IsEnabled());
    EXPECT_EQ(horizon.switched, 1);
    EXPECT_TRUE(Centred());
    EXPECT_TRUE(Selected());
    EXPECT_EQ(Time(), kStart);
    // One snapshot, taken before the horizon went, so that Undo brings it back.
    EXPECT_EQ(document.written, 1);
    ASSERT_EQ(document.steps.size(), 1u);
    EXPECT_TRUE(document.steps[0].flag);
    EXPECT_EQ(document.steps[0].text, kUndoText);
}

TEST_F(HideHorizonCompletion, OkWithoutUndoTakesNoSnapshot) {
    ASSERT_TRUE(Answer(kAlertAnswerOK, false));
    EXPECT_FALSE(horizon.IsEnabled());
    EXPECT_TRUE(Centred());
    EXPECT_EQ(document.written, 0);
    EXPECT_TRUE(document.steps.empty());
}

// 'othr' everywhere, and 'ok  ' in an edition that offers no hiding, go to the rise time
// and leave the horizon as it is.
TEST_F(HideHorizonCompletion, OtherAndOkWithoutTheChoiceGoToTheRiseTime) {
    struct Case {
        uint32_t answer;
        bool offersChoice;
    };
    for (const Case c : {Case{kAlertAnswerOther, true}, Case{kAlertAnswerOK, false}}) {
        SCOPED_TRACE(c.offersChoice);
        gEdition.offersChoice = c.offersChoice;
        situation.GetTime()->SetJulianDay(kStart, false);
        scene->GetProjector().SetGazeLongitude(kFrameJ2000, 3.0, true);
        document.steps.clear();
        ASSERT_TRUE(Answer(c.answer));
        EXPECT_NEAR(Time(), kRise, 1e-9);
        EXPECT_TRUE(horizon.IsEnabled());
        EXPECT_EQ(horizon.switched, 0);
        EXPECT_TRUE(Centred());
        EXPECT_TRUE(Selected());
        EXPECT_EQ(document.steps.size(), 1u);
    }
}

TEST_F(HideHorizonCompletion, CancelChangesNothingAndOtherCommandsAreNotTaken) {
    scene->GetProjector().SetGazeLongitude(kFrameJ2000, 3.0, true);
    ASSERT_TRUE(Answer(kAlertAnswerCancel));
    EXPECT_FALSE(Answer(FourCC("what")));
    EXPECT_TRUE(horizon.IsEnabled());
    EXPECT_EQ(Time(), kStart);
    EXPECT_FALSE(Centred());
    EXPECT_FALSE(Selected());
    EXPECT_EQ(document.written, 0);
}

TEST_F(HideHorizonCompletion, TheDefaultCommanderStaysWhoseItWas) {
    LCommander* before = LCommander::GetDefaultCommander();
    ASSERT_TRUE(Answer(kAlertAnswerCancel));
    EXPECT_EQ(LCommander::GetDefaultCommander(), before);
}

}  // namespace
