// Pictures through files, bitmaps and the clipboard on the real system.
#include "framework/windows/alert.h"
#include "render/pictures/image_codecs.h"
#include "render/pictures/picture_utilities.h"
#include "render/pixels/pixel_formats.h"
#include "render/surface/screen_environment.h"
#include "support/test_environment.h"
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Sends synthetic pictures out to files, bitmaps and the clipboard and compares what comes back
// with the source pixels. Gradient gives colours that change along both axes, so a flipped or
// shifted image shows up in the comparison. Exporting a picture, wrapping it as a file image and
// turning it into a bitmap take the handle and null it, while PixelsOfPicture only reads, leaving
// the test to dispose of it. The clipboard test is one chain, in which later stages rely on what
// earlier ones left there.
PictPixels Gradient(int32_t width, int32_t height) {
    PictPixels image;
    image.width = width;
    image.height = height;
    // Rows go in top first. Red follows h, green follows v and blue stays 0x40; the division is
    // whole, so at width 100 column 99 has red 99 * 255 / 100 = 252.
    for (int32_t v = 0; v < height; ++v)
        for (int32_t h = 0; h < width; ++h)
            image.pixels.push_back((uint32_t(h * 255 / width) << 16) | (uint32_t(v * 255 / height) << 8) | 0x40);
    return image;
}

FSSpec Spec(const std::string& path) {
    FSSpec spec;
    MakeFileSpecFromPath(path.c_str(), &spec);
    return spec;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An existing file loses its old content first. The stream closes on return, which flushes it, so
// a read straight after finds the bytes in the file.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

int gAlerts = 0;

class PictureFilesTest : public testing::Test {
protected:
    void SetUp() override {
        folder = caelix_test::MakeScratchFolder("pictures");
        gAlerts = 0;
        SetAlertAnswerer([](const AlertRequest&) {
            ++gAlerts;
            return kAlertAnswerOK;
        });
    }
    void TearDown() override { SetAlertAnswerer(nullptr); }
    std::string folder;
};

TEST_F(PictureFilesTest, PictFilesAreWrittenAndReadBackExactly) {
    const PictPixels image = Gradient(23, 9);
    std::vector<uint8_t> record;
    // Encoded separately from the picture below, so the comparison with the file also demands that
    // encoding the same pixels twice gives the same bytes.
    ASSERT_EQ(EncodePictRecord(image, record), 0);
    Handle picture = PictureFromPixels(image);
    const std::string path = folder + "sky.pct";
    ASSERT_TRUE(ExportPicture(Spec(path), picture, 768, kImagePICT));
    EXPECT_EQ(picture, nullptr);
    const std::vector<uint8_t> file = FileBytes(path);
    ASSERT_EQ(file.size(), 512 + record.size());
    EXPECT_TRUE(std::all_of(file.begin(), file.begin() + 512, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(record.begin(), record.end(), file.begin() + 512));

    Handle back = ReadPictureFromFile(Spec(path));
    ASSERT_NE(back, nullptr);
    // Reading drops the 512 zero bytes that the file carries before the record; MakePictFileHandle
    // puts them back.
    ASSERT_EQ(size_t(GetMemoryHandleSize(back)), record.size());
    EXPECT_EQ(std::memcmp(*back, record.data(), record.size()), 0);
    Handle fileImage = MakePictFileHandle(back);
    EXPECT_EQ(back, nullptr);
    EXPECT_EQ(size_t(GetMemoryHandleSize(fileImage)), file.size());
    DisposeMemoryHandle(fileImage);
}

TEST_F(PictureFilesTest, PngIsExactAndJpegIsClose) {
    const PictPixels image = Gradient(40, 30);
    for (OSType format : {kImagePNG, kImageJPEG, kImageBMP}) {
        const std::string path = folder + (format == kImageJPEG ? "sky.jpg" : format == kImagePNG ? "sky.png" : "sky.bmp");
        Handle picture = PictureFromPixels(image);
        ASSERT_TRUE(ExportPicture(Spec(path), picture, 1000, format)) << path;
        Handle back = ReadPictureFromFile(Spec(path));
        PictPixels read;
        ASSERT_TRUE(PixelsOfPicture(back, read)) << path;
        DisposePicture(back);
        // These two stop the test on a wrong size, which keeps the loop's index within the 1200
        // source pixels.
        ASSERT_EQ(read.width, 40);
        ASSERT_EQ(read.height, 30);
        int worst = 0;
        for (size_t i = 0; i < read.pixels.size(); ++i)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((read.pixels[i] >> shift) & 0xFF) - int((image.pixels[i] >> shift) & 0xFF)));
        // JPEG loses detail, so a channel may be off by up to 24; the other two formats must match
        // exactly. Only the three colour bytes are compared, not the top one.
        EXPECT_LE(worst, format == kImageJPEG ? 24 : 0) << path;
    }
    EXPECT_EQ(gAlerts, 0);
}

