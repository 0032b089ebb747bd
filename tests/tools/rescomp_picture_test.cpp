// Pictures and tables of the compiled resource file, and PNGs the compiler writes,
// checked by a reader written here on its own (bitwise CRC, stored-block inflate).
#include "toolbox/resource_files.h"
#include "tools/rescomp/compiler.h"
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

// Reads four bytes, high byte first: 00 00 00 0D gives 13. Nothing checks the range here, so each
// caller must know that at + 3 lies inside b. The casts come before the shifts because a byte of
// 0x80 or more shifted by 24 would not fit a signed int.
uint32_t Big32(std::span<const uint8_t> b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// The low bit leaves first, as in PNG's CRC-32. 0u - (crc & 1) is all ones when that bit is set
// and zero otherwise, so the polynomial is mixed in without a branch.
uint32_t BitwiseCrc32(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Filled by DecodePng, which appends to raw, so every picture needs a fresh Png.
struct Png {
    uint32_t width = 0, height = 0;
    uint8_t depth = 0, colour = 0;
    std::vector<uint8_t> raw;   // filter byte + row, for every row
};

// Inflates a zlib stream made only of stored blocks and checks its Adler-32.
testing::AssertionResult InflateStored(std::span<const uint8_t> z, std::vector<uint8_t>& raw) {
    // Two header bytes and four of Adler-32 are the least a stream can have. The low nibble 8
    // means deflate, and the first two bytes, read as one number, must divide by 31: 78 01 is
    // 30721, or 31 * 991.
    if (z.size() < 6 || (z[0] & 0x0F) != 8 || ((z[0] << 8) | z[1]) % 31 != 0)
        return testing::AssertionFailure() << "bad zlib header";
    size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > z.size()) return testing::AssertionFailure() << "block header cut";
        last = z[at] & 1;
        // Bit 0 marks the last block and the bits above it hold the block type. Stored is type 0,
        // and the padding must be zero too, so just the bytes 0 and 1 pass.
        if ((z[at] >> 1) != 0) return testing::AssertionFailure() << "not a stored block";
        size_t len = z[at + 1] | (z[at + 2] << 8), nlen = z[at + 3] | (z[at + 4] << 8);
        // NLEN is the complement of LEN in 16 bits: a length of 5 comes with 0xFFFA.
        if ((len ^ 0xFFFF) != nlen) return testing::AssertionFailure() << "LEN/NLEN mismatch";
        at += 5;
        if (at + len > z.size()) return testing::AssertionFailure() << "block data cut";
        raw.insert(raw.end(), z.begin() + std::ptrdiff_t(at), z.begin() + std::ptrdiff_t(at + len));
        at += len;
    }
    // The sum runs over the whole of raw, not over what this call added, so raw must be empty on
    // entry. With no data it stays at a = 1, b = 0.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // The checksum must end the stream exactly. The size is compared first, which keeps Big32 from
    // reading past the end.
    if (at + 4 != z.size() || Big32(z, at) != ((b << 16) | a)) return testing::AssertionFailure() << "bad Adler-32";
    return testing::AssertionSuccess();
}

