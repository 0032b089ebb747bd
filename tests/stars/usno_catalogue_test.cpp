// The USNO catalogue: magnitude words, designations both ways, the conversion of chunk files,
// the stars drawn from a data set at their places, the level sampling of the draw and
// white-sky actions, the search by designation, and the USNO star as a saved selection.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "plugins/bridge/plugin_hooks.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "stars/catalogues/usno_chunked_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/selections/usno_selection.h"
#include "stars/star_test_support.h"
#include "stars/usno_test_support.h"
#include "support/test_environment.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {

using namespace usno_test;
using caelix_test::kDegree;

using caelix_test::Text;

// The position goes through the 12-byte file form and back, so the record has the same rounding as
// one read from a chunk file. ChunkBytes uses the same writer, which lets a test compare a star
// found in a file with one built here for exact equality.
USNOStarRecord RecordAt(double raDegrees, double decDegrees, uint32_t word) {
    unsigned char bytes[12];
    USNOFileRecordFromPosition(raDegrees * kDegree, decDegrees * kDegree, word, bytes);
    return USNORecordFromFile(bytes);
}

// A word holds two magnitudes in tenths, three decimal digits apiece. The level is their mean in
// hundredths and the colour is the second less the first in thousandths: 123145 is 12.3 and 14.5,
// so 1340 and 2200.
TEST(USNORecords, MagnitudeWordsGiveLevelsAndColours) {
    struct Case {
        uint32_t word;
        int16_t level;
        int32_t colour;   // -1: none
    };
    // A part above 250 counts as missing: 999145 leaves 14.5 alone, so level 1450 and no colour,
    // while 251999 has neither part and gets the fallback 2200. 250250 is still accepted. Digits
    // above the lower six are ignored, so 7123145 reads as 123145, and 4294967295 as 967 and 295,
    // both out of range.
    const Case cases[] = {{123145, 1340, 2200}, {999145, 1450, -1}, {251999, 2200, -1}, {145999, 1450, -1},
                          {7123145, 1340, 2200}, {4294967295u, 2200, -1}, {0, 0, 0}, {250250, 2500, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(USNOLevel(c.word), c.level) << c.word;
        EXPECT_EQ(USNOColourValue(c.word).value_or(-1), c.colour) << c.word;
    }
}

TEST(USNORecords, DesignationsAreWrittenTruncatedAndParsedBack) {
    // 1h 02m 03.45s, -5° 06' 07.5"
    const double ra = (1 + 2 / 60.0 + 3.45 / 3600.0) * 15.0, dec = -(5 + 6 / 60.0 + 7.5 / 3600.0);
    const USNOStarRecord star = RecordAt(ra, dec, 123145);
    EXPECT_EQ(USNODesignation(star), "USNO J0102034-050607");
    const auto parsed = ParseUSNODesignation("USNO J0102034-050607");
    ASSERT_TRUE(parsed.has_value());
    // The parsed place is that of the shortened text, 3.4 seconds of time and 7 seconds of arc,
    // not the star's own 3.45 and 7.5, so a search by designation has to allow for the lost
    // fractions.
    EXPECT_NEAR(parsed->rightAscension, (1 + 2 / 60.0 + 3.4 / 3600.0) * 15.0 * kDegree, 1e-12);
    EXPECT_NEAR(parsed->declination, -(5 + 6 / 60.0 + 7 / 3600.0) * kDegree, 1e-12);
    EXPECT_TRUE(ParseUSNODesignation(" USNO  J 0102034 -050607 ").has_value());
    EXPECT_EQ(USNODesignation(RecordAt(0.0, 0.0, 1)), "USNO J0000000-000000");   // a declination of 0 gets "-"
    EXPECT_EQ(USNODesignation(RecordAt(180.0, 45.5, 1)), "USNO J1200000+453000");
    EXPECT_EQ(USNOLabelText(RecordAt(1, 1, 123111), 7), "11.70");
    EXPECT_EQ(USNOLabelText(RecordAt(1, 1, 123111), 3), USNODesignation(RecordAt(1, 1, 123111)));
}

TEST(USNORecords, TextsThatAreNoDesignationParseToNothing) {
    // Digit counts must be exact, seven and six. The other entries try a foreign sign character, a
    // letter O among the digits, another catalogue's prefix, hour 24 and a declination of 95
    // degrees.
    for (const char* text : {"", "USNO", "USNO J01", "USNO J0102034-0506", "USNO J0102034x050607",
                             "USNO J01O2034-050607", "USNO J0102034-0506077", "HIP J0102034-050607",
                             "USNO J2402034-050607", "USNO J0102034-950607", "USNOJ0102034-05060"})
        EXPECT_FALSE(ParseUSNODesignation(text).has_value()) << text;
}

TEST(USNORecords, StarNumbersFollowTheFirstTwoComponents) {
    USNOStarRecord r;
    r.x = 0.5f;
    r.y = 0.25f;
    r.z = 0.8f;
    // x counts 100000000 a unit, giving 50000000; y enters twice, times 100000 and times 1000,
    // giving 25000 and 250.
    EXPECT_EQ(USNOStarNumber(r), uint32_t(50000000 + 25000 + 250));
    r.z = -0.8f;
    // The number stays the same with z negated, so equal numbers do not prove the same star.
    EXPECT_EQ(USNOStarNumber(r), uint32_t(50025250));
    r.x = -0.5f;
    // A negative sum is kept as its 32-bit two's complement: -49974750 becomes 4244992546.
    EXPECT_EQ(USNOStarNumber(r), uint32_t(int32_t(-50000000 + 25250)));
}

TEST(USNOSelections, SaveTheirRecordLittleEndianAndComeBackFromStreamsAndValueLists) {
    TStarLH handler;   // registers the star selections
    const USNOStarRecord record = RecordAt(56.87115, 24.105136, 28029);
    TUSNOSelection star(record);
    LHandleStream stream;
    star.WriteToStream(stream);
    const int32_t length = stream.Size();
    ASSERT_GE(length, 20);
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    stream.Seek(0, 1);
    stream.ReadOrThrow(bytes.data(), length);
    // The record's 16 bytes, three floats and the magnitude word, come last, so they are found
    // from the end whatever precedes them. 28029 is 0x6D7D, hence 0x7D at byte 12 and 0x6D at byte
    // 13.
    const unsigned char* tail = bytes.data() + length - 16;
    const uint32_t xBits = std::bit_cast<uint32_t>(record.x);
    EXPECT_EQ(tail[0], uint8_t(xBits));
    EXPECT_EQ(tail[3], uint8_t(xBits >> 24));
    EXPECT_EQ(tail[12], uint8_t(28029 & 0xFF));
    EXPECT_EQ(tail[13], uint8_t(28029 >> 8));
    stream.Seek(0, 1);
    // The class id has to be taken off the stream first; CreateSelectionFromStream gets it as an
    // argument.
    ASSERT_EQ(stream.ReadULong(), kUSNOSelectionClassId);
    std::unique_ptr<TSelection> streamed = CreateSelectionFromStream(kUSNOSelectionClassId, stream);
    ASSERT_NE(streamed, nullptr);
    EXPECT_TRUE(streamed->IsSameObject(star));

    TValueList values(nullptr);
    star.WriteToValueList(values, 3);
    std::unique_ptr<TSelection> listed = ReadRegisteredObjectFromValueList(values, 3);
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(listed->IsSameObject(star));
    EXPECT_NEAR(listed->GetVisualMagnitude(nullptr), 2.85, 1e-9);
    EXPECT_EQ(listed->GetLookupKey(nullptr), star.GetLookupKey(nullptr));
}

TEST(USNOSelections, SameStarMeansSameDirectionAndWordAndTheNameFallsBackToTheDesignation) {
    const USNOStarRecord record = RecordAt(10, 10, 123145);
    TUSNOSelection a(record), b(record);
    USNOStarRecord other = record;
    other.magnitudeWord = 123146;
    EXPECT_TRUE(a.IsSameObject(b));
    EXPECT_FALSE(a.IsSameObject(TUSNOSelection(other)));
    EXPECT_NEAR(a.GetVisualMagnitude(nullptr), 13.4, 1e-12);
    LStr255 name;
    a.GetName(name, nullptr);
    EXPECT_EQ(Text(name), USNODesignation(record));
    LStr255 own;
    own.AssignRaw("Mine", 4);
    a.SetName(own);
    a.GetName(name, nullptr);
    EXPECT_EQ(Text(name), "Mine");
    EXPECT_EQ(a.GetClassId(), kUSNOSelectionClassId);
    EXPECT_EQ(a.GetLookupKey(nullptr), USNOStarNumber(record));
}

class USNODataSet : public testing::Test {
protected:
    // The chunk is column 5, row 6 of 10-degree cells, with rows counted from the north pole:
    // 56.87 / 10 gives 5 and (90 - 24.1) / 10 gives 6. WriteBytes makes no folder, so the set's
    // subfolder has to exist before the chunk is written.
    void SetUp() override {
        folder = caelix_test::MakeScratchFolder("usno");
        di = std::make_unique<TUSNOChunkedDI>(folder, "Pleiades", DataSetHeader(), false);
        WriteBytes(folder + "Pleiades/Pleiades_5_6.dat", ChunkBytes(Pleiades()));
    }
    // The frame holds plain pointers to the caller's projection and the fixture's canvas, so both
    // must outlive its use. Levels are hundredths of a magnitude: 650 is 6.50.
    TStarFrame Frame(star_test::TTestProjection& projection, int16_t limit = 650) {
        TStarFrame frame;
        frame.projection = &projection;
        frame.canvas = &canvas;
        frame.view = projection.View();
        frame.levelLimit = limit;
        frame.sizeReference = 650;
        return frame;
    }
    std::string folder;
    std::unique_ptr<TUSNOChunkedDI> di;
    star_test::TRecordingCanvas canvas;
};

TEST_F(USNODataSet, TheLayerDrawsTheChunksStarsAtTheirPlacesDownToTheLimit) {
    TStarLH handler;
    // Taken before the move, as di is null afterwards; the handler then keeps the set alive for
    // the slot check below.
    TUSNOChunkedDI* set = di.get();
    handler.AddDI(std::move(di));
    TStarLayer layer(nullptr, &handler);
    star_test::TTestProjection projection(56.75, 24.1, 3, 600, 600);
    // Alcyone's 2.85 stands for the cell's first hundred records: at a limit of 2.50 none is
    // drawn, at 4.00 all five, Merope's 4.15 included.
    layer.DrawFrame(Frame(projection, 250), false);
    EXPECT_EQ(canvas.discs.size(), 0u);
    layer.DrawFrame(Frame(projection, 400), false);
    EXPECT_EQ(canvas.discs.size(), 5u);
    // The discs may come in another order than the list, so each star is matched by place.
    for (size_t i = 0; i < 5; ++i) {
        FPoint p;
        projection.ProjectFromFrame(4, star_test::Direction(Pleiades()[i].ra, Pleiades()[i].dec), p);
        const bool found = std::any_of(canvas.discs.begin(), canvas.discs.end(), [&](const star_test::TDrawnDisc& d) {
            return std::fabs(d.point.h - p.h) < 1.0 && std::fabs(d.point.v - p.v) < 1.0;
        });
        EXPECT_TRUE(found) << Pleiades()[i].name;
    }
    EXPECT_GT(set->GetSlotState(kPleiadesColumn, kPleiadesRow), 0);
    // A pick at Electra finds Electra.
    FPoint electra;
    projection.ProjectFromFrame(4, star_test::Direction(56.218904, 24.113336), electra);
    std::unique_ptr<TSelection> picked = layer.PickFrame(Frame(projection, 650), electra.h, electra.v, nullptr, 0.0);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetClassId(), kUSNOSelectionClassId);
    EXPECT_NEAR(picked->GetVisualMagnitude(nullptr), 3.70, 1e-9);
}

