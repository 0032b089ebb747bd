// Picture, icon and placeholder panes from a compiled layout: the resource file's picture
// drawn and its size taken, an image file found through
// the data-file finder or the fall back to the picture for good, the icon pane's grey, and
// placeholders adopting and giving back panes by alignment.
#include "support/win32/window_pixels.h"
#include "control_test_support.h"
#include "framework/panes/picture_panes.h"
#include "framework/views/place_holder.h"
#include "render/pictures/image_codecs.h"
#include "support/test_environment.h"
#include <fstream>
#include <windows.h>

namespace {

using pane_test::MakePaneRecord;

constexpr int16_t kPicturesLayout = 29972;
constexpr COLORREF kWhite = RGB(255, 255, 255);

std::string gImagePath;
int gSearches = 0;
int16_t FindImage(int16_t kind, const LString&, const LString& name, FSSpec& spec) {
    ++gSearches;
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), 4), "1030");
    if (gImagePath.empty()) return -43;
    return MakeFileSpecFromPath(gImagePath.c_str(), &spec) == noErr ? 0 : -43;
}

class PicturePanes : public control_test::ControlLayoutTest {
protected:
    PicturePanes() : ControlLayoutTest(kPicturesLayout) {}
    void SetUp() override {
        gImagePath.clear();
        gSearches = 0;
        LPicture::SetDataFileFinder(FindImage);
        ControlLayoutTest::SetUp();
        LPane::SetDefaultSuperView(host.get());
        Paint(kWhite);
    }
    void TearDown() override {
        LPicture::SetDataFileFinder(nullptr);
        ControlLayoutTest::TearDown();
    }
    void Paint(COLORREF colour) {
        caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, colour);
    }
    COLORREF Pixel(int x, int y) {
        return caelix_test::WindowPixel(host->Window(), x, y);
    }
    void Draw(LPane* pane) {
        host->RestorePortState();
        pane->DrawPane(nullptr, true, true);
    }
};

// The resource file's picture is stored as image bytes: its size comes from the decoded
// image, not from a record header it does not have.
TEST_F(PicturePanes, TheResourcePictureSizesTheImageAndIsDrawnIntoTheFrame) {
    auto* card = Find<LPicture>("card");
    ASSERT_NE(card, nullptr);
    SImagePoint size;
    card->CopyImageSize(size);
    EXPECT_EQ(size.h, 160);
    EXPECT_EQ(size.v, 120);
    Draw(card);
    // The test card's bars: yellow second, blue seventh of eight; a grey ramp at the bottom.
    EXPECT_EQ(Pixel(10 + 15, 10 + 10), RGB(255, 255, 0));
    EXPECT_EQ(Pixel(10 + 65, 10 + 10), RGB(0, 0, 255));
    // Halved, the ramp's first pixels average a few levels above black; its last are white.
    EXPECT_LT(GetRValue(Pixel(10 + 2, 10 + 55)), 16);
    EXPECT_GT(GetRValue(Pixel(10 + 78, 10 + 55)), 240);
    EXPECT_EQ(Pixel(91, 10), kWhite);
}

TEST_F(PicturePanes, AMissingImageFileTurnsThePaneToThePictureForGood) {
    auto* file = Find<LPicture>("file");
    ASSERT_NE(file, nullptr);
    Draw(file);
    EXPECT_EQ(gSearches, 1);
    EXPECT_EQ(file->GetUserValue(), LPicture::kFromToolboxPicture);
    EXPECT_EQ(Pixel(100 + 7, 10 + 5), RGB(255, 255, 0));   // the card, squeezed to 40 x 40
    Draw(file);
    EXPECT_EQ(gSearches, 1);
}

TEST_F(PicturePanes, AnImageFileFoundIsDrawn) {
    PictPixels image;
    image.width = image.height = 4;
    image.pixels.assign(16, 0x00208040);
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodeImageBytes(image, kImagePNG, 0, png));
    gImagePath = caelix_test::MakeScratchFolder("pictures") + "1030.png";
    std::ofstream(gImagePath, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    auto* file = Find<LPicture>("file");
    Draw(file);
    EXPECT_EQ(file->GetUserValue(), LPicture::kFromImageFile);
    EXPECT_EQ(Pixel(100 + 20, 10 + 20), RGB(0x20, 0x80, 0x40));
}

