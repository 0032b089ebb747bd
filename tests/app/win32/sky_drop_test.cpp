// Files dropped on a running sky window through the framework's drop tracker with real
// shell file-list data: the drop is answered first and the file taken from the main loop;
// a document opens into the window's own document (asking first when it was changed,
// reporting one that cannot be read), a view-option file is applied
// as one undoable step, Shift keeps the file from opening, only the first file counts,
// and other files are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cmath>
#include <numbers>

#include "app/windows/sky_droppers.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/date_text.h"
#include "foundation/time/edition_limits.h"
#include "foundation/time/flowing_time.h"
#include "framework/app/main_loop_work.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "framework/dragdrop/drag_data.h"
#include "scene/layers/layer.h"
#include "scene/options/options.h"
#include "scene/options/options_manager.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "toolbox/win32/system_events.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

bool gShiftHeld = false;
bool FakeKeys(int key) { return key == VK_SHIFT && gShiftHeld; }

class SkyDrop : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        OleInitialize(nullptr);
        ResetDragTracking();
        StartSkyWindow(window);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->GetDropper(), nullptr);
        doc = Docs()[0];
        situation = doc->GetSituation();
        clock = situation->GetTime();
        clock->SetRunning(kStopped);
        gShiftHeld = false;
        SetKeyDownSource(FakeKeys);
    }
    void TearDown() override {
        SetKeyDownSource(nullptr);
        ResetDragTracking();
        ProgramRun::TearDown();
        OleUninitialize();
    }
    // Drags the files over the middle of the sky and drops them, then lets the main loop
    // take them: the tracker's result, or kDropNotAccepted when the window did not take the
    // drag.
    int16_t Drop(const std::vector<std::string>& paths) {
        const int16_t result = DropOnly(paths);
        RunMainLoopWork();
        return result;
    }
    int16_t DropOnly(const std::vector<std::string>& paths) {
        TDragDataObject* data = TDragDataObject::MakeFileList(paths);
        const QDRect sky = window->GetScene()->GetClientScreenRect();
        QDPoint at;
        at.h = int16_t((sky.left + sky.right) / 2);
        at.v = int16_t((sky.top + sky.bottom) / 2);
        const DropWindowKey key = DropWindowKeyOf(window);
        TrackDragOver(key, data, at);
        const int16_t result = ReceiveDrop(key, data);
        LeaveDragWindow(data);
        data->Release();
        return result;
    }
    std::string SaveDocumentAt(const char* name, double day) {
        clock->SetJulianDay(day, false);
        const std::string path = DocPath(name);
        doc->SaveAs(Spec(path), FourCC("****"));
        return path;
    }
    size_t Windows() const { return Docs().size(); }
    TPlanetLocation* Place() const { return dynamic_cast<TPlanetLocation*>(situation->GetLocation()); }
    // The document file's text with one key's value replaced, as a hand edit would.
    static void ReplaceValue(const std::string& path, const std::string& name, const std::string& value) {
        std::string text;
        {
            std::ifstream in(path, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const std::string key = "\"" + name + "\" value=\"";
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << name << " in " << text;
        const size_t end = text.find('"', at + key.size());
        text.replace(at + key.size(), end - at - key.size(), value);
        std::ofstream(path, std::ios::binary) << text;
    }

    TSkyWindow* window = nullptr;
    TCaelixDoc* doc = nullptr;
    TSituation* situation = nullptr;
    TFlowingTime* clock = nullptr;
};

TEST_F(SkyDrop, ADroppedDocumentOpensIntoThisWindow) {
    const std::string first = SaveDocumentAt("Dropped.cxf", 2451545.0);
    const std::string second = SaveDocumentAt("Other.cxf", 2460000.0);
    std::filesystem::copy_file(first, DocPath("Second.cxf"));
    clock->SetJulianDay(2455000.0, false);
    doc->SetModified(false);
    // Of several files only the first counts.
    EXPECT_EQ(Drop({first, second}), 0);
    EXPECT_EQ(Windows(), 1u);
    EXPECT_NEAR(clock->GetJulianDay(), 2451545.0, 1e-6);
    EXPECT_NE(Title(doc).find("Dropped"), std::string::npos) << Title(doc);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(gSeams.alerts.empty());
}

// A document dated past the years the edition shows opens at the last day it shows, and
// the user is told so once, naming that day, after the drop was answered (it was moved
// without a word).
TEST_F(SkyDrop, ADocumentDatedPastTheEditionsYearsIsMovedIntoThemAndToldOnce) {
    const std::string path = SaveDocumentAt("Far.cxf", 2451545.0);
    ReplaceValue(path, "Time_JulianDay", std::to_string(GetLatestJulianDay() + 800000.0));
    clock->SetJulianDay(2455000.0, false);
    doc->SetModified(false);
    gSeams.alerts.clear();
    gSeams.explanations.clear();
    EXPECT_EQ(DropOnly({path}), 0);
    EXPECT_TRUE(gSeams.alerts.empty()) << "told inside the drop";
    for (int pass = 0; pass < 3; ++pass) RunMainLoopWork();
    EXPECT_NEAR(clock->GetJulianDay(), GetLatestJulianDay(), 1e-6);
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.alerts[0], "The date must lie from 1/1/4713 BC to 1/1/10000, the dates this edition shows.");
    LStr255 date, time;
    DateTimeRecord shown;
    situation->GetLocation()->GetLocalDate(shown);
    FormatDateTime(shown, date, time, false, 0);
    EXPECT_NE(gSeams.explanations[0].find(ToStdString(date)), std::string::npos) << gSeams.explanations[0];
    EXPECT_FALSE(doc->IsModified());
}