TEST_F(USNODataSet, TheDrawActionSamplesEveryHundredRecordsAndTheWhiteSkyOneEveryRecord) {
    // Record 0 at 14.90, records 50-99 at 15.10 to 15.50, record 100 at 15.10; limit 15.00.
    std::vector<USNOStarRecord> records(150, RecordAt(200, -60, 149149));
    for (size_t i = 50; i < 100; ++i) records[i] = RecordAt(200, -60, 155155);
    for (size_t i = 100; i < 150; ++i) records[i] = RecordAt(200, -60, 151151);
    TStarLH handler;
    TStarLayer layer(nullptr, &handler);
    star_test::TTestProjection projection(0, 0, 10, 100, 100);   // the stars lie outside it
    // The draw actions are called straight on the set, without DrawFrame, so PrepareFrame has to
    // give the layer its limit first; both counts below rest on it.
    layer.PrepareFrame(Frame(projection, 1500));
    ASSERT_EQ(layer.LevelLimit(), 1500);
    // Record 0 at 14.90 answers for records 0 to 99, so the 15.50 ones among them pass as well;
    // record 100 at 15.10 ends the run. The result counts records let through, not discs, since
    // the stars are out of view.
    EXPECT_EQ(di->DrawStars(records.data(), uint32_t(records.size()), layer), 100);
    // Tested one by one, records 0 to 49 pass and the fainter ones from 50 on do not.
    EXPECT_EQ(di->DrawStarsWhiteSky(records.data(), uint32_t(records.size()), layer), 50);
}

