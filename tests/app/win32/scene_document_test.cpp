// A document's scene in the running program: an object selected, a run of zoom keys and
// going home each as one undoable step, the scene's settings saved with the document and
// restored, and a document whose scene settings cannot be read refused with everything as
// it was.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "app/documents/snapshot_action.h"
#include "app/windows/sky_window.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "layers/info/info_layer.h"
#include "scene/pane/scene.h"
#include "scene/scene_commands.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/view/scene_settings.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/framework/win32/window_test_support.h"
#include "tests/scene/scene_test_support.h"

namespace {

using namespace program_test;
using scene_test::TestSelection;

// A selectable object at a fixed J2000 direction, kept in both persistent forms. Its class
// id is its own: the program registers its real selection classes at start.
class PlacedSelection : public TestSelection {
public:
    PlacedSelection(int32_t id, const char* name, TCartesian direction) : TestSelection(id, name), mDirection(direction) {}
    explicit PlacedSelection(LStream& s) : TestSelection(s) {
        mDirection.x = s.ReadDouble();
        mDirection.y = s.ReadDouble();
        mDirection.z = s.ReadDouble();
    }
    uint32_t GetClassId() const override { return 'TPla'; }
    std::unique_ptr<TSelection> Clone() const override {
        return std::make_unique<PlacedSelection>(GetId(), GetName().c_str(), mDirection);
    }
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = mDirection; }
    void WriteData(LStream& stream) const override {
        TestSelection::WriteData(stream);
        stream.WriteDouble(mDirection.x);
        stream.WriteDouble(mDirection.y);
        stream.WriteDouble(mDirection.z);
    }
    void WriteValues(TValueList& list, int32_t n) const override {
        TestSelection::WriteValues(list, n);
        const char* axes[] = {"_X", "_Y", "_Z"};
        const double values[] = {mDirection.x, mDirection.y, mDirection.z};
        for (int i = 0; i < 3; ++i) {
            LStr255 key;
            MakeSelectionValueKey(kBodySwitchKeysListID, axes[i], key, n);
            list.SetDouble(key, values[i], 0, 17, false);
        }
    }
    static void Register() {
        RegisterSelectionClass(
            'TPla', [](LStream& s) -> std::unique_ptr<TSelection> { return std::make_unique<PlacedSelection>(s); },
            [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
                LStr255 key;
                int32_t id = 0;
                MakeSelectionValueKey(kBodySwitchKeysListID, "_Id", key, n);
                if (!list.GetLong(key, id)) return nullptr;
                LStr255 name;
                MakeSelectionValueKey(kBodySwitchKeysListID, "_Name", key, n);
                list.GetString(key, name);
                const char* axes[] = {"_X", "_Y", "_Z"};
                double values[3] = {0.0, 0.0, 0.0};
                for (int i = 0; i < 3; ++i) {
                    MakeSelectionValueKey(kBodySwitchKeysListID, axes[i], key, n);
                    list.GetDouble(key, values[i]);
                }
                const std::string text(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
                return std::make_unique<PlacedSelection>(id, text.c_str(), TCartesian(values[0], values[1], values[2]));
            });
    }

private:
    TCartesian mDirection;
};

TCartesian Gaze(TScene& scene) {
    TCartesian direction;
    scene.GetProjector().GetGazeInFrame(kFrameJ2000, direction);
    return direction;
}

double Angle(const TCartesian& a, const TCartesian& b) {
    return std::acos(std::clamp(TCartesian::Dot(a, b) / (a.Length() * b.Length()), -1.0, 1.0));
}

class SceneDocument : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        TestSelection::Register();
        PlacedSelection::Register();
        Start();
        doc = Docs()[0];
        scene = doc->GetScene();
        ASSERT_NE(scene, nullptr);
        // The view is kept in the orientation's frame (the horizon's), which turns against
        // J2000 while the clock runs: on a loaded machine the compared directions drift apart.
        doc->GetSituation()->GetTime()->SetRunning(kStopped);
    }
    std::vector<std::string> Selected() { return scene_test::SelectedNames(*doc->GetSituation()); }

    TCaelixDoc* doc = nullptr;
    TScene* scene = nullptr;
};