// Walks the chunks, checks each CRC, joins the IDAT data and inflates it into png.raw. Depth and
// colour are only stored: the row arithmetic takes three bytes a pixel, and a caller who cares
// compares the two fields itself.
testing::AssertionResult DecodePng(std::span<const uint8_t> bytes, Png& png) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin()))
        return testing::AssertionFailure() << "no PNG signature";
    std::vector<std::string> order;
    std::vector<uint8_t> idat;
    for (size_t at = 8; at < bytes.size();) {
        // A chunk has twelve bytes besides its data: length, type and CRC, four each.
        if (at + 12 > bytes.size()) return testing::AssertionFailure() << "chunk header cut";
        uint32_t length = Big32(bytes, at);
        // Widened to 64 bits so that a huge length cannot wrap round and pass. The subspan and CRC
        // reads below rely on this check.
        if (at + 12 + uint64_t(length) > bytes.size()) return testing::AssertionFailure() << "chunk cut";
        std::string type(bytes.begin() + std::ptrdiff_t(at + 4), bytes.begin() + std::ptrdiff_t(at + 8));
        auto data = bytes.subspan(at + 8, length);
        // The CRC covers the type and the data but not the length field, hence the start at at + 4
        // and the length + 4 bytes.
        if (BitwiseCrc32(bytes.subspan(at + 4, length + 4)) != Big32(bytes, at + 8 + length))
            return testing::AssertionFailure() << "bad CRC in " << type;
        if (type == "IHDR") {
            if (length != 13) return testing::AssertionFailure() << "IHDR of " << length;
            png.width = Big32(data, 0);
            png.height = Big32(data, 4);
            png.depth = data[8];
            png.colour = data[9];
        }
        // One zlib stream may be split over several IDAT chunks, so they are joined before
        // anything is inflated.
        if (type == "IDAT") idat.insert(idat.end(), data.begin(), data.end());
        order.push_back(type);
        at += 12 + length;
    }
    // This does not look for IDAT by name. A file without one leaves idat empty, and InflateStored
    // then refuses it for its header.
    if (order.size() < 3 || order.front() != "IHDR" || order.back() != "IEND")
        return testing::AssertionFailure() << "chunks out of order";
    if (auto inflated = InflateStored(idat, png.raw); !inflated) return inflated;
    // Each row is a filter byte and three bytes a pixel: 160 pixels make 481 bytes, and 120 such
    // rows 57720.
    const size_t row = 1 + size_t(png.width) * 3;
    if (png.raw.size() != row * png.height) return testing::AssertionFailure() << "pixel data of " << png.raw.size();
    // Filter 0 leaves the bytes as they are. Pixel reads raw directly and would return differences
    // instead of colours for any other filter.
    for (size_t y = 0; y < png.height; ++y)
        if (png.raw[y * row] != 0) return testing::AssertionFailure() << "row " << y << " filtered";
    return testing::AssertionSuccess();
}

// Needs a decoded picture and a place inside it. For 160 by 120, pixel (159, 119) starts at 119 *
// 481 + 1 + 477 = 57717, the last three bytes of raw.
std::vector<uint8_t> Pixel(const Png& png, uint32_t x, uint32_t y) {
    size_t at = y * (1 + size_t(png.width) * 3) + 1 + size_t(x) * 3;
    return {png.raw[at], png.raw[at + 1], png.raw[at + 2]};
}

TEST(ResourcePictureTest, ProgramFileHoldsTheTestCardAsPng) {
    Handle h = GetResource(FourCC("PICT"), 1030);
    ASSERT_NE(h, nullptr) << "Win32Data.qtr missing or without picture 1030";
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(*h), size_t(GetMemoryHandleSize(h)));
    Png png;
    ASSERT_TRUE(DecodePng(bytes, png));
    EXPECT_EQ(png.width, 160u);
    EXPECT_EQ(png.height, 120u);
    EXPECT_EQ(png.depth, 8);
    EXPECT_EQ(png.colour, 2);
    EXPECT_EQ(Pixel(png, 0, 0), (std::vector<uint8_t>{255, 255, 255}));     // first bar white
    EXPECT_EQ(Pixel(png, 159, 0), (std::vector<uint8_t>{0, 0, 0}));         // last bar black
    EXPECT_EQ(Pixel(png, 0, 119), (std::vector<uint8_t>{0, 0, 0}));         // ramp from black
    EXPECT_EQ(Pixel(png, 159, 119), (std::vector<uint8_t>{255, 255, 255})); // to white
}