// A document whose place lies past its ranges or whose day is no number opens with the rest
// of its values and says once which values it could not take (it opened at 0,0 or at now
// without a word); one the program saved says nothing.
TEST_F(SkyDrop, ADocumentsValuesThatCannotBeTakenAreNamedOnceAndTheRestIsRead) {
    Place()->SetTimeZoneOffset(3600);
    const std::string clean = SaveDocumentAt("Clean.cxf", 2451545.0);
    const std::string path = SaveDocumentAt("Odd.cxf", 2451545.0);
    ReplaceValue(path, "Latitude", "123");
    ReplaceValue(path, "Longitude", "-400");
    ReplaceValue(path, "Time_JulianDay", "abc");
    for (const bool odd : {false, true}) {
        Place()->SetTimeZoneOffset(0);
        doc->SetModified(false);
        gSeams.alerts.clear();
        EXPECT_EQ(DropOnly({odd ? path : clean}), 0);
        for (int pass = 0; pass < 3; ++pass) RunMainLoopWork();
        EXPECT_EQ(Place()->GetTimeZoneOffset(), 3600) << "the rest is read";
        if (!odd) {
            EXPECT_TRUE(gSeams.alerts.empty()) << gSeams.alerts[0];
            continue;
        }
        ASSERT_EQ(gSeams.alerts.size(), 1u);
        for (const char* named : {"Latitude \"123\"", "Longitude \"-400\"", "Time_JulianDay \"abc\""})
            EXPECT_NE(gSeams.alerts[0].find(named), std::string::npos) << gSeams.alerts[0];
        EXPECT_LE(std::fabs(Place()->GetLatitude()), std::numbers::pi / 2);
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST_F(SkyDrop, AChangedDocumentAsksFirstAndCancelKeepsIt) {
    const std::string path = SaveDocumentAt("Dropped.cxf", 2451545.0);
    clock->SetJulianDay(2455000.0, false);
    doc->SetModified(true);
    gSeams.answers.push_back(kAlertAnswerCancel);
    Drop({path});
    ASSERT_EQ(gSeams.alerts.size(), 1u);   // the save question
    EXPECT_NEAR(clock->GetJulianDay(), 2455000.0, 1e-6);
    // "Don't Save" goes on and opens the file.
    gSeams.answers.push_back(kAlertAnswerOther);
    Drop({path});
    EXPECT_EQ(gSeams.alerts.size(), 2u);
    EXPECT_NEAR(clock->GetJulianDay(), 2451545.0, 1e-6);
}

// The drag source waits for the drop's answer: nothing is asked or read before it has it.
TEST_F(SkyDrop, TheDropIsAnsweredBeforeTheFileIsTaken) {
    const std::string path = SaveDocumentAt("Dropped.cxf", 2451545.0);
    clock->SetJulianDay(2455000.0, false);
    doc->SetModified(true);
    gSeams.answers.push_back(kAlertAnswerOther);   // "Don't Save"
    EXPECT_EQ(DropOnly({path}), 0);
    EXPECT_TRUE(gSeams.alerts.empty());
    EXPECT_NEAR(clock->GetJulianDay(), 2455000.0, 1e-6);
    EXPECT_TRUE(HasMainLoopWork());
    EXPECT_TRUE(RunMainLoopWork());
    EXPECT_EQ(gSeams.alerts.size(), 1u);   // the save question, now answerable
    EXPECT_NEAR(clock->GetJulianDay(), 2451545.0, 1e-6);
    EXPECT_FALSE(RunMainLoopWork());
}

TEST_F(SkyDrop, ADocumentThatCannotBeReadIsReported) {
    const std::string path = DocPath("Broken.cxf");
    std::ofstream(path, std::ios::binary).write("\0\0", 2);
    doc->SetModified(false);
    const double before = clock->GetJulianDay();
    Drop({path});
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(Windows(), 1u);
    EXPECT_NEAR(clock->GetJulianDay(), before, 1e-6);
}

TEST_F(SkyDrop, AnOptionFileIsOneUndoableStep) {
    UOptions* manager = UOptions::Get();
    ASSERT_NE(manager, nullptr);
    TLayer* layer = nullptr;
    for (int32_t i = 0; i < situation->CountLayers() && layer == nullptr; ++i)
        if (situation->GetLayer(i)->GetOptions() != nullptr) layer = situation->GetLayer(i);
    ASSERT_NE(layer, nullptr);
    TOptions& options = *layer->GetOptions();
    const bool shown = options.IsEnabled();
    // A file with the layer switched the other way.
    options.SetEnabled(!shown);
    manager->CaptureFromSituation(*situation);
    const std::string path = DocPath("Look.txt");
    manager->WriteOptionsFile(Spec(path), 2);
    options.SetEnabled(shown);
    manager->CaptureFromSituation(*situation);

    EXPECT_EQ(Drop({path}), 0);
    EXPECT_EQ(layer->GetOptions()->IsEnabled(), !shown);
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(situation->FindLayer(layer->GetKindId())->GetOptions()->IsEnabled(), shown);
}

TEST_F(SkyDrop, ShiftKeepsTheFileFromOpeningAndOtherFilesAreRefused) {
    const std::string path = SaveDocumentAt("Dropped.cxf", 2451545.0);
    clock->SetJulianDay(2455000.0, false);
    doc->SetModified(false);
    gShiftHeld = true;
    Drop({path});
    EXPECT_NEAR(clock->GetJulianDay(), 2455000.0, 1e-6);
    gShiftHeld = false;
    const std::string picture = DocPath("Picture.jpg");
    std::ofstream(picture, std::ios::binary).write("\xFF\xD8\xFF", 3);
    EXPECT_EQ(Drop({picture}), kDropNotAccepted);
    EXPECT_TRUE(gSeams.alerts.empty());
}

}  // namespace