TEST_F(SceneDocument, SelectingAnObjectIsOneStepThatUndoAndRedoTakeBackAndForth) {
    const TCartesian before = Gaze(*scene);
    const double scale = scene->GetProjector().GetScale();
    const TCartesian vega(0.125, -0.77, 0.62);
    PlacedSelection object(7, "Vega", vega);
    scene->SelectObject(&object, 7, true, false, false, true, true, true);
    EXPECT_EQ(Selected(), std::vector<std::string>{"Vega"});
    EXPECT_LT(Angle(Gaze(*scene), vega), 1e-6);
    ASSERT_NE(scene->GetTrackedObject(), nullptr);
    EXPECT_NE(scene->GetTrackedObject(), &object);   // a copy
    EXPECT_TRUE(doc->IsModified());

    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(Selected().empty());
    EXPECT_LT(Angle(Gaze(*scene), before), 1e-6);
    EXPECT_NEAR(scene->GetProjector().GetScale(), scale, scale * 1e-9);
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);

    doc->GetSituation()->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_EQ(Selected(), std::vector<std::string>{"Vega"});
    EXPECT_LT(Angle(Gaze(*scene), vega), 1e-6);
    ASSERT_NE(scene->GetTrackedObject(), nullptr);
    EXPECT_EQ(static_cast<const TestSelection*>(scene->GetTrackedObject())->GetName(), "Vega");
}

TEST_F(SceneDocument, ASelectionThatIsNotUndoableLeavesNoStepAndNullDoesNothing) {
    PlacedSelection object(3, "Deneb", TCartesian(0.45, -0.55, 0.7));
    scene->SelectObject(nullptr, 7, true, false, false, true, true, true);
    EXPECT_TRUE(Selected().empty());
    scene->SelectObject(&object, 7, true, false, false, true, false, false);
    EXPECT_EQ(Selected(), std::vector<std::string>{"Deneb"});
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);
    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(Selected(), std::vector<std::string>{"Deneb"});
}

TEST_F(SceneDocument, ASnapshotPassedInIsTheStateThatUndoBringsBack) {
    // The caller took its snapshot before a change of its own (a new time).
    const double day = doc->GetSituation()->GetTime()->GetJulianDay();
    auto snapshot = std::make_unique<TFastHandleStream>(2000);
    doc->WriteSnapshot(*snapshot, kSnapshotVersion);
    snapshot->Seek(0, kStreamFromStart);
    doc->GetSituation()->GetTime()->SetJulianDay(day + 3.0, false);
    PlacedSelection object(5, "Rigel", TCartesian(0.2, 0.95, -0.14));
    scene->SelectObject(&object, 7, true, false, false, true, false, true, std::move(snapshot));
    EXPECT_EQ(Selected(), std::vector<std::string>{"Rigel"});
    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(Selected().empty());
    EXPECT_NEAR(doc->GetSituation()->GetTime()->GetJulianDay(), day, 1e-9);
}

