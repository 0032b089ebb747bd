// The capture marquees and the movie in a real sky window: a picture marquee dragged over
// the view is captured at the next frame and saved through Export As Image's dialog at its
// snapped size; a movie of a rectangle records one frame per full frame and reads back with
// the AVI library; an empty movie leaves nothing, and an existing file of the chosen name
// stays until a movie replaces it. The recorder's buttons under the rectangle pause, resume
// and stop it.
#include "tests/scene/win32/scene_input_support.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <vfw.h>

#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "foundation/time/flowing_time.h"
#include "render/movie/compression.h"
#include "render/pictures/picture_utilities.h"
#include "scene/pane/movie_recorder.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/scene_string_lists.h"
#include "scene/view/marquee_box.h"
#include "tests/support/scene_fields.h"
#include "tests/support/test_environment.h"

namespace {

using namespace scene_input;

std::string gChosenPath;
int gDialogs = 0;

bool ChooseFile(const FileDialogRequest&, std::string& path) {
    ++gDialogs;
    path = gChosenPath;
    return !path.empty();
}

// The settings dialog is cancelled: the default compressor records.
bool KeepDefaultCompressor(const BITMAPINFO*, COMPVARS&) { return false; }

class SceneMarquee : public SceneInputTest {
protected:
    void SetUp() override {
        SceneInputTest::SetUp();
        if (HasFatalFailure()) return;
        folder = caelix_test::MakeScratchFolder("marquee");
        gDialogs = 0;
        SetFileChooser(&ChooseFile);
        SetCompressorChooser(&KeepDefaultCompressor);
        mSavedSettings = CompressionSettingsStore();
        CompressionSettingsStore().clear();
        // A movie opened when made (as a program run before may have left the preference)
        // holds its file: the tests that do not ask for it record without it.
        mSavedFrame = GetSceneFramePreferences();
        GetSceneFramePreferences().openMovieWhenDone = false;
    }
    void TearDown() override {
        if (scene != nullptr) scene->FinishMovieQuietly();
        SetFileChooser(nullptr);
        SetCompressorChooser(nullptr);
        CompressionSettingsStore() = mSavedSettings;
        GetSceneFramePreferences() = mSavedFrame;
        SceneInputTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    PictPixels ReadImage(const std::string& path) {
        PictPixels image;
        FSSpec spec{};
        EXPECT_EQ(MakeFileSpecFromPath(path.c_str(), &spec), 0);
        EXPECT_EQ(ReadImageFilePixels(spec, image), 0) << path;
        return image;
    }
    // The number of frames of the movie file, or -1 when it cannot be opened.
    static long MovieFrames(const std::string& path) {
        AVIFileInit();
        PAVISTREAM stream = nullptr;
        long frames = -1;
        if (AVIStreamOpenFromFileA(&stream, path.c_str(), streamtypeVIDEO, 0, OF_READ, nullptr) == AVIERR_OK) {
            frames = AVIStreamLength(stream);
            AVIStreamRelease(stream);
        }
        AVIFileExit();
        return frames;
    }

    std::string folder;
    std::vector<uint8_t> mSavedSettings;
    TSceneFramePreferences mSavedFrame;
};

TEST_F(SceneMarquee, APictureMarqueeIsSavedAtItsSnappedSize) {
    gChosenPath = folder + "part.png";
    SetCurrentSceneTool(kToolCapturePicture);
    Drag(POINT{100, 80}, POINT{153, 110}, 6);
    EXPECT_TRUE(scene->IsCapturePending());
    EXPECT_EQ(gDialogs, 0) << "the dialog waits for the frame";
    scene->DrawNow();
    EXPECT_FALSE(scene->IsCapturePending());
    EXPECT_EQ(gDialogs, 1);
    const PictPixels image = ReadImage(gChosenPath);
    EXPECT_EQ(image.width, 52);    // 53 snapped to a multiple of 4
    EXPECT_EQ(image.height, 28);   // 30 likewise
    // The test layer fills the view with red.
    if (image.width > 10) {
        EXPECT_EQ(image.At(5, 5) & 0xFFFFFF, 0xFF0000u);
    }
}

TEST_F(SceneMarquee, ASmallPictureMarqueeCapturesNothing) {
    gChosenPath = folder + "none.png";
    SetCurrentSceneTool(kToolCapturePicture);
    Drag(POINT{100, 80}, POINT{104, 140}, 4);
    EXPECT_FALSE(scene->IsCapturePending());
    scene->DrawNow();
    EXPECT_EQ(gDialogs, 0);
    EXPECT_FALSE(std::filesystem::exists(gChosenPath));
}

TEST_F(SceneMarquee, AMovieRecordsOneFramePerFullFrame) {
    gChosenPath = folder + "sky.avi";
    situation->GetTime()->SetRunning(kStopped);   // a still sky: a frame that changes nothing adds none
    ASSERT_TRUE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
    EXPECT_TRUE(scene->IsRecordingMovie());
    EXPECT_FALSE(scene->StartMovieRecording(QDRect{0, 0, 100, 100})) << "a second start while recording";
    EXPECT_EQ(gDialogs, 1);
    QDRect strip;
    scene->GetMovieControllerRect(strip);
    EXPECT_EQ(strip.top, 140);
    EXPECT_EQ(strip.bottom, 159);
    EXPECT_EQ(strip.left, 39);
    EXPECT_EQ(strip.right, 201);
    for (int i = 0; i < 3; ++i) {
        scene->ForceFullRedraw();
        scene->DrawNow();
    }
    scene->DrawNow();   // changed nothing: no frame
    scene->SetMoviePaused(true);
    scene->ForceFullRedraw();
    scene->DrawNow();   // paused: no frame
    scene->SetMoviePaused(false);
    EXPECT_EQ(scene->GetMovieFrameCount(), 3);
    EXPECT_FALSE(std::filesystem::exists(gChosenPath)) << "the movie takes its name when it is finished";
    EXPECT_TRUE(scene->FinishPendingMovieFile());
    EXPECT_FALSE(scene->IsRecordingMovie());
    EXPECT_EQ(MovieFrames(gChosenPath), 3);
    EXPECT_FALSE(std::filesystem::exists(gChosenPath + ".part"));
}

TEST_F(SceneMarquee, AnEmptyMovieLeavesAnExistingFileAlone) {
    gChosenPath = folder + "kept.avi";
    std::ofstream(gChosenPath) << "kept";
    ASSERT_TRUE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
    EXPECT_TRUE(std::filesystem::exists(gChosenPath));
    EXPECT_TRUE(scene->FinishPendingMovieFile());
    std::ifstream in(gChosenPath);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(std::filesystem::exists(gChosenPath + ".part"));
}

std::vector<AlertRequest> gAlerts;
uint32_t RecordAlert(const AlertRequest& request) {
    gAlerts.push_back(request);
    return kAlertAnswerOK;
}
std::string Text(const LString& s) { return std::string(reinterpret_cast<const char*>(s.TextPtr()), s.Length()); }

// A file opened elsewhere without leave to replace it (as the media window holds the movie
// it plays), for as long as the object lives.
struct HeldFile {
    HANDLE handle;
    explicit HeldFile(const std::string& path)
        : handle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                             nullptr)) {}
    ~HeldFile() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

struct AlertsRecorded {
    AlertsRecorded() {
        gAlerts.clear();
        SetAlertAnswerer(RecordAlert);
    }
    ~AlertsRecorded() { SetAlertAnswerer(nullptr); }
};

// A movie named after a file in use would be lost when it ends: it is told at once, naming
// the file, and nothing records.
TEST_F(SceneMarquee, AMovieNamedAfterAFileInUseIsToldAndNotRecorded) {
    const AlertsRecorded alerts;
    gChosenPath = folder + "held.avi";
    std::ofstream(gChosenPath) << "held";
    const HeldFile held(gChosenPath);
    ASSERT_NE(held.handle, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
    EXPECT_FALSE(scene->IsRecordingMovie());
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_NE(Text(gAlerts[0].message).find("\"held.avi\""), std::string::npos) << Text(gAlerts[0].message);
    EXPECT_EQ(Text(gAlerts[0].explanation), Text(LStr255(kDocumentQuestionsListID, 26)));
    EXPECT_FALSE(std::filesystem::exists(gChosenPath + ".part"));
}

// A file of the movie's name taken while it records: the stop says the movie could not be
// saved under that name, and the file stays as it was.
TEST_F(SceneMarquee, AMovieWhoseNameWasTakenMeanwhileIsToldWhenItStops) {
    const AlertsRecorded alerts;
    gChosenPath = folder + "taken.avi";
    ASSERT_TRUE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
    scene->ForceFullRedraw();
    scene->DrawNow();
    {
        std::ofstream(gChosenPath) << "taken";
        const HeldFile held(gChosenPath);
        ASSERT_NE(held.handle, INVALID_HANDLE_VALUE);
        TMessage stop(int32_t(kRecorderStopID), 1, 0);
        scene->ReceiveMessage(&stop);
    }
    EXPECT_FALSE(scene->IsRecordingMovie());
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_NE(Text(gAlerts[0].message).find("\"taken.avi\""), std::string::npos) << Text(gAlerts[0].message);
    std::ifstream in(gChosenPath);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "taken");
    EXPECT_FALSE(std::filesystem::exists(gChosenPath + ".part"));
    scene->ForceFullRedraw();
    scene->DrawNow();
    EXPECT_EQ(gAlerts.size(), 1u) << "told once";
}

TEST_F(SceneMarquee, ACancelledDialogStartsNothing) {
    gChosenPath.clear();
    EXPECT_FALSE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
    EXPECT_FALSE(scene->IsRecordingMovie());
}

TEST_F(SceneMarquee, ASceneDestroyedWhileRecordingFinishesItsMovie) {
    gChosenPath = folder + "closed.avi";
    ASSERT_TRUE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
    scene->ForceFullRedraw();
    scene->DrawNow();
    delete scene;
    scene = nullptr;
    EXPECT_EQ(MovieFrames(gChosenPath), 1);
}

std::array<int, 4> Sides(const QDRect& r) { return {r.top, r.left, r.bottom, r.right}; }

// The value a recorder button shows, -1 when it is not there.
int32_t ButtonValue(TScene& scene, PaneIDT id) {
    LPane* pane = scene.FindPaneWithId(id);
    return pane != nullptr ? pane->GetNumericValue() : -1;
}

TEST_F(SceneMarquee, TheRecorderButtonsStandInTheStripWhileAMovieRecords) {
    gChosenPath = folder + "strip.avi";
    situation->GetTime()->SetRunning(kRunForward);
    ASSERT_TRUE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
    EXPECT_EQ(situation->GetTime()->GetRunningMode(), kStopped) << "recording stops the clock";
    struct Expected {
        PaneIDT id;
        QDRect frame;
        int32_t value;
    };
    // The strip runs from 39 to 201 below the rectangle's bottom at 140.
    const Expected expected[] = {{kRecorderPauseID, QDRect{142, 42, 157, 57}, 0},
                                 {kRecorderStopID, QDRect{142, 58, 157, 73}, 0},
                                 {kRecorderRecordID, QDRect{142, 77, 157, 103}, 1}};
    for (const Expected& e : expected) {
        LPane* button = scene->FindPaneWithId(e.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetSuperView(), scene);
        QDRect frame;
        button->GetFrameRectLocal(frame);
        EXPECT_EQ(Sides(frame), Sides(e.frame));
        EXPECT_EQ(button->GetNumericValue(), e.value);
    }
    EXPECT_TRUE(scene->FinishPendingMovieFile());
    for (const Expected& e : expected) EXPECT_EQ(scene->FindPaneWithId(e.id), nullptr);
}

// The clock stands still while a movie records and runs again as before when it ends; one the
// user set going meanwhile keeps going as set.
TEST_F(SceneMarquee, TheClockRunsAgainAsBeforeWhenTheMovieEnds) {
    const struct {
        uint8_t before, during, after;
    } cases[] = {{kRunForward, kStopped, kRunForward},
                 {kRunBackward, kStopped, kRunBackward},
                 {kStopped, kStopped, kStopped},
                 {kStopped, kRunForward, kRunForward},
                 {kRunForward, kRunBackward, kRunBackward}};
    TFlowingTime* time = situation->GetTime();
    for (const auto& c : cases) {
        gChosenPath = folder + "clock.avi";
        time->SetRunning(c.before);
        ASSERT_TRUE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
        EXPECT_EQ(time->GetRunningMode(), kStopped) << int(c.before);
        scene->ForceFullRedraw();
        scene->DrawNow();
        time->SetRunning(c.during);
        EXPECT_TRUE(scene->FinishPendingMovieFile());
        EXPECT_EQ(time->GetRunningMode(), c.after) << int(c.before) << " " << int(c.during);
    }
}

TEST_F(SceneMarquee, TheRecorderButtonsPauseResumeAndStopTheMovie) {
    gChosenPath = folder + "buttons.avi";
    ASSERT_TRUE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
    scene->ForceFullRedraw();
    scene->DrawNow();
    Click(49, 149);   // pause
    EXPECT_TRUE(scene->IsMoviePaused());
    EXPECT_EQ(ButtonValue(*scene, kRecorderPauseID), 1);
    EXPECT_EQ(ButtonValue(*scene, kRecorderRecordID), 0);
    scene->ForceFullRedraw();
    scene->DrawNow();
    EXPECT_EQ(scene->GetMovieFrameCount(), 1) << "no frame while paused";
    Click(49, 149);   // pause again: nothing changes
    EXPECT_TRUE(scene->IsMoviePaused());
    Click(90, 149);   // record
    EXPECT_FALSE(scene->IsMoviePaused());
    EXPECT_EQ(ButtonValue(*scene, kRecorderPauseID), 0);
    EXPECT_EQ(ButtonValue(*scene, kRecorderRecordID), 1);
    scene->ForceFullRedraw();
    scene->DrawNow();
    EXPECT_EQ(scene->GetMovieFrameCount(), 2);
    Click(65, 149);   // stop
    EXPECT_FALSE(scene->IsRecordingMovie());
    EXPECT_EQ(scene->FindPaneWithId(kRecorderStopID), nullptr);
    EXPECT_EQ(MovieFrames(gChosenPath), 2);
    Click(65, 149);   // where the stop button was: the sky's own click
    EXPECT_FALSE(scene->IsRecordingMovie());
}

// Only a button that turns on acts: the one turned off says so with 0.
TEST_F(SceneMarquee, ARecorderMessageOfAButtonTurningOffChangesNothing) {
    gChosenPath = folder + "off.avi";
    ASSERT_TRUE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
    for (PaneIDT id : {kRecorderPauseID, kRecorderStopID}) {
        TMessage off(int32_t(id), 0, 0);
        scene->ReceiveMessage(&off);
    }
    EXPECT_TRUE(scene->IsRecordingMovie());
    EXPECT_FALSE(scene->IsMoviePaused());
    TMessage pause(int32_t(kRecorderPauseID), 1, 0);
    scene->ReceiveMessage(&pause);
    EXPECT_TRUE(scene->IsMoviePaused());
    TMessage stop(int32_t(kRecorderStopID), 1, 0);
    scene->ReceiveMessage(&stop);
    EXPECT_FALSE(scene->IsRecordingMovie());
}

std::vector<std::string> gOpened;
TScene* gOpenedFrom = nullptr;
void NoteOpened(TScene& scene, const std::string& path) {
    gOpenedFrom = &scene;
    gOpened.push_back(path);
}

// A movie with frames opens in the player once it is finished, when the preferences ask for
// it; an empty one, and any with the switch off, do not.
TEST_F(SceneMarquee, AFinishedMovieOpensWhenThePreferencesAskForIt) {
    struct Restore {
        TSceneFramePreferences saved = GetSceneFramePreferences();
        ~Restore() { GetSceneFramePreferences() = saved; }
    } restore;
    const TSceneField opener(&TSceneServices::finishedMovieOpener, &NoteOpened);
    gOpened.clear();
    auto record = [&](const char* name, bool openWhenDone, int frames) {
        GetSceneFramePreferences().openMovieWhenDone = openWhenDone;
        gChosenPath = folder + name;
        ASSERT_TRUE(scene->StartMovieRecording(QDRect{20, 40, 140, 200}));
        for (int i = 0; i < frames; ++i) {
            scene->ForceFullRedraw();
            scene->DrawNow();
        }
        EXPECT_TRUE(scene->FinishPendingMovieFile());
    };
    record("opened.avi", true, 2);
    record("empty.avi", true, 0);
    record("kept.avi", false, 2);
    ASSERT_EQ(gOpened.size(), 1u);
    EXPECT_TRUE(std::filesystem::equivalent(gOpened[0], folder + "opened.avi")) << gOpened[0];
    EXPECT_EQ(gOpenedFrom, scene);   // the scene whose media window may show it
}

}  // namespace
