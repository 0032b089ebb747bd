// The guide-star and SAO star selections that documents hold: their records kept byte for
// byte through streams and value lists, their names and rows, and what damaged values give.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/selections/sao_selection.h"
#include "stars/star_test_support.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// The length is passed explicitly, so tabs and bytes above 127, such as constellation codes, enter
// the string unchanged.
LStr255 Str(const std::string& s) {
    LStr255 out;
    out.AssignRaw(s.data(), s.size());
    return out;
}

// The document file version is state shared beyond a test, so the fixture saves and restores it
// around each one. Registration comes first because the tests recreate selections from their class
// identifiers.
class GuideAndSAOStars : public testing::Test {
protected:
    void SetUp() override {
        previousVersion = GetDocumentFileVersion();
        SetDocumentFileVersion(33);
        RegisterGuideAndSAOSelections();
    }
    // Runs after a failed assertion in the test body too, so the version 5 that one test sets does
    // not reach the next.
    void TearDown() override { SetDocumentFileVersion(previousVersion); }

    // An SAO record of Vega: magnitude 0.03, spectral A0, SAO 67174, motion +0.201 and
    // +0.287 arcseconds a year; bytes 28-29 and 16-17 with values of their own.
    static std::array<unsigned char, 36> VegaRecord(int32_t number = 67174, uint8_t spectral = 30) {
        // Starts from zeros so that bytes no line below sets have a known value in the
        // byte-for-byte comparisons.
        std::array<unsigned char, 36> r{};
        // A unit vector's components lie within -1 to 1; scaling by 2147483647, the largest 32-bit
        // integer, keeps even 1.0 in range.
        const TCartesian v = star_test::Direction(279.2347, 38.7837);
        StarRecordSetFixedDirection(r.data(), int32_t(v.x * 2147483647.0), int32_t(v.y * 2147483647.0),
                                    int32_t(v.z * 2147483647.0));
        // Magnitudes are in hundredths: 3 is the 0.03 that label style 7 shows.
        StoreBigEndian16(3, r.data() + 12);
        r[14] = spectral;
        StoreBigEndian16(uint16_t(int16_t(-1)), r.data() + 16);
        StoreBigEndian32(uint32_t(-999), r.data() + 20);
        StoreBigEndian32(uint32_t(number), r.data() + 24);
        StoreBigEndian16(0xFEDC, r.data() + 28);
        StoreBigEndian16(uint16_t(int16_t(-1234)), r.data() + 30);
        StoreBigEndian16(201, r.data() + 32);
        StoreBigEndian16(287, r.data() + 34);
        return r;
    }
    static std::string VegaName(const std::string& proper = "Vega") {
        // The tab-separated fields are proper name, Bayer letter, Flamsteed number and
        // constellation. The last is a single byte, 99 plus the constellation's index, here 151.
        return proper + "\ta\t3\t" + std::string(1, char(99 + 52));   // Lyra
    }
    std::map<int32_t, std::string> Rows(TSelection& star) { return star_test::InfoRows(star, nullptr); }
    int32_t previousVersion = 0;
};

TEST_F(GuideAndSAOStars, SpectralCodesDecodeToTypeAndDescription) {
    struct Case {
        int code;
        const char* type;
        int item;
    };
    // Below 100 the expected item is the tens digit plus one: 15 gives O5 and item 2, 99 gives C9
    // and item 10. From 100 on the cases expect item 0, and codes without a known letter give a
    // question mark or two blanks.
    const Case cases[] = {{0, "WR", 1},   {15, "O5", 2},   {30, "A0", 4},   {99, "C9", 10}, {100, "WN", 0},
                          {101, "WC", 0}, {125, "N5", 0},  {143, "Md", 0},  {144, "M4", 0}, {155, "Pe", 0},
                          {160, "?0", 0}, {172, "MD", 0},  {175, "?5", 0},  {200, "  ", 0}, {255, "  ", 0}};
    for (const Case& c : cases) {
        char type[3];
        // Starts at -1, a value no case expects, so an item left unset cannot pass for 0.
        int16_t item = -1;
        DecodeSpectralCode(uint8_t(c.code), type, item);
        EXPECT_EQ(std::string(type), c.type) << c.code;
        EXPECT_EQ(item, c.item) << c.code;
    }
    TSAOSelection unknown(VegaRecord(67174, 200).data(), Str(VegaName()));
    LStr255 name;
    unknown.GetTypeName(name);
    EXPECT_EQ(Text(name), "Spectral type unknown");
    TSAOSelection a0(VegaRecord().data(), Str(VegaName()));
    a0.GetTypeName(name);
    EXPECT_EQ(Text(name), "Spectral type A0");
}