// A Find centres the view while the clock runs: undo and redo put the view back and forth
// and leave the clock where it ran to (undo once sent it back to the time of the Find). A
// step that read a document's own time puts the clock back with the rest.
TEST_F(SceneDocument, UndoingAViewStepLeavesARunningClockWhereItRanTo) {
    TFlowingTime* time = doc->GetSituation()->GetTime();
    const double day = time->GetJulianDay();
    time->SetRunning(kRunForward);
    PlacedSelection object(9, "Altair", TCartesian(0.45, -0.87, 0.15));
    scene->SelectObject(&object, 7, true, false, false, true, false, true);
    auto ranTo = [&](double days) {
        doc->GetSituation()->GetTime()->SetJulianDay(day + days, false);
        return day + days;
    };
    double now = ranTo(2.0);
    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(Selected().empty());
    EXPECT_NEAR(doc->GetSituation()->GetTime()->GetJulianDay(), now, 0.01);
    EXPECT_EQ(doc->GetSituation()->GetTime()->GetRunningMode(), kRunForward);
    now = ranTo(5.0);
    doc->GetSituation()->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_EQ(Selected(), std::vector<std::string>{"Altair"});
    EXPECT_NEAR(doc->GetSituation()->GetTime()->GetJulianDay(), now, 0.01);

    auto snapshot = std::make_unique<TFastHandleStream>(2000);
    doc->WriteSnapshot(*snapshot, kSnapshotVersion);
    TUberAction read(std::move(snapshot), doc, 58, true, TUberAction::Clock::kRestored);
    ranTo(9.0);
    read.Toggle();
    EXPECT_NEAR(doc->GetSituation()->GetTime()->GetJulianDay(), now, 0.01);
    doc->GetSituation()->GetTime()->SetRunning(kStopped);
}

// A snapshot cut short reads the situation back and then fails in the scene's part: the
// document stays as it was live, the error reaches the caller and the action keeps its
// snapshot, so the next toggle fails the same way instead of swapping in the live state.
TEST_F(SceneDocument, ASnapshotThatFailsToReadBackKeepsTheLiveDocument) {
    const double day = doc->GetSituation()->GetTime()->GetJulianDay();
    auto cut = std::make_unique<TFastHandleStream>(2000);
    doc->WriteSnapshot(*cut, kSnapshotVersion);
    cut->SetSize(cut->Size() - 6);
    TUberAction action(std::move(cut), doc, 58);

    doc->GetSituation()->GetTime()->SetJulianDay(day + 3.0, false);
    scene->SetFieldOfView(20.0 * kRadiansPerDegree, true);
    const double liveDay = doc->GetSituation()->GetTime()->GetJulianDay();
    const double liveScale = scene->GetProjector().GetScale();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(action.Toggle(), LException) << attempt;
        EXPECT_DOUBLE_EQ(doc->GetSituation()->GetTime()->GetJulianDay(), liveDay) << attempt;
        EXPECT_DOUBLE_EQ(scene->GetProjector().GetScale(), liveScale) << attempt;
    }
}

TEST_F(SceneDocument, TheScenesSettingsAreSavedWithTheDocumentAndRestored) {
    scene->SetProjectionCommand(5810);
    scene->ApplyProjectionCommand();
    TLocalizer* localizer = doc->GetSituation()->GetLocalizer();
    scene->GetProjector().SetGazeLatitude(localizer->CurrentFrame(), 0.4, false);
    scene->GetProjector().SetGazeLongitude(localizer->CurrentFrame(), 2.5, true);
    scene->SetFieldOfView(60.0 * kRadiansPerDegree, true);
    PlacedSelection tracked(9, "Altair", TCartesian(0.7, -0.6, 0.15));
    scene->SetTrackedObject(tracked.Clone(), false, false, false);
    doc->SaveAs(Spec(DocPath("view.cxf")), FourCC("****"));

    application->HandleCommand(cmd_New, nullptr);
    doc->HandleCommand(cmd_Close, nullptr);
    gSeams.chosenPaths.push_back(DocPath("view.cxf"));
    application->HandleCommand(cmd_Open, nullptr);
    ASSERT_EQ(Docs().size(), 2u);
    TScene* opened = Docs()[1]->GetScene();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetProjectionCommand(), 5810);
    EXPECT_EQ(opened->GetProjector().GetKind(), kProjectionMirrorTopBottom);
    ASSERT_NE(opened->GetTrackedObject(), nullptr);
    EXPECT_EQ(static_cast<const TestSelection*>(opened->GetTrackedObject())->GetName(), "Altair");
    // Tracking points the view at the object; without it the saved direction holds.
    EXPECT_LT(Angle(Gaze(*opened), TCartesian(0.7, -0.6, 0.15)), 1e-6);
    EXPECT_NEAR(opened->GetFieldOfViewExtents(false).horizontal, 60.0 * kRadiansPerDegree, 1e-9);
    EXPECT_TRUE(gSeams.alerts.empty());
}