TEST_F(USNODataSet, ADesignationFindsItsStarInTheOneCellThatHoldsIt) {
    // This gives USNO J0347290+240618: 56.87115 / 15 is 3h 47m 29.08s, and 24.105136 is 24 degrees
    // 6 minutes 18.5 seconds, both cut short.
    const USNOStarRecord alcyone = RecordAt(56.871150, 24.105136, 28029);
    const std::string designation = USNODesignation(alcyone);
    LStr255 text;
    text.AssignRaw(designation.data(), designation.size());
    TSearchQuery query(text, 0, 0, 10);
    TSelectionList found;
    di->FindStarsByIdentifier(query, found, nullptr);
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_TRUE(found.GetItem(0)->IsSameObject(TUSNOSelection(alcyone)));
    // A well-formed designation where no star is, and a malformed one.
    for (const char* miss : {"USNO J0347290+241820", "USNO J0347"}) {
        // The first miss lies in the chunk's own cell, column 5 and row 6, so there are stars to
        // compare and none matches; the second is too short to parse.
        TSearchQuery other(LStr255(miss), 0, 0, 10);
        TSelectionList none;
        di->FindStarsByIdentifier(other, none, nullptr);
        EXPECT_EQ(none.GetCount(), 0) << miss;
    }
}


// A plug-in asking for star texts hears each data-set star's line: the designation, "0", the
// label of the options' kind, the place in degrees, the magnitude and the empty fields.
std::vector<std::string> gTexts;
std::vector<bool> gFlaggedOnly;
// A text is a length byte followed by that many characters; records without a text are passed
// over. The lines go to a file-level vector, as a plain function has no state of its own.
void RecordText(PluginHookRecord* record) {
    if (record->text != nullptr) gTexts.emplace_back(reinterpret_cast<const char*>(record->text + 1), record->text[0]);
}
uint8_t AskForTexts(PluginFrameRecord* frame) {
    frame->textRequested = 1;
    return 1;
}