TEST_F(PictureFilesTest, DamagedFilesAreRefused) {
    std::vector<uint8_t> record;
    ASSERT_EQ(EncodePictRecord(Gradient(8, 8), record), 0);
    std::vector<uint8_t> pict = MakePictFileImage(record);
    // The zero header survives and the record loses its last 40 bytes, so the refusal has to come
    // from the record itself.
    pict.resize(pict.size() - 40);
    WriteBytes(folder + "cut.pct", pict);
    EXPECT_EQ(ReadPictureFromFile(Spec(folder + "cut.pct")), nullptr);

    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodeImageBytes(Gradient(30, 30), kImagePNG, 0, png));
    png.resize(png.size() / 2);
    WriteBytes(folder + "cut.png", png);
    EXPECT_EQ(ReadPictureFromFile(Spec(folder + "cut.png")), nullptr);
    EXPECT_EQ(ReadPictureFromFile(Spec(folder + "missing.png")), nullptr);
}

TEST_F(PictureFilesTest, AFailedExportKeepsTheOldFileAndConsumesThePicture) {
    const std::string path = folder + "keep.jpg";
    WriteBytes(path, {1, 2, 3, 4});
    Handle picture = PictureFromPixels(Gradient(4, 4));
    EXPECT_FALSE(ExportPicture(Spec(path), picture, 768, FourCC("XXXX")));   // no such exporter
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(gAlerts, 1);
    EXPECT_EQ(FileBytes(path), (std::vector<uint8_t>{1, 2, 3, 4}));
    // A null picture fails without an alert: the count is still 1 when it is checked below.
    Handle none = nullptr;
    EXPECT_FALSE(ExportPicture(Spec(path), none, 768, kImageJPEG));
    // A file in a folder that does not exist: nothing written anywhere.
    Handle another = PictureFromPixels(Gradient(4, 4));
    SetQuietPictureExports(true);
    EXPECT_FALSE(ExportPicture(Spec(folder + "no/such/folder.pct"), another, 768, kImagePICT));
    // The switch is global, so leaving it on would silence the alerts that other exports are
    // expected to raise.
    SetQuietPictureExports(false);
    EXPECT_EQ(another, nullptr);
    EXPECT_EQ(gAlerts, 1);
    // Replacing an existing file works.
    Handle good = PictureFromPixels(Gradient(4, 4));
    EXPECT_TRUE(ExportPicture(Spec(path), good, 768, kImageJPEG));
    EXPECT_GT(FileBytes(path).size(), 100u);
}

