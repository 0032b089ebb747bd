// The capture marquees and the movie in a real sky window: a picture marquee dragged over
// the view is captured at the next frame and saved through Export As Image's dialog at its
// snapped size; a movie of a rectangle records one frame per full frame and reads back with
// the AVI library; an empty movie leaves nothing, and an existing file of the chosen name
// stays until a movie replaces it.
#include "tests/scene/win32/scene_input_support.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vfw.h>

#include "framework/files/file_dialog.h"
#include "foundation/time/flowing_time.h"
#include "render/movie/compression.h"
#include "render/pictures/picture_utilities.h"
#include "scene/view/marquee_box.h"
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
    }
    void TearDown() override {
        if (scene != nullptr) scene->FinishMovieQuietly();
        SetFileChooser(nullptr);
        SetCompressorChooser(nullptr);
        CompressionSettingsStore() = mSavedSettings;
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
    if (image.width > 10) EXPECT_EQ(image.At(5, 5) & 0xFFFFFF, 0xFF0000u);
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

}  // namespace