TEST_F(GuideAndSAOStars, SAONamesFollowTheLabelStyleWithTheGreekLetter) {
    const TSAOSelection vega(VegaRecord().data(), Str(VegaName()));
    const TSAOSelection bayer(VegaRecord().data(), Str(VegaName("")));
    const TSAOSelection numbered(VegaRecord(67174).data(), Str(""));
    // With -999 as its number and an empty name the star has nothing to be called by, and style 1
    // ends at the general "SAO star".
    const TSAOSelection nothing(VegaRecord(-999).data(), Str(""));
    // Codes outside the lists: a defined letter text, no constellation.
    const TSAOSelection damaged(VegaRecord().data(), Str("\t!\t\t" + std::string(1, char(250))));
    // The result is true only where the text starts with a Bayer letter still in symbol-font form;
    // spelled out as "Alpha" it is ordinary text and gives false.
    struct Case {
        const TSAOSelection* star;
        int16_t style;
        bool spell;
        const char* text;
        bool result;
    };
    // Style 1 falls back step by step: proper name, Bayer letter with constellation, SAO number,
    // general text. Style 4 takes the number even when there is a proper name, 6 the Flamsteed
    // number, 7 the magnitude, and 2 gives no text.
    const Case cases[] = {{&vega, 1, false, "Vega", false},           {&bayer, 1, false, "a Lyrae", true},
                          {&bayer, 1, true, "Alpha Lyrae", false},    {&bayer, 6, false, "3 Lyrae", false},
                          {&vega, 4, false, "SAO 67174", false},      {&nothing, 1, false, "SAO star", false},
                          {&numbered, 1, false, "SAO 67174", false},  {&vega, 7, false, "0.03", false},
                          {&vega, 2, false, "", false},               {&damaged, 1, true, "?", false}};
    for (const Case& c : cases) {
        LStr255 out;
        EXPECT_EQ(c.star->FormatLabel(out, c.style, c.spell), c.result) << c.text;
        EXPECT_EQ(Text(out), c.text);
    }
    LStr255 name;
    // The full name spells the letter out, as style 1 does when asked to spell.
    bayer.GetName(name, nullptr);
    EXPECT_EQ(Text(name), "Alpha Lyrae");
}

TEST_F(GuideAndSAOStars, SAORowsShowTheRecordsValues) {
    TSAOSelection vega(VegaRecord().data(), Str(VegaName()));
    const std::map<int32_t, std::string> rows = Rows(vega);
    EXPECT_EQ(rows.at(145), "67174");
    EXPECT_EQ(rows.at(150), "Alpha");
    EXPECT_EQ(rows.at(155), "3");
    EXPECT_EQ(rows.at(2720), "Spectral type A0");
    EXPECT_EQ(rows.at(2730), "White star, 7,500 to 10,000 K");
    // The signed fields differ in scale: the record's -1 is shown in hundredths, while its -1234
    // in the next check is shown whole. The motions are thousandths of an arcsecond, so 201
    // becomes 0.2010.
    EXPECT_EQ(rows.at(2740), "-0.01");
    EXPECT_EQ(rows.at(2760), "-1234.00");
    EXPECT_EQ(rows.at(1320), "0.2010\"/year");
    EXPECT_EQ(rows.at(1325), "0.2870\"/year");
    EXPECT_EQ(rows.at(1300), "Not available");
    // Only the presence of this row is checked, not its text.
    EXPECT_EQ(rows.count(400), 1u);
}

TEST_F(GuideAndSAOStars, SAOSelectionsSurviveStreamsAndValueListsByteForByte) {
    const std::array<unsigned char, 36> record = VegaRecord();
    const TSAOSelection vega(record.data(), Str(VegaName()));
    TValueList values(nullptr);
    vega.WriteToValueList(values, 2);
    // The index must be the one used for writing, as it selects the object's entries in the list.
    std::unique_ptr<TSelection> listed = ReadRegisteredObjectFromValueList(values, 2);
    auto* fromList = dynamic_cast<TSAOSelection*>(listed.get());
    ASSERT_NE(fromList, nullptr);
    EXPECT_EQ(fromList->GetRecord(), record);
    EXPECT_EQ(Text(fromList->GetNameText()), VegaName());
    EXPECT_TRUE(fromList->IsSameObject(vega));

    LHandleStream stream;
    vega.WriteToStream(stream);
    stream.Seek(0, 1);
    // The class identifier comes first in the stream and has to be read before the call below,
    // which takes it as an argument and continues after it.
    ASSERT_EQ(stream.ReadULong(), kSAOSelectionClassId);
    std::unique_ptr<TSelection> streamed = CreateSelectionFromStream(kSAOSelectionClassId, stream);
    auto* fromStream = dynamic_cast<TSAOSelection*>(streamed.get());
    ASSERT_NE(fromStream, nullptr);
    EXPECT_EQ(fromStream->GetRecord(), record);
    EXPECT_EQ(Text(fromStream->GetNameText()), VegaName());
    EXPECT_EQ(fromStream->GetLayerKind(), 9000);

    // The records differ only in their SAO number, which is enough to make two different stars.
    const TSAOSelection other(VegaRecord(67175).data(), Str(VegaName()));
    EXPECT_FALSE(other.IsSameObject(vega));
}