// getline yields no field after a closing tab, so an empty last field would make the count one
// short. The plug-in line ends in 0, so its twelve fields are counted in full.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) out.push_back(field);
    return out;
}

TEST(USNORecords, ThePluginLineCarriesTheDesignationPlaceAndMagnitude) {
    const USNOStarRecord star = RecordAt(150.25, 45.5, 123145);
    for (int32_t kind : {1, 7}) {
        LStr255 line;
        USNOPluginLine(star, kind, line);
        const std::vector<std::string> f = Fields(Text(line));
        ASSERT_EQ(f.size(), 12u) << Text(line);
        EXPECT_EQ(f[0], USNODesignation(star));
        // 150.25 degrees are exactly 10h 01m 00s, and rounding in the stored floats may cut that
        // to 10h 00m 59.9s; J100 is the part both share.
        EXPECT_EQ(f[0].rfind("USNO J100", 0), 0u) << f[0];
        EXPECT_EQ(f[1], "0");
        EXPECT_EQ(f[2], kind == 7 ? "13.40" : USNODesignation(star));
        EXPECT_NEAR(std::stod(f[3]), 150.25, 2e-5);
        EXPECT_NEAR(std::stod(f[4]), 45.5, 2e-5);
        EXPECT_EQ(f[3].size() - f[3].find('.'), 7u) << "six decimals";
        const std::vector<std::string> rest(f.begin() + 5, f.end());
        EXPECT_EQ(rest, (std::vector<std::string>{"13.40", "0.0", "-99.000", "0.00", "0.00", "0", "0"}));
    }
}

TEST_F(USNODataSet, EachStarDrawnCarriesItsLineWhenAPluginAsksForIt) {
    TStarLH handler;
    handler.AddDI(std::move(di));
    TStarLayer layer(nullptr, &handler);
    star_test::ScopedDrawHook hook(RecordText, AskForTexts);
    // gTexts outlives a test, so it is emptied for the count below to hold.
    gTexts.clear();
    star_test::TTestProjection projection(56.75, 24.1, 3, 600, 600);
    layer.DrawFrame(Frame(projection, 400), false);
    ASSERT_EQ(gTexts.size(), 5u);
    for (const std::string& text : gTexts) {
        const std::vector<std::string> f = Fields(text);
        ASSERT_EQ(f.size(), 12u) << text;
        // The five right ascensions run from 56.22 to 57.29 degrees, 3h 44m to 3h 49m, so J034
        // fits them all.
        EXPECT_EQ(f[0].rfind("USNO J034", 0), 0u) << text;
        EXPECT_EQ(f[2], f[0]) << "the options' label is the designation";
    }
}

}  // namespace
