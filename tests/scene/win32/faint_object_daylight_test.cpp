// Going to an object that the daylit sky hides turns the daylight off so that it shows: the
// step's undo name says so, its snapshot still holds the daylight, and a notice tells what
// happened; an object bright enough, or a sky without daylight, changes nothing of that.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <optional>

#include "foundation/time/flowing_time.h"
#include "framework/windows/alert.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_document_link.h"
#include "scene/situation/situation.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/flag_snapshot_document.h"
#include "tests/scene/win32/scene_window_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

// These are item numbers of undo texts; the second is looked up in string list 11001 by the first
// test.
constexpr int16_t kGoToObjectText = 8;
constexpr int16_t kGoToObjectDaylightOffText = 73;

// A daylit sky that lets objects down to magnitude 3.00 through.
class DaylitSky : public TSkyBackground {
public:
    // The limit is in hundredths of a magnitude: by day 300 hides M31 at 4.36, which is 436, but
    // not Vega at 0.03, which is 3. The night value is the largest an int16_t can hold, so neither
    // star is hidden.
    int16_t GetSkyMagnitude() const override { return daylight ? 300 : 32767; }
    void PaintBackground(TScene*) override {}
    void GetSkyColour(TScene*, TRGBColor& out, FPoint) override { out = TRGBColor(); }
    void NoteSunDrawn() override {}
    bool IsSunDrawn() const override { return false; }
    bool FollowsDaylight() const override { return daylight; }
    void SwitchDaylightOff() override { daylight = false; }
    bool daylight = true;
};

class Star : public scene_test::TestSelection {
public:
    Star(const char* name, double magnitude) : TestSelection(7, name), mMagnitude(magnitude) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<Star>(GetName().c_str(), mMagnitude); }
    // This is a unit vector: 0.36 + 0.4096 + 0.2304 = 1.
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = TCartesian(0.6, 0.64, 0.48); }
    double GetVisualMagnitude(TSituation*) const override { return mMagnitude; }

private:
    double mMagnitude;
};

// RecordAlert is a plain function with no object to store into, so the alerts are kept here and
// emptied before each test.
std::vector<AlertRequest> gAlerts;
uint32_t RecordAlert(const AlertRequest& request) {
    gAlerts.push_back(request);
    // Answers at once as if OK had been pressed, so no alert waits for a user.
    return kAlertAnswerOK;
}

std::string Text(const LString& s) { return std::string(reinterpret_cast<const char*>(s.TextPtr()), s.Length()); }

class FaintObjectDaylight : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A failed assertion in the base SetUp only leaves that function, so it has to be noticed
        // here before a scene is built on it.
        if (HasFatalFailure()) return;
        gAlerts.clear();
        SetAlertAnswerer(RecordAlert);
        // Puts the test's document into the scene services for as long as the scoped field lives.
        // Being optional, it can be built here and ended in TearDown, at a chosen moment.
        documentLink.emplace(SceneServices, InstallSceneServices, &TSceneServices::documentLink, &document);
        situation.SetSkyBackground(&sky);
        // A stopped clock keeps the situation's time from moving on during the test.
        situation.GetTime()->SetRunning(kStopped);
        scene = ShowSquareScene(&situation, 200, false, mServices);
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override {
        SetAlertAnswerer(nullptr);
        // The link and the sky are withdrawn while the objects they point at still exist, since
        // the fixture's members outlive TearDown.
        documentLink.reset();
        situation.SetSkyBackground(nullptr);
        SceneWindowTest::TearDown();
    }
    void GoTo(const Star& star) {
        // The star may be a temporary of the caller, because it lives until the whole GoTo call
        // has returned.
        scene->SelectObject(&star, kGoToObjectText, false, false, false, true, true, true);
    }

    TSituation situation;
    DaylitSky sky;
    // The flag is read through the lambda when a snapshot is written, not when the document is
    // made, so it shows the daylight at that very moment.
    scene_test::FlagSnapshotDocument document{[this] { return sky.daylight; }};
    std::optional<TScopedField<TSceneServices, TSceneDocumentLink*>> documentLink;
    TScene* scene = nullptr;

private:
    gl_test::TestGLServices mServices;
};

TEST_F(FaintObjectDaylight, AFaintObjectTurnsTheDaylightOffAndSaysSoInItsUndoNameAndANotice) {
    GoTo(Star("M31", 4.36));
    EXPECT_FALSE(sky.daylight);
    ASSERT_EQ(document.steps.size(), 1u);
    // The sky is already dark here while the recorded flag is still true, which proves the order:
    // the snapshot comes before the daylight is switched off. The other way round, Undo would not
    // bring the daylight back.
    EXPECT_TRUE(document.steps[0].flag) << "the snapshot that Undo puts back holds the daylight";
    EXPECT_EQ(document.steps[0].text, kGoToObjectDaylightOffText);
    EXPECT_EQ(Text(LStr255(11001, kGoToObjectDaylightOffText)), "Undo Go To Object, Daylight Off");
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_EQ(Text(gAlerts[0].message), "The daylight is off");
    const std::string text = Text(gAlerts[0].explanation);
    // The comma belongs to the search, so the name must stand in the sentence exactly as the star
    // gives it.
    EXPECT_NE(text.find("hides M31,"), std::string::npos) << text;
    EXPECT_NE(text.find("View > Show Daylight"), std::string::npos) << text;
}

TEST_F(FaintObjectDaylight, ABrightObjectOrANightSkyKeepsThePlainStepAndTellsNothing) {
    struct Case {
        const char* name;
        double magnitude;
        bool daylight;
    } cases[] = {{"Vega", 0.03, true}, {"M31", 4.36, false}};
    // Each case lacks one of the two conditions: Vega is bright enough for the daylit sky, and M31
    // is faint but meets no daylight.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sky.daylight = c.daylight;
        // Both cases share one scene, so the steps and alerts of the first are cleared before the
        // second is counted.
        document.steps.clear();
        gAlerts.clear();
        GoTo(Star(c.name, c.magnitude));
        EXPECT_EQ(sky.daylight, c.daylight);
        ASSERT_EQ(document.steps.size(), 1u);
        EXPECT_EQ(document.steps[0].text, kGoToObjectText);
        EXPECT_TRUE(gAlerts.empty());
    }
}

}  // namespace