TEST_F(GuideAndSAOStars, AnOldStreamHoldsNoReadableSAOStar) {
    SetDocumentFileVersion(5);
    const TSAOSelection vega(VegaRecord().data(), Str(VegaName()));
    LHandleStream stream;
    vega.WriteToStream(stream);
    // The name's place is a 65-byte empty field.
    const std::vector<unsigned char> expected(65, 0);
    // Filled with ones, so the zeros compared below must have come from the stream.
    std::vector<unsigned char> tail(65, 1);
    stream.Seek(stream.Size() - 65, 1);
    stream.ReadOrThrow(tail.data(), 65);
    EXPECT_EQ(tail, expected);
    // Skips the four-byte class identifier, so that reading starts where the selection's own data
    // begin.
    stream.Seek(4, 1);
    try {
        CreateSelectionFromStream(kSAOSelectionClassId, stream);
        FAIL() << "read";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), int32_t('asrt'));
    }
}

TEST_F(GuideAndSAOStars, ANameOfBrokenHexadecimalDigitsIsEmpty) {
    const TSAOSelection vega(VegaRecord().data(), Str(VegaName()));
    // An odd count of digits, a bad second digit, no digit at all, and a space between good pairs.
    // The whole name is dropped: "566" does not give the "V" that its first pair 56 stands for.
    for (const char* digits : {"566", "5g", "zz", "56 61"}) {
        TValueList values(nullptr);
        vega.WriteToValueList(values, 1);
        LStr255 key;
        // Builds the key under which the name was just written, with the same index 1, so the next
        // line replaces that entry.
        MakeSelectionValueKey(kBodySwitchKeysListID, 16, key, 1);
        values.SetString(key, Str(digits), false);
        std::unique_ptr<TSelection> read = ReadRegisteredObjectFromValueList(values, 1);
        auto* star = dynamic_cast<TSAOSelection*>(read.get());
        ASSERT_NE(star, nullptr) << digits;
        EXPECT_EQ(star->GetNameText().Length(), 0) << digits;
        // Damage to the name leaves the record intact, and the star is still read.
        EXPECT_EQ(star->GetRecord(), VegaRecord()) << digits;
    }
}

TEST_F(GuideAndSAOStars, GuideStarsAreTheSameOnlyWithEveryRecordByteEqual) {
    unsigned char record[16] = {0};
    const TCartesian v = star_test::Direction(10, 20);
    StarRecordSetFixedDirection(record, int32_t(v.x * 2147483647.0), int32_t(v.y * 2147483647.0),
                                int32_t(v.z * 2147483647.0));
    // The info word holds the class code from bit 10 and the star number from bit 14, beside the
    // magnitude field. Star number 42 comes back in the designation and in row 170.
    StoreBigEndian32(MagnitudeFieldOf(1234) | (7u << 10) | (42u << 14), record + 12);
    const THubbleSelection star(record);
    unsigned char matched[16];
    std::memcpy(matched, record, 16);
    // The word is stored big-endian, so its top bit lies in the first of its four bytes, byte 12.
    matched[12] |= 0x80;   // the matched flag, bit 31 of the info word
    EXPECT_FALSE(star.IsSameObject(THubbleSelection(matched)));
    LStr255 text;
    star.GetTypeName(text);
    EXPECT_EQ(Text(text), "Star");   // class code 7 has no kind of its own
    EXPECT_EQ(star.GetCategoryIndex(), 0);
    unsigned char galaxy[16];
    std::memcpy(galaxy, record, 16);
    // Only the class code changes, from 7 to 5, and with it the category from 0 to 16.
    StoreBigEndian32(MagnitudeFieldOf(1234) | (5u << 10) | (42u << 14), galaxy + 12);
    EXPECT_EQ(THubbleSelection(galaxy).GetCategoryIndex(), 16);
    star.GetDesignation(text, nullptr);
    EXPECT_EQ(Text(text), "GSC " + std::to_string(StarRecordRegion(record)) + "-42");

    TValueList values(nullptr);
    star.WriteToValueList(values, 4);
    std::unique_ptr<TSelection> listed = ReadRegisteredObjectFromValueList(values, 4);
    auto* back = dynamic_cast<THubbleSelection*>(listed.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(0, std::memcmp(back->GetRecord().data(), record, 16));
    EXPECT_TRUE(back->IsSameObject(star));
    // The rows are taken from the selection read back, so they also show that the restored record
    // is usable.
    const std::map<int32_t, std::string> rows = Rows(*back);
    EXPECT_EQ(rows.at(170), "42");
    EXPECT_EQ(rows.at(2700), "Star");
}

}  // namespace
