// A picture exported through the save dialog (a chooser in its place): the format follows
// the chosen name's ending, the picture is consumed whatever happens, a cancel writes
// nothing, no alert follows a confirmed choice, and the clipboard's picture takes the
// same way.
#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "render/pictures/image_codecs.h"
#include "render/pictures/picture_export_dialog.h"
#include "render/pictures/picture_utilities.h"
#include "support/test_environment.h"
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::string gChosen;   // empty: the dialog is cancelled
FileDialogRequest gRequest;
bool Choose(const FileDialogRequest& request, std::string& path) {
    gRequest = request;
    path = gChosen;
    return !gChosen.empty();
}

int gAlerts = 0;

FSSpec Spec(const std::string& path) {
    FSSpec spec{};
    MakeFileSpecFromPath(path.c_str(), &spec);
    return spec;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PictPixels SamplePixels() {
    PictPixels image;
    image.width = 6;
    image.height = 4;
    image.pixels.assign(24, 0x00336699);
    return image;
}

class PictureExportDialogTest : public testing::Test {
protected:
    void SetUp() override {
        folder = caelix_test::MakeScratchFolder("export-dialog");
        SetFileChooser(Choose);
        gAlerts = 0;
        SetAlertAnswerer([](const AlertRequest&) {
            ++gAlerts;
            return kAlertAnswerOK;
        });
    }
    void TearDown() override {
        SetFileChooser(nullptr);
        SetAlertAnswerer(nullptr);
        gChosen.clear();
    }
    std::string folder;
};

TEST(ImageFormatOfName, TheEndingChoosesTheFormat) {
    const struct {
        const char* name;
        OSType format;
    } cases[] = {{"a.jpg", kImageJPEG}, {"A.JPEG", kImageJPEG}, {"b.png", kImagePNG}, {"c.bmp", kImageBMP},
                 {"d.tiff", kImageTIFF}, {"e.gif", kImageGIF}, {"f.pct", kImagePICT}, {"g.txt", kImagePNG},
                 {"no ending", kImagePNG}, {"dir.jpg\\h", kImagePNG}};
    for (const auto& c : cases) EXPECT_EQ(ImageFormatOfName(c.name), c.format) << c.name;
}

TEST_F(PictureExportDialogTest, TheChosenFileIsWrittenInTheFormatOfItsEnding) {
    const struct {
        const char* name;
        std::vector<uint8_t> start;
    } cases[] = {{"sky.jpg", {0xFF, 0xD8}}, {"sky.png", {0x89, 'P', 'N', 'G'}}, {"sky.bmp", {'B', 'M'}},
                 {"sky.pct", {0, 0, 0, 0}}, {"sky.xyz", {0x89, 'P', 'N', 'G'}}};
    for (const auto& c : cases) {
        gChosen = folder + c.name;
        Handle picture = PictureFromPixels(SamplePixels());
        EXPECT_FALSE(ExportPictureWithDialog(picture)) << "the dialog reports its own outcome";
        EXPECT_EQ(picture, nullptr);
        const std::vector<uint8_t> bytes = FileBytes(gChosen);
        ASSERT_GE(bytes.size(), c.start.size()) << c.name;
        EXPECT_TRUE(std::equal(c.start.begin(), c.start.end(), bytes.begin())) << c.name;
        PictPixels back;
        Handle read = ReadPictureFromFile(Spec(gChosen));
        ASSERT_TRUE(PixelsOfPicture(read, back)) << c.name;
        DisposePicture(read);
        EXPECT_EQ(back.width, 6);
    }
    EXPECT_TRUE(gRequest.save);
    EXPECT_EQ(gRequest.suggestedName, "Picture.png");
    EXPECT_EQ(gAlerts, 0);
}

TEST_F(PictureExportDialogTest, ACancelWritesNothingAndAFailedWriteShowsNoAlert) {
    Handle picture = PictureFromPixels(SamplePixels());
    EXPECT_FALSE(ExportPictureWithDialog(picture));
    EXPECT_EQ(picture, nullptr);
    Handle none = nullptr;
    EXPECT_FALSE(ExportPictureWithDialog(none));
    // A folder that does not exist cannot take the file: no alert after the dialog.
    gChosen = folder + "missing\\sky.png";
    picture = PictureFromPixels(SamplePixels());
    EXPECT_FALSE(ExportPictureWithDialog(picture));
    EXPECT_EQ(picture, nullptr);
    EXPECT_TRUE(FileBytes(gChosen).empty());
    EXPECT_EQ(gAlerts, 0);
    EXPECT_FALSE(QuietPictureExports()) << "quiet only for the dialog's own export";
}

TEST_F(PictureExportDialogTest, TheClipboardsPictureGoesThroughTheDialog) {
    ASSERT_TRUE(PutDIBOnClipboard(PackedDIBOfPixels(SamplePixels())));
    gChosen = folder + "clip.png";
    EXPECT_FALSE(SaveClipboardPicture(Spec(folder + "ignored.pct"), true));
    EXPECT_FALSE(FileBytes(gChosen).empty());
    EXPECT_TRUE(FileBytes(folder + "ignored.pct").empty());
    EXPECT_TRUE(SaveClipboardPicture(Spec(folder + "direct.pct"), false));
    EXPECT_FALSE(FileBytes(folder + "direct.pct").empty());
}

}  // namespace