// The test program's own 8 x 8 bitmap (red and green quarters over blue and yellow) is
// copied unstretched and clipped to the frame: its top-left part, its bottom-left part with
// user value 2, and the whole of it in a larger frame whose rest stays as it was.
TEST_F(PicturePanes, TheProgramsBitmapIsClippedToTheFrameFromItsTopOrItsBottom) {
    for (LPicture* picture : {Find<LPicture>("btop"), Find<LPicture>("bbot"), Find<LPicture>("bbig")}) {
        ASSERT_NE(picture, nullptr);
        Draw(picture);
    }
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255), yellow = RGB(255, 255, 0);
    EXPECT_EQ(Pixel(250, 10), red);
    EXPECT_EQ(Pixel(253, 13), red);
    EXPECT_EQ(Pixel(254, 10), kWhite);   // the frame ends at 4 pixels
    EXPECT_EQ(Pixel(260, 10), blue);
    EXPECT_EQ(Pixel(263, 13), blue);
    const struct {
        int x, y;
        COLORREF colour;
    } big[] = {{270, 10, red}, {277, 10, green}, {270, 17, blue}, {277, 17, yellow}, {278, 10, kWhite}, {270, 18, kWhite},
               {281, 21, kWhite}};
    for (const auto& p : big) EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(PicturePanes, TheGreyIconPaneLeavesTheGreyAsDrawingColour) {
    auto* icon = Find<LIconPane>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetIconID(), 128);
    Draw(icon);
    TRGBColor colour;
    TTavrinGDI::Get().GetDrawColor(colour);
    EXPECT_EQ(colour.Red(), 0xCAA9);
    EXPECT_EQ(colour.Blue(), 0xCAA9);
}

TEST(OccupantPlacement, AlignmentCodes) {
    struct Case {
        int16_t alignment;
        int32_t h, v;
        int16_t width, height;
        bool resize;
    };
    const Case cases[] = {
        {0x05, 99, 75, 101, 50, false},  {0x00, 0, 0, 300, 200, true},   {0x08, 0, 0, 101, 200, true},
        {0x0F, 199, 150, 101, 50, false}, {0x0A, 0, 0, 101, 50, false},  {0x04 | 0x03, 99, 150, 101, 50, false},
    };
    for (const Case& c : cases) {
        const OccupantPlacement p = PlaceOccupant(c.alignment, 300, 200, 101, 50);
        EXPECT_EQ(p.h, c.h) << c.alignment;
        EXPECT_EQ(p.v, c.v) << c.alignment;
        EXPECT_EQ(p.width, c.width) << c.alignment;
        EXPECT_EQ(p.height, c.height) << c.alignment;
        EXPECT_EQ(p.resize, c.resize) << c.alignment;
    }
}

TEST_F(PicturePanes, APlaceholderAdoptsAndGivesBackItsOccupant) {
    auto* holder = Find<LPlaceHolder>("plac");
    ASSERT_NE(holder, nullptr);
    uint32_t across = 0, down = 0;
    holder->CountPrintPanels(across, down);
    EXPECT_EQ(across, 1u);
    EXPECT_EQ(down, 1u);
    EXPECT_EQ(holder->RemoveOccupant(), nullptr);

    ViewRecord image;
    image.imageWidth = 404;
    image.imageHeight = 50;
    image.scrollUnits[0] = image.scrollUnits[1] = 1;
    auto* guest = new LView(MakePaneRecord(0, 320, 5, 101, 50), image);
    LPane::SetDefaultSuperView(host.get());
    guest->CompleteCreation();
    QDRect before;
    guest->GetFrameRectInWindow(before);

    holder->InstallOccupant(guest);   // the layout's alignment: centred both ways
    EXPECT_EQ(guest->GetSuperView(), holder);
    QDRect placed;
    guest->GetFrameRectInWindow(placed);
    EXPECT_EQ(placed.left, 99);
    EXPECT_EQ(placed.top, 90 + 75);
    holder->CountPrintPanels(across, down);
    EXPECT_EQ(across, 4u);   // the guest's image is four frames wide

    holder->InstallOccupant(guest, 0);   // fill: stretched over the holder
    guest->GetFrameRectInWindow(placed);
    EXPECT_EQ(placed.right - placed.left, 300);
    EXPECT_EQ(placed.bottom - placed.top, 200);

    delete holder;   // gives the guest back first
    EXPECT_EQ(guest->GetSuperView(), host.get());
    QDRect after;
    guest->GetFrameRectInWindow(after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
}

}  // namespace
