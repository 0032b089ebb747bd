// A picture exported through the save dialog (a chooser in its place): the format follows
// the chosen name's ending, the picture is consumed whatever happens, a cancel writes
// nothing, no alert follows a confirmed choice, and the clipboard's picture takes the
// same way. With Ctrl held the picture goes as a JPEG carrying the trial text.
#include "foundation/time/timers.h"
#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "render/pictures/image_codecs.h"
#include "render/pictures/picture_export_dialog.h"
#include "render/pictures/picture_utilities.h"
#include "support/test_environment.h"
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Exports small pictures with the file chooser and the alert answerer both replaced, so no window
// waits for a person. A test puts a path in gChosen, runs the export and then reads the scratch
// folder, since the return value alone does not tell whether a file was written. A derived fixture
// also replaces the key state source, which turns the same export call into the JPEG route. The
// AddJpegComment tests need none of this and work on byte vectors.
std::string gChosen;   // empty: the dialog is cancelled
// Holds the last request only, so after a loop it describes the final pass. The texts behind its
// filter must not be read from here once the dialog is over.
FileDialogRequest gRequest;
std::vector<std::string> gFilter;   // the request's filter texts (they go with the dialog)
bool Choose(const FileDialogRequest& request, std::string& path) {
    gRequest = request;
    gFilter.clear();
    // The filter is a run of zero-terminated texts closed by an empty one, so "ab\0cd\0\0" gives
    // "ab" and "cd". The + 1 steps over each terminator; a null filter gives no texts.
    for (const char* text = request.filter; text != nullptr && *text != 0; text += std::strlen(text) + 1)
        gFilter.emplace_back(text);
    path = gChosen;
    return !gChosen.empty();
}

int gAlerts = 0;

FSSpec Spec(const std::string& path) {
    FSSpec spec{};
    MakeFileSpecFromPath(path.c_str(), &spec);
    return spec;
}

// A file that cannot be opened reads as empty, which is how the tests recognise that nothing was
// written. Binary mode matters on Windows, where text mode would alter line ends and stop at a
// 0x1A byte, which the PNG signature contains.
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
    // Clearing gChosen here makes the next test start as a cancel, because SetUp does not touch
    // it. Null takes both replacements out again.
    void TearDown() override {
        SetFileChooser(nullptr);
        SetAlertAnswerer(nullptr);
        gChosen.clear();
    }
    std::string folder;
};

// The ending is matched without regard to case, and an unknown or absent one falls back to PNG. In
// the last case the only dot belongs to the folder, so "h" has no ending and also gives PNG.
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
        // False although the file is written: the caller learns nothing from the result, so the
        // checks below go to the file. The handle is passed by reference and comes back null.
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
    // The given file is passed over when the dialog is asked for, and the result is false as in
    // the direct export. The clipboard keeps its picture, so the second save below can use it
    // again.
    EXPECT_FALSE(SaveClipboardPicture(Spec(folder + "ignored.pct"), true));
    EXPECT_FALSE(FileBytes(gChosen).empty());
    EXPECT_TRUE(FileBytes(folder + "ignored.pct").empty());
    EXPECT_TRUE(SaveClipboardPicture(Spec(folder + "direct.pct"), false));
    EXPECT_FALSE(FileBytes(folder + "direct.pct").empty());
}

// ---- the JPEG comment and the Ctrl-held export ----

constexpr std::string_view kTrialText =
    "hello there is this enough room for all of our data.  This is a test to see how much room we have in "
    "\t\t\t\t"
    "this exif file to do what we need to do.  It doesn't seem as if there is a limit on how much stuff we can "
    "put in here.";

// The texts of a JPEG's comment segments, walking its segments up to the scan.
std::vector<std::string> CommentsOf(const std::vector<uint8_t>& jpeg) {
    std::vector<std::string> comments;
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA) {
        // The length is big-endian and counts its own two bytes but not the marker: for 00 04 'h'
        // 'i' it is 4, the text runs from at + 4 to at + 6, and the next marker starts there.
        const size_t length = (size_t(jpeg[at + 2]) << 8) | jpeg[at + 3];
        if (jpeg[at + 1] == 0xFE && at + 2 + length <= jpeg.size())
            comments.emplace_back(jpeg.begin() + std::ptrdiff_t(at + 4), jpeg.begin() + std::ptrdiff_t(at + 2 + length));
        at += 2 + length;
    }
    return comments;
}

