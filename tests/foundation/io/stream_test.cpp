/*
 * Checks the stream layer from its byte format up to its errors: typed values are written
 * big-endian, read back, and compared with literal bytes or bit patterns. Further tests cover
 * records cut short, seeking, copying between streams, Pascal strings, file specs and the program
 * folder. The typed writers return an error code and the stream also keeps it until
 * ClearWriteError, whereas the OrThrow calls raise it as an exception. A stream has one marker for
 * reading and writing, so the round trips seek back to the start before they read.
 */
#include "foundation/core/exceptions.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/layout_records.h"
#include "foundation/io/stream.h"
#include "foundation/os/program_folder.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>

using io_test::Bytes;
using io_test::BytesStream;
using io_test::Content;

using io_test::ThrownCode;

namespace {


// One row of the writer table: a label for failure messages, the call to make, and the exact bytes
// it must leave in the stream.
struct WriteCase {
    const char* what;
    std::function<void(LStream&)> write;
    Bytes bytes;
};

TEST(StreamBytes, TypedWritersAreBigEndian) {
    // A Pascal string: the length byte comes first and no terminating zero follows.
    // WritePascalString returns the bytes written with the length byte counted, here 4.
    unsigned char name[] = {3, 'a', 'b', 'c'};
    const WriteCase cases[] = {
        {"long 258", [](LStream& s) { s.WriteLong(258); }, {0, 0, 1, 2}},
        {"short -2", [](LStream& s) { s.WriteShort(-2); }, {0xFF, 0xFE}},
        {"ushort", [](LStream& s) { s.WriteUShort(0xABCD); }, {0xAB, 0xCD}},
        {"ulong", [](LStream& s) { s.WriteULong(0x89ABCDEF); }, {0x89, 0xAB, 0xCD, 0xEF}},
        {"byte -1", [](LStream& s) { s.WriteByte(-1); }, {0xFF}},
        {"boolean", [](LStream& s) { s.WriteBoolean(true), s.WriteBoolean(false); }, {1, 0}},
        {"double 1", [](LStream& s) { s.WriteDouble(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"float 1", [](LStream& s) { s.WriteFloat(1.0f); }, {0x3F, 0x80, 0, 0}},
        {"double -2.5", [](LStream& s) { s.WriteDouble(-2.5); }, {0xC0, 0x04, 0, 0, 0, 0, 0, 0}},
        {"colour", [](LStream& s) { s.WriteRGBColor(TRGBColor(0x0102, 0xFFFF, 0x8000)); },
         {1, 2, 0xFF, 0xFF, 0x80, 0}},
        {"point", [](LStream& s) { s.WritePoint16(QDPoint{1, -1}); }, {0, 1, 0xFF, 0xFF}},
        {"pascal", [&](LStream& s) { EXPECT_EQ(s.WritePascalString(name), 4); }, {3, 'a', 'b', 'c'}},
    };
    for (const WriteCase& c : cases) {
        // A fresh stream for each row, so that its content and its write error come from this row
        // alone.
        TFastHandleStream s(100);
        c.write(s);
        EXPECT_EQ(Content(s), c.bytes) << c.what;
        EXPECT_EQ(s.WriteError(), 0) << c.what;
    }
}

TEST(StreamBytes, FileSpecIsVolumeFolderName) {
    FSSpec spec;
    spec.vRefNum = -2;
    spec.parID = 7;
    const char* path = "C:\\x\\y";
    // The length has to fit in one byte; the path here has 6 characters.
    spec.name[0] = uint8_t(std::strlen(path));
    std::memcpy(spec.name + 1, path, spec.name[0]);
    TFastHandleStream s(100);
    s.WriteFileSpec(spec);
    // Volume and folder take four bytes each, then come the length byte and the name without
    // padding: 4 + 4 + 1 + 6 = 15 bytes.
    Bytes expected = {0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 7, 6, 'C', ':', '\\', 'x', '\\', 'y'};
    EXPECT_EQ(Content(s), expected);

    // The name holds folders, so the record comes back unchanged.
    s.Seek(0, kStreamFromStart);
    FSSpec back;
    s.ReadFileSpec(back);
    EXPECT_EQ(back.vRefNum, -2);
    EXPECT_EQ(back.parID, 7);
    EXPECT_EQ(0, std::memcmp(back.name, spec.name, spec.name[0] + 1u));
}

TEST(StreamRoundTrip, EveryTypedValueComesBackBitForBit) {
    // The patterns include signalling NaNs, which may be altered when carried in a floating-point
    // register. 0x0100807F is an ordinary number whose reversed bytes, 7F 80 00 01, form such a
    // NaN, so the swapped form must not pass through a float either.
    const float floats[] = {0.0f, -0.0f, 1.5f, -3.25e-38f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(), std::bit_cast<float>(0x7F800001u),
                            std::bit_cast<float>(0x0100807Fu), std::bit_cast<float>(0xFFBFFFFFu)};
    // The same trap for doubles: 0x010000000000F07F turns into the signalling NaN 7F F0 00 00 00
    // 00 00 01 when its bytes are reversed.
    const double doubles[] = {0.0, -0.0, 1.0 / 3.0, -1e308, std::numeric_limits<double>::denorm_min(),
                              std::bit_cast<double>(0x7FF0000000000001ull),
                              std::bit_cast<double>(0x010000000000F07Full),
                              std::bit_cast<double>(0xFFF7FFFFFFFFFFFFull)};
    // The values below take 125 bytes, so with blocks of 20 the stream has to grow several times
    // in the middle of the sequence.
    TFastHandleStream s(20);
    for (float f : floats) s.WriteFloat(f);
    for (double d : doubles) s.WriteDouble(d);
    s.WriteByte(-128);
    s.WriteUByte(255);
    s.WriteShort(std::numeric_limits<int16_t>::min());
    s.WriteUShort(65535);
    s.WriteLong(std::numeric_limits<int32_t>::min());
    s.WriteULong(0xFFFFFFFFu);
    s.WriteBoolean(true);
    s.WriteRGBColor(TRGBColor(1, 65535, 32768));
    s.WritePoint16(QDPoint{-32768, 32767});
    s.Seek(0, kStreamFromStart);
    // Bits are compared, not values: a NaN is unequal to itself, and -0.0 equals 0.0, so a plain
    // comparison would fail on the first and miss a lost sign on the second.
    for (float f : floats) EXPECT_EQ(std::bit_cast<uint32_t>(s.ReadFloat()), std::bit_cast<uint32_t>(f));
    for (double d : doubles) EXPECT_EQ(std::bit_cast<uint64_t>(s.ReadDouble()), std::bit_cast<uint64_t>(d));
    EXPECT_EQ(s.ReadByte(), -128);
    EXPECT_EQ(s.ReadUByte(), 255);
    EXPECT_EQ(s.ReadShort(), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(s.ReadUShort(), 65535);
    EXPECT_EQ(s.ReadLong(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s.ReadULong(), 0xFFFFFFFFu);
    EXPECT_TRUE(s.ReadBoolean());
    TRGBColor colour;
    s.ReadRGBColor(colour);
    EXPECT_EQ(colour, TRGBColor(1, 65535, 32768));
    QDPoint point;
    s.ReadPoint16(point);
    EXPECT_EQ(point.v, -32768);
    EXPECT_EQ(point.h, 32767);
    // The readers must use up exactly as many bytes as the writers made.
    EXPECT_TRUE(s.AtEnd());
}

TEST(StreamRoundTrip, BigEndianHelpersKeepThePattern) {
    unsigned char b[8];
    // A signalling NaN: its quiet bit, 0x00400000, is clear. If the conversion quieted it, the
    // pattern would become 0x7FE00001.
    FloatToBigEndian(std::bit_cast<float>(0x7FA00001u), b);
    EXPECT_EQ(Bytes(b, b + 4), (Bytes{0x7F, 0xA0, 0x00, 0x01}));
    EXPECT_EQ(std::bit_cast<uint32_t>(BigEndianToFloat(b)), 0x7FA00001u);
    DoubleToBigEndian(std::bit_cast<double>(0x7FF4000000000001ull), b);
    EXPECT_EQ(std::bit_cast<uint64_t>(BigEndianToDouble(b)), 0x7FF4000000000001ull);
}

TEST(StreamReaders, MissingBytesReadAsZero) {
    BytesStream s({0x12, 0x34});
    // The two bytes present become the high half, and the missing low half counts as zero. No
    // error is raised.
    EXPECT_EQ(uint32_t(s.ReadLong()), 0x12340000u);
    EXPECT_EQ(s.Tell(), 2);
    EXPECT_EQ(s.ReadDouble(), 0.0);
    EXPECT_FALSE(s.ReadBoolean());

    BytesStream seven({7});
    // A byte other than 1 also reads as true.
    EXPECT_TRUE(seven.ReadBoolean());
}

TEST(StreamReaders, RecordsKeepUndeliveredBytesSwapped) {
    // Two bytes of a colour arrive; the rest keep the record's bytes, taken big-endian.
    BytesStream s({0xAA, 0xBB});
    // The reader lays the bytes it gets over the record and then swaps each field. On a
    // little-endian machine 0x3344 lies in memory as 44 33, so an untouched field comes out as
    // 0x4433.
    TRGBColor colour(0x1122, 0x3344, 0x5566);
    s.ReadRGBColor(colour);
    EXPECT_EQ(colour, TRGBColor(0xAABB, 0x4433, 0x6655));

    BytesStream one({0x01});
    QDPoint point{0x0102, 0x0304};
    one.ReadPoint16(point);
    EXPECT_EQ(point.v, 0x0101);   // 01 from the stream, then the old low-order byte 01
    EXPECT_EQ(point.h, 0x0403);
}

TEST(StreamReaders, LayoutRecordsReadTheirFields) {
    Bytes bytes = {0, 0, 0, 9,  0, 100, 0, 50,  1, 0,  1, 1, 0, 1,  0, 0, 1, 0,  0xFF, 0xFF, 0xFF, 0xF6,
                   0, 0, 0, 42,  0xFF, 0xFF, 0xFF, 0xFF};
    // The record is 30 bytes with no padding: a 4-byte ID, two shorts, two single bytes, four
    // bindings, then four longs. left begins at offset 14 and top at 18.
    ASSERT_EQ(bytes.size(), size_t(kPaneRecordBytes));
    BytesStream s(bytes);
    PaneRecord pane;
    ReadPaneRecord(s, pane);
    EXPECT_EQ(pane.paneID, 9);
    EXPECT_EQ(pane.width, 100);
    EXPECT_EQ(pane.height, 50);
    EXPECT_EQ(pane.visible, 1);
    EXPECT_EQ(pane.enabled, 0);
    EXPECT_EQ(pane.bindings[0], 1);
    EXPECT_EQ(pane.bindings[2], 0);
    EXPECT_EQ(pane.left, 256);
    EXPECT_EQ(pane.top, -10);
    EXPECT_EQ(pane.userValue, 42);
    EXPECT_EQ(pane.superViewID, -1);
    EXPECT_EQ(s.Tell(), 30);

    // Fewer than 30 bytes: the missing tail keeps the record's old bytes, swapped.
    BytesStream shortStream(Bytes(bytes.begin(), bytes.begin() + 20));
    PaneRecord partial;
    // top lies in memory as 44 33 22 11. The stream replaces the first two bytes with FF FF, and
    // FF FF 22 11 read big-endian is 0xFFFF2211.
    partial.top = 0x11223344;   // offsets 18-21: the stream gives 18 and 19
    // Its offsets, 22 to 25, are wholly past the end, so the value comes back with its bytes
    // reversed.
    partial.userValue = 0x01020304;
    ReadPaneRecord(shortStream, partial);
    EXPECT_EQ(partial.left, 256);
    EXPECT_EQ(uint32_t(partial.top), 0xFFFF2211u);
    EXPECT_EQ(uint32_t(partial.userValue), 0x04030201u);

    // 26 bytes: width and height, two longs of position, two longs of units, and a short.
    BytesStream view({0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 5, 0xFF, 0xFF, 0xFF, 0xFB, 0, 0, 0, 1, 0, 0, 0, 2, 0, 1});
    ViewRecord v;
    ReadViewRecord(view, v);
    EXPECT_EQ(v.imageWidth, 256);
    EXPECT_EQ(v.imageHeight, 512);
    EXPECT_EQ(v.scrollPosition[0], 5);
    EXPECT_EQ(v.scrollPosition[1], -5);
    EXPECT_EQ(v.scrollUnits[1], 2);
    EXPECT_EQ(v.reconcile, 1);

    BytesStream control({0, 0, 0, 1, 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFD, 0, 0, 0, 4});
    ControlRecord c;
    ReadControlRecord(control, c);
    EXPECT_EQ(c.messageNumber, 1);
    EXPECT_EQ(c.value, 2);
    EXPECT_EQ(c.minimum, -3);
    EXPECT_EQ(c.maximum, 4);

    // Four shorts are followed by one 32-bit value, 0x1000 or 4096.
    BytesStream scroller({0, 1, 0, 2, 0xFF, 0xFF, 0, 4, 0, 0, 0x10, 0});
    ScrollerRecord r;
    ReadScrollerRecord(scroller, r);
    EXPECT_EQ(r.shorts[2], -1);
    EXPECT_EQ(r.shorts[3], 4);
    EXPECT_EQ(r.word, 4096);
}

TEST(StreamSeek, ClampsToTheStream) {
    struct Case {
        int32_t size, start, offset;
        uint8_t origin;
        int32_t expected;
    };
    // An offset from the end counts backwards: 2 in a stream of 10 gives 8, and 10 in a stream of
    // 4 stops at 0. The origins 0 and 4 leave the marker alone. In the last two rows the sum, 3 +
    // INT32_MAX or 10 - INT32_MIN, passes the int32_t range and must still clamp to 10.
    const Case cases[] = {
        {10, 5, -5, kStreamFromStart, 0},  {4, 2, 10, kStreamFromEnd, 0},
        {10, 0, 2, kStreamFromEnd, 8},     {10, 3, 4, kStreamFromMarker, 7},
        {10, 3, 100, kStreamFromMarker, 10}, {10, 6, 1, 0, 6},
        {10, 6, 1, 4, 6},                  {10, 3, std::numeric_limits<int32_t>::max(), kStreamFromMarker, 10},
        {10, 3, std::numeric_limits<int32_t>::min(), kStreamFromEnd, 10},
    };
    for (const Case& c : cases) {
        BytesStream s(Bytes(std::size_t(c.size), 0));
        s.Seek(c.start, kStreamFromStart);
        s.Seek(c.offset, c.origin);
        EXPECT_EQ(s.Tell(), c.expected) << c.size << " " << c.offset << " " << int(c.origin);
    }
}

TEST(StreamSeek, SetSizePullsTheMarkerBack) {
    BytesStream s(Bytes(20, 1));
    s.Seek(10, kStreamFromStart);
    s.SetSize(3);
    EXPECT_EQ(s.Tell(), 3);
    EXPECT_EQ(s.Size(), 3);
}

// Records the chunks that reach it.
class ChunkRecorder : public TFastHandleStream {
public:
    ChunkRecorder() : TFastHandleStream(1000) {}
    int32_t WriteRaw(const void* buffer, int32_t& count) override {
        // Noted before the base call, which may change count to the bytes it really wrote.
        chunks.push_back(count);
        return TFastHandleStream::WriteRaw(buffer, count);
    }
    std::vector<int32_t> chunks;
};

TEST(StreamCopy, CopiesWhatTheSourceHoldsInChunks) {
    Bytes data(10000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7);
    BytesStream source(data);
    ChunkRecorder target;
    EXPECT_EQ(target.CopyFrom(&source, 5000), 0);
    // 5000 bytes travel as one chunk of 4096 and the remaining 904.
    EXPECT_EQ(target.chunks, (std::vector<int32_t>{4096, 904}));
    EXPECT_EQ(Content(target), Bytes(data.begin(), data.begin() + 5000));

    ChunkRecorder rest;
    // The source's marker is still at 5000, so this copy takes the second half. Running out of
    // source before the requested number is not an error.
    EXPECT_EQ(rest.CopyFrom(&source, 1000000), 0);
    EXPECT_EQ(rest.Size(), 5000);
    EXPECT_EQ(target.CopyFrom(nullptr, 10), paramErr);
}

TEST(StreamCopy, EndsWhenTheDestinationIsFull) {
    BytesStream source(Bytes(9000, 5));
    unsigned char buffer[100];
    LDataStream target(buffer, sizeof buffer);
    // The copy returns 0 although only 100 of the 9000 bytes fit. A caller has to look at
    // WriteError to learn that the destination was full.
    EXPECT_EQ(target.CopyFrom(&source, 9000), 0);
    EXPECT_EQ(target.Tell(), 100);
    EXPECT_EQ(target.WriteError(), writErr);
}

TEST(StreamText, PascalStringReads) {
    BytesStream cut({3, 'A', 'B'});
    unsigned char buffer[256];
    // The length promises three characters and two arrive. The length byte is already in the
    // buffer when the exception comes.
    EXPECT_EQ(ThrownCode([&] { cut.ReadPascalString(buffer); }), readErr);
    EXPECT_EQ(buffer[0], 3);

    BytesStream empty({});
    // At the end of the stream the length reads as zero, which gives an empty string and not an
    // exception; the result of 1 counts the length byte.
    EXPECT_EQ(empty.ReadPascalString(buffer), 1);
    EXPECT_EQ(buffer[0], 0);

    BytesStream whole({2, 'h', 'i', 9});
    auto text = whole.ReadNewPascalString();
    EXPECT_EQ(0, std::memcmp(text.get(), "\2hi", 3));
    BytesStream shortNew({4, 'x'});
    auto partial = shortNew.ReadNewPascalString();
    // Unlike ReadPascalString, this form does not throw on missing characters: the allocated
    // string keeps its stated length of 4 and the gap is zeros.
    EXPECT_EQ(Bytes(partial.get(), partial.get() + 5), (Bytes{4, 'x', 0, 0, 0}));
}

TEST(StreamErrors, BaseStreamMovesNothing) {
    // The base class has no storage: its raw calls report an error and set count to 0, and the
    // typed and throwing calls built on them pass that error on.
    LStream s;
    char b[4] = {0};
    int32_t count = 4;
    EXPECT_EQ(s.WriteRaw(b, count), writErr);
    EXPECT_EQ(count, 0);
    count = 4;
    EXPECT_EQ(s.ReadRaw(b, count), readErr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ThrownCode([&] { s.WriteOrThrow(b, 4); }), writErr);
    EXPECT_EQ(ThrownCode([&] { s.ReadOrThrow(b, 4); }), readErr);
    EXPECT_EQ(s.WriteLong(1), writErr);
    EXPECT_EQ(s.WriteError(), writErr);
}

TEST(StreamErrors, TheFirstFailedWriteIsKept) {
    // Two writes succeed and the third fails with the given code.
    io_test::FailingStream s(3, dskFulErr);
    EXPECT_EQ(s.WriteLong(1), 0);
    EXPECT_EQ(s.WriteLong(2), 0);
    EXPECT_EQ(s.WriteError(), 0);
    EXPECT_EQ(s.WriteLong(3), dskFulErr);
    EXPECT_EQ(s.WriteDouble(4), dskFulErr);
    EXPECT_EQ(s.WriteError(), dskFulErr);
    // The throwing form raises the stream's own code, not a general write error.
    EXPECT_EQ(ThrownCode([&] { s.WriteOrThrow("x", 1); }), dskFulErr);
    s.ClearWriteError();
    EXPECT_EQ(s.WriteError(), 0);
}

TEST(StreamErrors, AShortWriteWithoutACodeIsAFailure) {
    // The second write stops short yet reports 0, so the callers must compare the count with what
    // they asked for and supply writErr themselves.
    io_test::FailingStream s(2, 0);
    s.WriteLong(1);
    EXPECT_EQ(s.WriteLong(2), writErr);   // two of four bytes moved
    EXPECT_EQ(s.WriteError(), writErr);
    EXPECT_EQ(ThrownCode([&] { s.WriteOrThrow("abcd", 4); }), writErr);
    EXPECT_EQ(ThrownCode([&] { s.WritePascalString(reinterpret_cast<const unsigned char*>("\3abc")); }), writErr);
}

// ApplicationFolderPath is global, and the test overwrites it. Saving it in SetUp and restoring it
// in TearDown keeps later tests unaffected, even when an assertion ends the test early.
class StreamFileSpec : public testing::Test {
protected:
    void SetUp() override { std::memcpy(saved_, ApplicationFolderPath, sizeof saved_); }
    void TearDown() override { std::memcpy(ApplicationFolderPath, saved_, sizeof saved_); }
    char saved_[200];
};

TEST_F(StreamFileSpec, BareNamesLiveInTheProgramFolder) {
    std::string folder = caelix_test::MakeScratchFolder("spec");
    std::strcpy(ApplicationFolderPath, folder.c_str());
    FSSpec spec;
    spec.vRefNum = 9;
    // A name without a folder is placed in the program folder. The volume and folder numbers
    // passed in, 3 and 4, are not used for it: vRefNum becomes 0.
    MakeFileSpec(3, 4, reinterpret_cast<const unsigned char*>("\7doc.cxf"), spec);
    EXPECT_EQ(FileSpecPath(spec), folder + "doc.cxf");
    EXPECT_EQ(spec.vRefNum, 0);

    std::string full = folder + "sub/x";
    unsigned char name[256];
    // A Pascal length is one byte, so the scratch folder's path must be short enough for the full
    // name to stay within 255 characters.
    name[0] = uint8_t(full.size());
    std::memcpy(name + 1, full.data(), full.size());
    MakeFileSpec(3, 4, name, spec);
    EXPECT_EQ(FileSpecPath(spec), full);
    EXPECT_EQ(spec.vRefNum, 3);
    EXPECT_EQ(spec.parID, 4);

    // The name may be the output's own.
    MakeFileSpec(0, 0, spec.name, spec);
    EXPECT_EQ(FileSpecPath(spec), full);

    // An unset file written and read back stays unset.
    TFastHandleStream stream(100);
    stream.WriteFileSpec(FSSpec{});
    stream.Seek(0, kStreamFromStart);
    stream.ReadFileSpec(spec);
    EXPECT_EQ(spec.name[0], 0);
}

TEST(ProgramFolder, CutAfterTheLastSeparator) {
    // This test has no fixture, so it saves the global path here and puts it back on its last
    // line.
    char saved[200];
    std::memcpy(saved, ApplicationFolderPath, sizeof saved);
    SetApplicationFolderFromProgramPath("C:\\Programs\\Caelix\\Caelix.exe");
    EXPECT_STREQ(ApplicationFolderPath, "C:\\Programs\\Caelix\\");
    // The folder part would be 251 characters, too long for the path buffer. The result is an
    // empty path, not a truncated one that could name another folder.
    SetApplicationFolderFromProgramPath(std::string(250, 'a').append("\\x.exe").c_str());
    EXPECT_STREQ(ApplicationFolderPath, "");
    std::memcpy(ApplicationFolderPath, saved, sizeof saved);
}

}  // namespace