// A document saved without overlay notes reopens with its file's name as the notes.
TEST_F(SceneDocument, EmptyOverlayNotesTakeTheOpenedFilesName) {
    auto notesOf = [](TCaelixDoc* document) -> std::string {
        auto* info = dynamic_cast<TInfoLayer*>(document->GetSituation()->FindLayer(kInfoLayerKind));
        if (info == nullptr) return "<no overlay>";
        const std::string* notes = info->Options().GetNotes();
        return notes != nullptr ? *notes : "";
    };
    ASSERT_EQ(notesOf(doc), "");
    doc->SaveAs(Spec(DocPath("Orion.cxf")), FourCC("****"));
    application->HandleCommand(cmd_New, nullptr);
    doc->HandleCommand(cmd_Close, nullptr);
    gSeams.chosenPaths.push_back(DocPath("Orion.cxf"));
    application->HandleCommand(cmd_Open, nullptr);
    ASSERT_EQ(Docs().size(), 2u);
    EXPECT_EQ(notesOf(Docs()[1]), "Orion");
}

TEST_F(SceneDocument, TheViewDirectionComesBackWhenNothingIsTracked) {
    // A stopped clock: a document saved in real time reopens at the present, which turns the sky.
    TFlowingTime* clock = doc->GetSituation()->GetTime();
    clock->SetRunning(kStopped);
    clock->SetJulianDay(2460000.25, false);
    TLocalizer* localizer = doc->GetSituation()->GetLocalizer();
    scene->GetProjector().SetGazeLatitude(localizer->CurrentFrame(), -0.3, false);
    scene->GetProjector().SetGazeLongitude(localizer->CurrentFrame(), 4.0, true);
    const TCartesian gaze = Gaze(*scene);
    const std::vector<uint8_t> text = doc->MakeFileText();
    application->HandleCommand(cmd_New, nullptr);
    TCaelixDoc* other = Docs()[1];
    ASSERT_TRUE(other->ReadFile(text, Spec(DocPath("view.cxf")), true, false));
    EXPECT_LT(Angle(Gaze(*other->GetScene()), gaze), 1e-9);
}

