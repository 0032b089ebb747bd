// What choosing and moving the view tells the user in a real window: the interface sounds
// of selecting, following, centring, the standard field, Select None and Go Home; a chosen
// object too faint for the daylit sky turning the daylight off; Go Home and restored
// settings choosing the default tool in editions that reset it; a document's movement and
// click scripts.
#include "tests/scene/win32/scene_input_support.h"

#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/values/product_identity.h"
#include "foundation/values/value_list.h"
#include "framework/windows/alert.h"
#include "scene/layers/sky_background.h"
#include "scene/view/scene_settings.h"
#include "toolbox/sound.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/stub_edition.h"

namespace {

using namespace scene_input;

// Acts on a scene in a real window and compares what reaches the user with tables of expected
// results. The sound player, the sound stopper, the edition finder and the alert answerer are
// replaced by plain functions that write to or read from globals of this file. The fixture puts in
// the sound and edition functions after the base set-up and takes them out before the base
// tear-down. The edition's flags are not reset between tests, so a test that depends on one sets
// it first.
std::vector<int16_t> gHeard;
void Hear(int16_t id) { gHeard.push_back(id); }
// A stop of the sound in progress, among the sounds heard.
constexpr int16_t kHeardStop = -1;
// Stops go into the same list as sounds, so a comparison also checks that a stop came before or
// after a given sound.
void HearStop() { gHeard.push_back(kHeardStop); }

// A placed object with a magnitude.
class ShiningObject : public PlacedObject {
public:
    ShiningObject(const char* name, TCartesian direction, double magnitude)
        : PlacedObject(3, name, direction), mMagnitude(magnitude) {}
    // Reads the direction back without a situation, which a placed object allows, and carries the
    // magnitude over. Following takes a copy made here, so the caller's object can stay on the
    // stack.
    std::unique_ptr<TSelection> Clone() const override {
        TCartesian d;
        GetDirection(nullptr, d, 0.0);
        return std::make_unique<ShiningObject>(GetName().c_str(), d, mMagnitude);
    }
    double GetVisualMagnitude(TSituation*) const override { return mMagnitude; }

private:
    double mMagnitude;
};

// A daylit sky letting through stars to magnitude 4.5.
class DaylitSky : public TSkyBackground {
public:
    // The limit counts hundredths of a magnitude: 450 stands for 4.5.
    int16_t GetSkyMagnitude() const override { return limit; }
    void PaintBackground(TScene*) override {}
    void GetSkyColour(TScene*, TRGBColor& out, FPoint) override { out = TRGBColor{0, 0, 0}; }
    void NoteSunDrawn() override {}
    bool IsSunDrawn() const override { return false; }
    bool FollowsDaylight() const override { return daylight; }
    void SwitchDaylightOff() override { daylight = false; }
    bool daylight = true;
    int16_t limit = 450;
};

// An edition that resets the tool, or one that keeps it.
class ToolEdition : public test_support::StubEdition {
public:
    void GetShortName(LString& out) const override { out.AssignRaw("T", 1); }
    void GetProductCode(LString& out, bool) const override { out.AssignRaw("T", 1); }
    bool ResetsToolOnRestore() const override { return resets; }
    bool MeasuresOnLongPress() const override { return measures; }
    bool resets = true;
    bool measures = false;
};
// The finder is a plain function pointer and cannot capture anything, so the edition it returns
// has to be a global.
ToolEdition gEdition;
TProductIdentity* FindEdition(bool) { return &gEdition; }

class SceneChoiceFeedback : public SceneInputTest {
protected:
    void SetUp() override {
        SceneInputTest::SetUp();
        // Cleared after the base set-up, so whatever was heard while the scene was built does not
        // count.
        gHeard.clear();
        SetSoundPlayer(&Hear);
        SetSoundStopper(&HearStop);
        // The swap hands back the finder that was in force, which TearDown needs to restore it.
        mSavedFinder = test_support::SwapProductIdentityFinder(&FindEdition);
        mSavedDefaultTool = GetDefaultSceneTool();
    }
    void TearDown() override {
        SetSoundPlayer(nullptr);
        SetSoundStopper(nullptr);
        test_support::SwapProductIdentityFinder(mSavedFinder);
        SetDefaultSceneTool(mSavedDefaultTool);
        // The daylit sky belongs to one test's body, so the situation must not keep pointing at it
        // while the base class takes things down.
        situation->SetSkyBackground(nullptr);
        SceneInputTest::TearDown();
    }
    // A direction 20 degrees from the gaze, in frame 4.
    TCartesian NearTarget() {
        TSpherical gaze;
        scene->GetProjector().GetGazeInMainFrame(gaze);
        TCartesian v;
        // The step is 20 degrees of longitude, so the true angle from the gaze shrinks away from
        // latitude 0: at latitude 60 it is about 10 degrees. The sum is made in the local frame
        // and then converted in place, v being both source and result.
        v.SetFromSpherical(TSpherical(gaze.longitude + 20.0 * kDegree, gaze.latitude, 1.0));
        situation->GetLocalizer()->Convert(kFrameLocal, kFrameJ2000, v, v);
        return v;
    }