TEST_F(PictureFilesTest, BitmapsFromDIBsOfEachLayout) {
    // A 3 x 2 24-bit bottom-up bitmap without a colour table.
    std::vector<uint8_t> dib(sizeof(BITMAPINFOHEADER) + 2 * 12, 0);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 3;
    header.biHeight = 2;
    header.biPlanes = 1;
    header.biBitCount = 24;
    std::memcpy(dib.data(), &header, sizeof header);
    // Bottom-up, so the first row in memory is the bottom one, and each pixel is stored blue,
    // green, red. At takes the column first: At(0, 1) is the left pixel of the second row.
    uint8_t* bottomRow = dib.data() + sizeof header;
    bottomRow[0] = 0xFF;           // bottom-left blue
    bottomRow[12 + 2] = 0xFF;      // top-left red
    Handle picture = DIBToPicture(dib);
    PictPixels image;
    ASSERT_TRUE(PixelsOfPicture(picture, image));
    EXPECT_EQ(image.At(0, 0), 0x00FF0000u);
    EXPECT_EQ(image.At(0, 1), 0x000000FFu);
    // The same cut short is refused.
    dib.pop_back();
    EXPECT_EQ(DIBToPicture(dib), nullptr);

    // An 8-bit bitmap with biClrUsed 0 carries 256 colours.
    std::vector<uint8_t> indexed(sizeof(BITMAPINFOHEADER) + 256 * 4 + 4, 0);
    // biClrUsed is still 0 in the reused header, which at 8 bits means a full table. Hence 256
    // entries of 4 bytes and then one row, its single pixel padded to 4.
    header.biBitCount = 8;
    header.biWidth = 1;
    header.biHeight = 1;
    std::memcpy(indexed.data(), &header, sizeof header);
    RGBQUAD green{0, 0xFF, 0, 0};
    std::memcpy(indexed.data() + sizeof header + 200 * 4, &green, 4);
    indexed[sizeof header + 256 * 4] = 200;
    Handle one = DIBToPicture(indexed);
    ASSERT_TRUE(PixelsOfPicture(one, image));
    EXPECT_EQ(image.At(0, 0), 0x0000FF00u);
    DisposePicture(one);

    // A picture becomes a bitmap of its size, top row first, and is consumed.
    Handle wide = PictureFromPixels(Gradient(100, 50));
    // Still the 3 x 2 picture from the first part of the test, used up here.
    HBITMAP bitmap = PictureToBitmap(picture);
    EXPECT_EQ(picture, nullptr);
    DeleteObject(bitmap);
    bitmap = PictureToBitmap(wide);
    ASSERT_NE(bitmap, nullptr);
    BITMAP shape{};
    GetObjectA(bitmap, sizeof shape, &shape);
    EXPECT_EQ(shape.bmWidth, 100);
    EXPECT_EQ(shape.bmHeight, 50);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    // The top row has no green; with the rows upside down this pixel would show 49 * 255 / 50 =
    // 249.
    EXPECT_EQ(GetPixel(dc, 99, 0), RGB(99 * 255 / 100, 0, 0x40));
    // A bitmap cannot be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST_F(PictureFilesTest, ClipboardPicturesInAndOut) {
    // In: a bitmap on the clipboard comes back as a picture.
    const PictPixels image = Gradient(16, 8);
    ASSERT_TRUE(PutDIBOnClipboard(PackedDIBOfPixels(image)));
    Handle picture = GetClipboardPicture();
    PictPixels back;
    ASSERT_TRUE(PixelsOfPicture(picture, back));
    DisposePicture(picture);
    EXPECT_EQ(back.pixels, image.pixels);

    // Out: a surface's pixels.
    TScreenEnvironment surface;
    // QDRect runs top, left, bottom, right: 4 rows of 6 columns, so (5, 3) is the last pixel.
    ASSERT_TRUE(surface.Allocate(2, QDRect{0, 0, 4, 6}, QDPoint{}, kPixelFormatBGRA));
    surface.BeginDrawing();
    surface.SetPixelAt(5, 3, 0x00ABCDEF);
    surface.FinishDrawing();
    ASSERT_TRUE(surface.CopyToClipboard());
    picture = GetClipboardPicture();
    ASSERT_TRUE(PixelsOfPicture(picture, back));
    DisposePicture(picture);
    EXPECT_EQ(back.width, 6);
    EXPECT_EQ(back.At(5, 3), 0x00ABCDEFu);
    EXPECT_EQ(back.At(0, 0), 0u);

    // The same pixels as a picture, the surface left as it was.
    EXPECT_FALSE(surface.IsDrawing());
    picture = surface.MakePicture();
    ASSERT_TRUE(PixelsOfPicture(picture, back));
    DisposePicture(picture);
    EXPECT_EQ(back.At(5, 3), 0x00ABCDEFu);
    EXPECT_FALSE(surface.IsDrawing());

    // A file that cannot be read leaves the clipboard as it was.
    EXPECT_FALSE(CopyImageFileToClipboard(Spec(folder + "missing.png")));
    picture = GetClipboardPicture();
    ASSERT_TRUE(PixelsOfPicture(picture, back));
    DisposePicture(picture);
    EXPECT_EQ(back.At(5, 3), 0x00ABCDEFu);

    // And a file that can be read replaces it; the clipboard saves to a picture file.
    const std::string png = folder + "card.png";
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeImageBytes(image, kImagePNG, 0, bytes));
    WriteBytes(png, bytes);
    ASSERT_TRUE(CopyImageFileToClipboard(Spec(png)));
    ASSERT_TRUE(SaveClipboardPicture(Spec(folder + "clip.pct")));
    Handle saved = ReadPictureFromFile(Spec(folder + "clip.pct"));
    ASSERT_TRUE(PixelsOfPicture(saved, back));
    DisposePicture(saved);
    // The way through PNG, clipboard and PICT loses nothing, so the pixels must come back
    // unchanged at the end of the chain.
    EXPECT_EQ(back.pixels, image.pixels);
}

}  // namespace