TEST(AddJpegComment, TheCommentFollowsTheApplicationSegments) {
    // SOI, APP0 (4 bytes of data), APP1 (2 bytes), DQT (1 byte), EOI
    const std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F', 0xFF, 0xE1, 0x00, 0x04,
                                    'E', 'x', 0xFF, 0xDB, 0x00, 0x03, 0x07, 0xFF, 0xD9};
    std::vector<uint8_t> bytes = jpeg;
    ASSERT_TRUE(AddJpegComment(bytes, "hi"));
    const std::vector<uint8_t> segment{0xFF, 0xFE, 0x00, 0x04, 'h', 'i'};
    ASSERT_EQ(bytes.size(), jpeg.size() + segment.size());
    // SOI takes 2 bytes, APP0 2 + 6 and APP1 2 + 4, so the comment goes in at 16, ahead of DQT. It
    // is 6 bytes long, which moves the rest to 22.
    EXPECT_TRUE(std::equal(jpeg.begin(), jpeg.begin() + 16, bytes.begin()));
    EXPECT_TRUE(std::equal(segment.begin(), segment.end(), bytes.begin() + 16));
    EXPECT_TRUE(std::equal(jpeg.begin() + 16, jpeg.end(), bytes.begin() + 22));
}

TEST(AddJpegComment, WhatIsNoJpegOrCannotHoldTheTextIsLeftAlone) {
    const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const std::vector<uint8_t> brokenApp{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x40, 'J', 'F'};   // runs past the end
    const std::vector<uint8_t> fine{0xFF, 0xD8, 0xFF, 0xD9};
    // The segment's length field has 16 bits and includes itself, so 0xFFFE characters would need
    // 0x10000 and are refused, while 0xFFFD gives 0xFFFF and just fits.
    const struct {
        const std::vector<uint8_t>* bytes;
        std::string text;
    } cases[] = {{&png, "x"}, {&brokenApp, "x"}, {&fine, std::string(0xFFFE, 'a')}};
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = *c.bytes;
        EXPECT_FALSE(AddJpegComment(bytes, c.text));
        EXPECT_EQ(bytes, *c.bytes);
    }
    std::vector<uint8_t> largest = fine;
    EXPECT_TRUE(AddJpegComment(largest, std::string(0xFFFD, 'a')));
}

// The high bit set means that the key is down, as with GetKeyState; other keys read as up.
int16_t CtrlHeld(int32_t key) { return key == 0x11 ? int16_t(0x8000) : 0; }

class CtrlHeldExportTest : public PictureExportDialogTest {
protected:
    void SetUp() override {
        PictureExportDialogTest::SetUp();
        SetKeyStateSource(CtrlHeld);
    }
    void TearDown() override {
        SetKeyStateSource(nullptr);
        PictureExportDialogTest::TearDown();
    }
};

TEST_F(CtrlHeldExportTest, TheChosenFileIsAJpegCarryingTheTrialText) {
    ASSERT_EQ(kTrialText.size(), 223u);
    for (const char* name : {"held.jpg", "held.png"}) {   // JPEG whatever the name says
        gChosen = folder + name;
        Handle picture = PictureFromPixels(SamplePixels());
        // True here, where the route without Ctrl returns false for a written file.
        EXPECT_TRUE(ExportPictureWithDialog(picture)) << name;
        EXPECT_EQ(picture, nullptr);
        const std::vector<uint8_t> bytes = FileBytes(gChosen);
        ASSERT_GE(bytes.size(), 2u) << name;
        EXPECT_EQ(bytes[0], 0xFF);
        EXPECT_EQ(bytes[1], 0xD8);
        // Comparing whole vectors also demands that there be exactly one comment segment.
        EXPECT_EQ(CommentsOf(bytes), std::vector<std::string>{std::string(kTrialText)}) << name;
        PictPixels back;
        ASSERT_TRUE(DecodeImageBytes(bytes, back)) << name;
        EXPECT_EQ(back.width, 6);
        EXPECT_EQ(back.height, 4);
    }
    EXPECT_TRUE(gRequest.save);
    EXPECT_EQ(gRequest.suggestedName, "GraphicsFile.jpg");
    EXPECT_NE(std::find(gFilter.begin(), gFilter.end(), "JPEG (*.jpg)"), gFilter.end());
    EXPECT_EQ(gAlerts, 0);
}

TEST_F(CtrlHeldExportTest, ACancelWritesNothing) {
    Handle picture = PictureFromPixels(SamplePixels());
    EXPECT_FALSE(ExportPictureWithDialog(picture));
    EXPECT_EQ(picture, nullptr);
    // The chooser records the request before it reports the cancel, so the suggested name can
    // still be checked.
    EXPECT_EQ(gRequest.suggestedName, "GraphicsFile.jpg");
    EXPECT_EQ(gAlerts, 0);
}

}  // namespace