TEST_F(SceneDocument, ASavedPaneSizeResizesTheWindowByTheDifference) {
    int16_t width = 0, height = 0;
    scene->GetFrameSize(width, height);
    // The same size: nothing moves.
    TValueList list(nullptr);
    list.SetLong(kSceneKeysListID, 19, width, false);
    list.SetLong(kSceneKeysListID, 20, height, false);
    scene->RestoreSettings(list);
    int16_t w = 0, h = 0;
    scene->GetFrameSize(w, h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    // Forty pixels narrower, the height as it is (the window, zoomed to the work area, has
    // no room to grow).
    TValueList narrower(nullptr);
    narrower.SetLong(kSceneKeysListID, 19, width - 40, false);
    scene->RestoreSettings(narrower);
    scene->GetFrameSize(w, h);
    EXPECT_EQ(w, width - 40);
    EXPECT_EQ(h, height);
}

TEST_F(SceneDocument, ADocumentWhoseSceneSettingsCannotBeReadChangesNothing) {
    const std::vector<uint8_t> saved = doc->MakeFileText();
    std::string text(saved.begin(), saved.end());
    // Another time and another field of view in the file, and a projection that names none.
    const size_t at = text.find("Scene_Projection");
    ASSERT_NE(at, std::string::npos);
    const size_t valueStart = text.find('"', text.find('=', at)) + 1;
    text.replace(valueStart, text.find('"', valueStart) - valueStart, "Mirror");
    doc->GetSituation()->GetTime()->SetRunning(kStopped);   // the instant stays put while reading
    const double julianDay = doc->GetSituation()->GetTime()->GetJulianDay();
    const int32_t kind = scene->GetProjector().GetKind();
    doc->GetSituation()->GetTime()->SetJulianDay(julianDay + 10.0, false);
    const double changedDay = doc->GetSituation()->GetTime()->GetJulianDay();
    scene->SetFieldOfView(20.0 * kRadiansPerDegree, true);
    const double changedScale = scene->GetProjector().GetScale();

    const std::vector<uint8_t> bytes(text.begin(), text.end());
    EXPECT_THROW(doc->ReadFile(bytes, Spec(DocPath("bad.cxf")), true, false), LException);
    EXPECT_DOUBLE_EQ(doc->GetSituation()->GetTime()->GetJulianDay(), changedDay);
    EXPECT_DOUBLE_EQ(scene->GetProjector().GetScale(), changedScale);
    EXPECT_EQ(scene->GetProjector().GetKind(), kind);
}

TEST_F(SceneDocument, ARunOfZoomKeysInTheSkyWindowUndoesAsOneStep) {
    // The keys reach the scene through the window as the user types them; undo is the
    // menu command handed to the target.
    const double start = scene->GetProjector().GetScale();
    HWND window = scene->GetNativeWindow();
    for (int i = 0; i < 4; ++i) {
        PostMessageA(window, WM_CHAR, '+', 0);
        caelix_test::PumpPending();
    }
    const double zoomed = scene->GetProjector().GetScale();
    EXPECT_GT(zoomed, start * 1.2);   // four steps of the default zoom speed
    ASSERT_NE(LCommander::GetTarget(), nullptr);
    LCommander::GetTarget()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(scene->GetProjector().GetScale(), start);
    LCommander::GetTarget()->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_EQ(scene->GetProjector().GetScale(), zoomed);
}

// The view is saved with the document: each step changes the document, also a step that
// carries on a run of its kind begun before the document was last saved.
TEST_F(SceneDocument, EveryViewStepChangesTheDocumentAlsoOneThatCarriesOnARun) {
    for (const CommandT command : {cmd_ZoomIn, cmd_ZoomOut, cmd_StepUp, cmd_StepLeft, cmd_RaiseElevation}) {
        SCOPED_TRACE(command);
        doc->SetModified(false);
        scene->DispatchCommand(command, nullptr);
        EXPECT_TRUE(doc->IsModified());
        doc->SetModified(false);   // as a save leaves it, with the run still open
        scene->DispatchCommand(command, nullptr);
        EXPECT_TRUE(doc->IsModified());
    }
}

TEST_F(SceneDocument, GoingHomeIsOneStepThatUndoTakesBack) {
    TLocalizer* localizer = doc->GetSituation()->GetLocalizer();
    scene->GetProjector().SetGazeLatitude(localizer->CurrentFrame(), 0.6, false);
    scene->GetProjector().SetGazeLongitude(localizer->CurrentFrame(), 1.5, true);
    scene->SetFieldOfView(12.0 * kRadiansPerDegree, true);
    PlacedSelection object(4, "Capella", TCartesian(0.16, 0.68, 0.71));
    doc->GetSituation()->SetSelection(&object);
    const TCartesian away = Gaze(*scene);
    const double awayScale = scene->GetProjector().GetScale();

    scene->GoHome(false);
    const TCartesian home = Gaze(*scene);
    EXPECT_GT(Angle(home, away), 1e-3);
    EXPECT_NEAR(scene->GetProjector().GetScale(), scene->GetProjector().GetPaneScale(), 1e-9);
    EXPECT_TRUE(Selected().empty());

    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_LT(Angle(Gaze(*scene), away), 1e-6);
    EXPECT_NEAR(scene->GetProjector().GetScale(), awayScale, awayScale * 1e-9);
    EXPECT_EQ(Selected(), std::vector<std::string>{"Capella"});
    doc->GetSituation()->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_LT(Angle(Gaze(*scene), home), 1e-6);
    EXPECT_TRUE(Selected().empty());
}

}  // namespace
