// Picture records: the written bytes, the round trip and the refusal of damaged records.
#include "toolbox/pict_record.h"
#include <gtest/gtest.h>

namespace {

PictPixels Sample(int32_t width, int32_t height) {
    PictPixels image;
    image.width = width;
    image.height = height;
    for (int32_t v = 0; v < height; ++v)
        for (int32_t h = 0; h < width; ++h) image.pixels.push_back(uint32_t(0x010203 * (h + 1) + 0x100000 * v));
    return image;
}

uint16_t BigEndian16(const std::vector<uint8_t>& b, size_t at) { return uint16_t((b[at] << 8) | b[at + 1]); }

TEST(PictRecordTest, HeaderFieldsAreBigEndian) {
    std::vector<uint8_t> record;
    ASSERT_EQ(EncodePictRecord(Sample(3, 2), record), 0);
    EXPECT_EQ(BigEndian16(record, 0), record.size());
    EXPECT_EQ(BigEndian16(record, 2), 0);   // frame top, left, bottom, right
    EXPECT_EQ(BigEndian16(record, 6), 2);
    EXPECT_EQ(BigEndian16(record, 8), 3);
    EXPECT_EQ(BigEndian16(record, 10), 0x0011);
    EXPECT_EQ(BigEndian16(record, 12), 0x02FF);
    EXPECT_EQ(BigEndian16(record, 14), 0x0C00);
    EXPECT_EQ(BigEndian16(record, record.size() - 2), 0x00FF);
    // The first pixel, big-endian x r g b, sits right before the last row and the end.
    const size_t firstPixel = record.size() - 2 - 2 * 3 * 4;
    EXPECT_EQ(record[firstPixel], 0);
    EXPECT_EQ(record[firstPixel + 1], 0x01);
    EXPECT_EQ(record[firstPixel + 3], 0x03);
    Handle picture = NewPictureHandle(record);
    int16_t frame[4];
    ASSERT_TRUE(GetPictureFrame(picture, frame));
    EXPECT_EQ(frame[2], 2);
    EXPECT_EQ(frame[3], 3);
    DisposePicture(picture);
    EXPECT_EQ(picture, nullptr);
}

TEST(PictRecordTest, RoundTripIsExact) {
    const PictPixels image = Sample(17, 5);
    std::vector<uint8_t> record;
    ASSERT_EQ(EncodePictRecord(image, record), 0);
    PictPixels back;
    ASSERT_EQ(DecodePictRecord(record, back), 0);
    EXPECT_EQ(back.width, 17);
    EXPECT_EQ(back.height, 5);
    EXPECT_EQ(back.pixels, image.pixels);
    std::vector<uint8_t> again;
    ASSERT_EQ(EncodePictRecord(back, again), 0);
    EXPECT_EQ(again, record);
    // A file is 512 zero bytes and the record.
    const std::vector<uint8_t> file = MakePictFileImage(record);
    EXPECT_EQ(file.size(), 512 + record.size());
    const auto inner = PictRecordOfFile(file);
    EXPECT_TRUE(std::equal(inner.begin(), inner.end(), record.begin(), record.end()));
}

TEST(PictRecordTest, CommentsAreSkipped) {
    std::vector<uint8_t> record;
    ASSERT_EQ(EncodePictRecord(Sample(2, 2), record), 0);
    // A short and a long comment (odd length, padded) before the end.
    const std::vector<uint8_t> comments = {0x00, 0xA0, 0x00, 0x64, 0x00, 0xA1, 0x00, 0x65, 0x00, 0x03, 'a', 'b', 'c', 0x00};
    record.insert(record.end() - 2, comments.begin(), comments.end());
    PictPixels back;
    EXPECT_EQ(DecodePictRecord(record, back), 0);
    EXPECT_EQ(back.pixels, Sample(2, 2).pixels);
}

TEST(PictRecordTest, DamagedRecordsAreRefused) {
    std::vector<uint8_t> record;
    ASSERT_EQ(EncodePictRecord(Sample(4, 3), record), 0);
    PictPixels back;
    // Every truncation fails cleanly (the sanitizers watch the reads).
    for (size_t length = 0; length < record.size(); ++length) {
        const std::vector<uint8_t> cut(record.begin(), record.begin() + std::ptrdiff_t(length));
        EXPECT_EQ(DecodePictRecord(cut, back), kPictBadFormat) << length;
    }
    // An opcode the reader cannot skip.
    std::vector<uint8_t> unknown = record;
    unknown.insert(unknown.end() - 2, {0x00, 0x98});
    EXPECT_EQ(DecodePictRecord(unknown, back), kPictBadFormat);
    // A version 1 picture.
    std::vector<uint8_t> version1 = record;
    version1[11] = 0x11;
    version1[12] = 0x01;
    EXPECT_EQ(DecodePictRecord(version1, back), kPictBadFormat);
    // A bitmap whose frame is larger than its data.
    std::vector<uint8_t> large = record;
    const size_t boundsBottom = 2 + 8 + 4 + 2 + 24 + 2 + 10 + 2 + 4 + 2 + 4;
    ASSERT_EQ(BigEndian16(large, boundsBottom), 3);
    large[boundsBottom] = 0x7F;
    EXPECT_EQ(DecodePictRecord(large, back), kPictBadFormat);
}

TEST(PictRecordTest, ImagesTooLargeForTheRecordAreRefused) {
    std::vector<uint8_t> record;
    EXPECT_EQ(EncodePictRecord(Sample(0, 3), record), kPictTooLarge);
    PictPixels wide;
    wide.width = 5000;
    wide.height = 1;
    wide.pixels.assign(5000, 0);
    EXPECT_EQ(EncodePictRecord(wide, record), kPictTooLarge);
}

}  // namespace