    ProductIdentityFinder mSavedFinder = nullptr;
    int32_t mSavedDefaultTool = kToolSelect;
};

TEST_F(SceneChoiceFeedback, EachChoiceSoundsItsOwnSound) {
    struct SoundCase {
        const char* name;
        std::function<void()> act;
        std::vector<int16_t> sounds;
    };
    ShiningObject vega("Vega", NearTarget(), 0.0);
    // The rows run in order on one scene, and each starts from the state the row before has left;
    // the last row needs something followed to stop following. A glide gives 9003, and the start
    // of following stops the sound in progress before it gives 9002. Following at once has no
    // glide and so no 9003.
    const SoundCase cases[] = {
        {"select", [&] { scene->SelectObject(&vega, 69, true, false, false, true, false, false); }, {9003}},
        {"select and follow", [&] { scene->SelectObject(&vega, 69, true, false, false, true, true, false); },
         {9003, kHeardStop, 9002}},
        {"follow, gliding", [&] { scene->SetTrackedObject(vega.Clone(), false, true, true); },
         {9003, kHeardStop, 9002}},
        {"follow at once", [&] { scene->SetTrackedObject(vega.Clone(), false, false, true); }, {kHeardStop, 9002}},
        {"centre on the selection", [&] { situation->SetSelection(&vega); scene->HandleCommand(4008, nullptr); },
         {9003}},
        {"select none", [&] { situation->SetSelection(&vega); scene->HandleCommand(4014, nullptr); }, {9065}},
        {"standard field", [&] { scene->HandleCommand(6102, nullptr); }, {9016}},
        {"go home", [&] { scene->GoHome(false); }, {9001}},
        {"stop following", [&] { scene->SetTrackedObject(nullptr, false, false, false); }, {}},
    };
    for (const SoundCase& c : cases) {
        gHeard.clear();
        c.act();
        // The whole list is compared, so an extra sound, a missing one or a changed order fails
        // the row, and an empty list demands silence.
        EXPECT_EQ(gHeard, c.sounds) << c.name;
    }
}

int gAlertsShown = 0;
// Answers OK in the user's place, so no alert waits for a click and the test runs on.
uint32_t CountAlert(const AlertRequest&) {
    ++gAlertsShown;
    return kAlertAnswerOK;
}

// The daylight goes with a notice that says so, and only then.
TEST_F(SceneChoiceFeedback, AFaintChoiceTurnsTheDaylightOff) {
    DaylitSky sky;
    situation->SetSkyBackground(&sky);
    SetAlertAnswerer(&CountAlert);
    struct FaintCase {
        double magnitude;
        bool daylightBefore;
        int16_t limit;
        bool daylightAfter;
    };
    // The limit in hundredths is compared with the magnitude: 4.5 equals 450 and keeps the
    // daylight, while 4.6 is 460, goes past it and switches the daylight off. 32767 is the value
    // that means no limit, so even 9.0 changes nothing.
    const FaintCase cases[] = {
        {3.0, true, 450, true},       // bright enough for the daylit sky
        {4.5, true, 450, true},       // at the limit
        {4.6, true, 450, false},      // fainter: the daylight goes
        {9.0, true, 32767, true},     // the sky gives no limit
        {9.0, false, 450, false},     // already night
    };
    for (const FaintCase& c : cases) {
        // Both values are set anew for each row, because a row that switches the daylight off
        // would otherwise leave it off for the next.
        sky.daylight = c.daylightBefore;
        sky.limit = c.limit;
        ShiningObject object("star", NearTarget(), c.magnitude);
        gAlertsShown = 0;
        scene->SelectObject(&object, 69, true, false, false, true, false, false);
        EXPECT_EQ(sky.daylight, c.daylightAfter) << c.magnitude << " " << c.limit;
        // One notice is expected just where daylight was on before and is off after, which is the
        // third row. The last row starts without daylight and must stay quiet.
        EXPECT_EQ(gAlertsShown, c.daylightBefore && !c.daylightAfter ? 1 : 0) << c.magnitude << " " << c.limit;
    }
    SetAlertAnswerer(nullptr);
}

TEST_F(SceneChoiceFeedback, GoHomeAndRestoredSettingsChooseTheDefaultToolWhereTheEditionSaysSo) {
    // The default differs from the zoom tool chosen before each action, so a reset and a tool left
    // alone cannot be mistaken for each other.
    SetDefaultSceneTool(kToolGrab);
    for (const bool resets : {true, false}) {
        gEdition.resets = resets;
        SetCurrentSceneTool(kToolZoom);
        scene->GoHome(false);
        EXPECT_EQ(GetCurrentSceneTool(), resets ? kToolGrab : kToolZoom) << "go home " << resets;
        SetCurrentSceneTool(kToolZoom);
        // An empty list holds no saved tool, so a change of tool here can only come from the
        // edition's reset.
        TValueList empty(nullptr);
        scene->RestoreSettings(empty);
        EXPECT_EQ(GetCurrentSceneTool(), resets ? kToolGrab : kToolZoom) << "restore " << resets;
    }
    // A saved tool wins over the default; 8 names none and keeps the tool in force.
    gEdition.resets = true;
    TValueList saved(nullptr);
    // The value 5 is read back as kToolMeasure, although the edition resets the tool on this same
    // restore: the saved value has the last word.
    saved.SetLong(10086, 5, 5, false);
    scene->RestoreSettings(saved);
    EXPECT_EQ(GetCurrentSceneTool(), kToolMeasure);
    EXPECT_EQ(scene->GetSceneTool(), kToolMeasure);
    saved.SetLong(10086, 5, 8, false);
    scene->RestoreSettings(saved);
    // The measuring tool of the previous restore does not survive. The reset puts the default in
    // force, and 8 gives nothing to replace it, so the grabbing tool remains.
    EXPECT_EQ(GetCurrentSceneTool(), kToolGrab);
}

TEST_F(SceneChoiceFeedback, AMovementScriptPansTheOpenedView) {
    gEdition.resets = false;
    // Gaze and field are read before the script runs, because the expected move is measured from
    // them.
    const TSpherical before = LocalGaze();
    const TFieldOfView field = scene->GetFieldOfViewExtents(true);
    LStr255 script;
    // The length is given by hand and must match the text: "pan, 50, up" has 11 characters.
    script.AssignRaw("pan, 50, up", 11);
    TValueList list(nullptr);
    list.SetString(kSceneScriptMoveListID, 1, script, false);
    scene->RestoreSettings(list);
    // The 50 is a percentage of the field's height: a view 60 degrees high ends 30 degrees further
    // up.
    EXPECT_NEAR(LocalGaze().latitude - before.latitude, field.vertical * 0.5, 1e-6);
}

TEST_F(SceneChoiceFeedback, AClickScriptSelectsOrFollowsTheObjectAtItsPoint) {
    gEdition.resets = false;
    const TCartesian target = DirectionAt(300, 100);
    // The layer owns the object it is given, and the selection has to find it there by the point
    // of the click.
    objectLayers->last->object = std::make_unique<PlacedObject>(9, "Deneb", target);
    struct ClickCase {
        const char* word;
        bool follows;
        bool zooms;
    };
    const ClickCase cases[] = {{"select", false, false}, {"track", true, false}, {"zoom", true, true}};
    for (const ClickCase& c : cases) {
        // Each row starts again with nothing followed or selected, the scale reset and the gaze on
        // the same spot, since the rows for track and zoom move the view.
        scene->SetTrackedObject(nullptr, false, false, false);
        situation->SetSelection(nullptr);
        scene->GetProjector().SetScale(-1.0, true);
        scene->CentreOn(DirectionAt(200, 150), false, false, 0.0);
        // Taken after the view has been put back, as the target's place on the screen depends on
        // gaze and scale.
        const FPoint at = PointOf(target);
        const double scale = scene->GetProjector().GetScale();
        TValueList list(nullptr);
        const std::string text = std::string(c.word) + ", Deneb";
        LStr255 script;
        script.AssignRaw(text.data(), text.size());
        list.SetString(kSceneScriptClickListID, 1, script, false);
        LStr255 x;
        // The point is stored under the object's name with _X and _Y added, so these keys must
        // repeat the name used in the script.
        x.AssignRaw("Deneb_X", 7);
        LStr255 y;
        y.AssignRaw("Deneb_Y", 7);
        // The cast drops the fraction, so the click lands up to a pixel off the target and relies
        // on the reach of the pick.
        list.SetLong(x, int32_t(at.h), false);
        list.SetLong(y, int32_t(at.v), false);
        scene->RestoreSettings(list);
        EXPECT_EQ(situation->GetSelectionCount(), 1) << c.word;
        EXPECT_EQ(scene->GetTrackedObject() != nullptr, c.follows) << c.word;
        if (c.follows) {
            // Following brings the target to the middle of the view, so gaze and target must agree
            // almost exactly.
            EXPECT_LT(AngleBetweenDirections(GazeDirection(), target), 1e-6) << c.word;
        }
        if (c.zooms) {
            EXPECT_GT(scene->GetProjector().GetScale(), scale * 1.4) << c.word;
        }
    }
}

TEST_F(SceneChoiceFeedback, ALongPressOfTheSelectionToolMeasuresWhereTheEditionSaysSo) {
    // Still for about 40 polls of the button (5 ms each), then 100 pixels to the right.
    for (const bool measures : {false, true}) {
        gEdition.measures = measures;
        const TCartesian before = GazeDirection();
        gHeld.path.clear();
        // Forty polls of 5 ms keep the pointer still for about 200 ms, long enough to count as a
        // long press. The moves that follow go 10 pixels at a time from 200 to 300.
        for (int i = 0; i < 40; ++i) gHeld.path.push_back(ScreenPoint(200, 150));
        for (int i = 1; i <= 10; ++i) gHeld.path.push_back(ScreenPoint(200 + 10 * i, 150));
        gHeld.next = 0;
        gHeld.releaseTo = host->Window();
        gHeld.releasePosted = false;
        MovePointer(ScreenPoint(200, 150));
        PostMessageA(host->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 150));
        Pump();
        // The path is emptied before the second Pump, so messages still queued are handled with no
        // more positions to feed in.
        gHeld.path.clear();
        Pump();
        // The press is the same in both rounds; what the view did tells a measurement, which
        // leaves the gaze alone, from a grab, which turns it.
        const double turned = AngleBetweenDirections(GazeDirection(), before);
        if (measures) EXPECT_LT(turned, 1e-9) << "a measurement leaves the view";
        else EXPECT_GT(turned, 5.0 * kDegree) << "the drag grabs the sky";
    }
}

}  // namespace