TEST(ResourcePictureTest, TheFeetAreTwoSolesOnTheGround) {
    const struct {
        int16_t id;
        std::vector<uint8_t> ground, sole;
    } pictures[] = {{3000, {92, 70, 44}, {36, 28, 24}}, {3001, {128, 126, 122}, {232, 232, 228}}};
    for (const auto& p : pictures) {
        Handle h = GetResource(FourCC("PICT"), p.id);
        ASSERT_NE(h, nullptr) << p.id;
        Png png;
        ASSERT_TRUE(DecodePng({reinterpret_cast<const uint8_t*>(*h), size_t(GetMemoryHandleSize(h))}, png));
        EXPECT_EQ(png.width, 160u);
        EXPECT_EQ(png.height, 100u);
        EXPECT_EQ(Pixel(png, 0, 0), p.ground) << p.id;
        EXPECT_EQ(Pixel(png, 80, 50), p.ground) << p.id;   // between the feet
        // The soles are probed at equal distances from the middle column: 80 - 22 = 58 and 80 + 22
        // = 102.
        EXPECT_EQ(Pixel(png, 58, 50), p.sole) << p.id;
        EXPECT_EQ(Pixel(png, 102, 50), p.sole) << p.id;
    }
}

TEST(ResourcePictureTest, StarStampsGlowWhiteAtTheCentreAndAreBlackBeyondTheDisc) {
    const struct {
        int16_t id;
        uint32_t side;
    } stamps[] = {{407, 13}, {408, 17}, {409, 21}, {410, 25}, {411, 31}};
    for (const auto& stamp : stamps) {
        Handle h = GetResource(FourCC("PICT"), stamp.id);
        ASSERT_NE(h, nullptr) << stamp.id;
        Png png;
        ASSERT_TRUE(DecodePng({reinterpret_cast<const uint8_t*>(*h), size_t(GetMemoryHandleSize(h))}, png));
        EXPECT_EQ(png.width, stamp.side);
        EXPECT_EQ(png.height, stamp.side);
        // The sides are odd, so this is the true middle: 13 gives 6, with six pixels on either
        // side.
        const uint32_t c = stamp.side / 2;
        EXPECT_EQ(Pixel(png, c, c), (std::vector<uint8_t>{255, 255, 255})) << stamp.id;
        EXPECT_EQ(Pixel(png, 0, 0), (std::vector<uint8_t>{0, 0, 0})) << stamp.id;
        EXPECT_LT(Pixel(png, 0, c)[0], 8) << stamp.id;   // the disc's rim
        // Halfway from rim to centre the glow must be neither black nor full white, which a flat
        // disc would fail.
        EXPECT_GT(Pixel(png, c / 2, c)[0], 0) << stamp.id;
        EXPECT_LT(Pixel(png, c / 2, c)[0], 255) << stamp.id;
    }
}

TEST(ResourcePictureTest, ProgramFileHoldsIdentityCharacterTables) {
    for (int16_t id : {128, 129}) {
        Handle h = GetResource(FourCC("TrAn"), id);
        ASSERT_NE(h, nullptr) << id;
        // The size must hold before the loop below reads 256 bytes.
        ASSERT_EQ(GetMemoryHandleSize(h), 256) << id;
        for (int i = 0; i < 256; ++i) EXPECT_EQ(uint8_t((*h)[i]), i) << id;
    }
}

TEST(ResourcePictureTest, CardsOfOtherSizesSpanSeveralStoredBlocks) {
    rescomp::Compiler c;
    // The single pixel is the smallest case, with four raw bytes in all. The larger card has
    // 72120, more than the 65535 a 16-bit LEN can state.
    c.CompileSource("p.txt", "PICT 1 testcard 1 1\nPICT 2 testcard 200 120\n");
    ASSERT_FALSE(c.Failed());
    for (int16_t id : {1, 2}) {
        const ResourceEntry* e = c.Map().Find(FourCC("PICT"), id);
        ASSERT_NE(e, nullptr);
        Png png;
        ASSERT_TRUE(DecodePng(e->data, png)) << id;
        EXPECT_EQ(png.width, id == 1 ? 1u : 200u);
        EXPECT_EQ(png.height, id == 1 ? 1u : 120u);
    }
    // 120 rows of 601 bytes need two stored blocks.
    EXPECT_GT(c.Map().Find(FourCC("PICT"), 2)->data.size(), 72120u);
}

}  // namespace
