// The preference record: every key written and read back, factory values per edition,
// and damaged or hostile values resetting only themselves.
#include "app/preferences/preferences.h"
#include "app/preferences/preference_ranges.h"
#include "app/product/product.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "foundation/io/find_data_file.h"
#include "framework/framework_string_lists.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/foundation/io/io_test_support.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <utility>

namespace {

using K = PreferenceKind;

// The cast is unchecked, so T has to be the member type that belongs to f.kind. SetDistinct and
// SameValue below pair kinds with types in the same way; a new kind needs a case in both.
template <typename T>
T& At(const PreferenceField& f, TPreferences& p) {
    return *static_cast<T*>(f.field(p));
}

// A value for field number i that no factory value equals.
void SetDistinct(const PreferenceField& f, size_t i, TPreferences& p) {
    // Expects p to hold factory values on entry, because the boolean case works from what is
    // already there. The index i makes fields of the same numeric kind differ from their
    // neighbours, so two mixed-up keys show in the round trip.
    switch (f.kind) {
    // Below -32768, so a cut to 16 bits on the way through the list would change it.
    case K::kLong: At<int32_t>(f, p) = -70000 - int32_t(i); break;
    // Gives 200 to 249, with the top bit set: a byte taken as signed would come back negative.
    case K::kByteLong: At<uint8_t>(f, p) = uint8_t(200 + i % 50); break;
    case K::kShort: At<int16_t>(f, p) = int16_t(-300 - int16_t(i)); break;
    case K::kChar: At<uint8_t>(f, p) = uint8_t('A' + i % 26); break;
    // A boolean has just one other value, so it is flipped. Calling this twice on the same record
    // would bring the factory value back.
    case K::kBoolean: At<bool>(f, p) = !At<bool>(f, p); break;
    // These sums have no short decimal form, and SameValue compares with ==, so a number rounded
    // while being written fails the round trip.
    case K::kReal: At<double>(f, p) = 0.1 * double(i + 1) + 1.0 / 3.0; break;
    case K::kColour: At<TRGBColor>(f, p) = TRGBColor(uint16_t(i * 100), 0xFFFF, 7); break;
    case K::kText: At<LStr255>(f, p) = LStr255("Other Options"); break;
    // Unit length, name and multiplier are all changed, so a time step that is kept in part does
    // not compare equal.
    case K::kTimeStep: {
        TTimeStep& step = At<TTimeStep>(f, p);
        step.SetUnitLength(1.0 / 24.0);
        step.GetName().Assign(LStr255("hours"));
        step.SetMultiplier(7.0);
        break;
    }
    // The rectangle fits the 768 by 1024 screen that SetUp puts in place.
    case K::kPlacement: At<TWindowPlacement>(f, p) = TWindowPlacement{40, 60, 520, 780, true, false}; break;
    }
}

// Compares one field of two records exactly, with no tolerance for reals, since a value written
// and read back has to be the same to the last bit.
bool SameValue(const PreferenceField& f, TPreferences& a, TPreferences& b) {
    switch (f.kind) {
    case K::kLong: return At<int32_t>(f, a) == At<int32_t>(f, b);
    case K::kByteLong:
    case K::kChar: return At<uint8_t>(f, a) == At<uint8_t>(f, b);
    case K::kShort: return At<int16_t>(f, a) == At<int16_t>(f, b);
    case K::kBoolean: return At<bool>(f, a) == At<bool>(f, b);
    case K::kReal: return At<double>(f, a) == At<double>(f, b);
    case K::kColour: return At<TRGBColor>(f, a) == At<TRGBColor>(f, b);
    case K::kText: return caelix_test::Bytes(At<LStr255>(f, a)) == caelix_test::Bytes(At<LStr255>(f, b));
    case K::kTimeStep: return At<TTimeStep>(f, a).IsEqual(At<TTimeStep>(f, b));
    case K::kPlacement: return At<TWindowPlacement>(f, a) == At<TWindowPlacement>(f, b);
    }
    // Reached for a kind without a case above. False makes such a field fail the round trip
    // instead of passing unseen.
    return false;
}

// Takes the same road as saving: record to value list, list to text. Members without a key leave
// no trace here, so equal text does not mean that two records agree in those; FactoryDump adds
// several by hand.
io_test::Bytes TextOf(const TPreferences& p) {
    TValueList list(nullptr);
    p.WriteToValueList(list);
    TFastHandleStream stream(4096);
    TValueListText::WriteText(list, stream, 32767, 0);
    return io_test::Content(stream);
}

// Gives the tests a fixed screen, so that window placements do not depend on the machine's
// display, and a record of factory values for no edition to compare with.
class PreferenceRecord : public testing::Test {
protected:
    void SetUp() override {
        const QDRect screen{0, 0, 768, 1024};
        SetPlacementScreenForTesting(&screen);
        // Comes after the screen is set, so that anything the defaults take from the screen comes
        // from the test's rectangle.
        mFactory.SetFactoryDefaults(nullptr);
    }
    // Null ends the override, so the test screen does not carry over into other suites.
    void TearDown() override { SetPlacementScreenForTesting(nullptr); }

    // The tests read this record and leave it unchanged; those that alter values work on records
    // of their own.
    TPreferences mFactory;
};

// Two fields with the same key text would share one entry in the list, and one would be read back
// with the other's value. The insert reports a repeat through its second member.
TEST_F(PreferenceRecord, EveryKeyHasItsOwnText) {
    std::set<std::string> seen;
    for (const PreferenceField& f : PreferenceFields()) {
        const std::string key = caelix_test::Bytes(LStr255(f.listID, f.item));
        EXPECT_FALSE(key.empty()) << f.listID << "/" << f.item;
        EXPECT_TRUE(seen.insert(key).second) << key;
    }
    // Adding or removing a preference changes this count, which has to be updated with the table.
    EXPECT_EQ(PreferenceFields().size(), 105u);
}

TEST_F(PreferenceRecord, EveryFieldSurvivesAWriteAndARead) {
    TPreferences changed;
    changed.SetFactoryDefaults(nullptr);
    const auto fields = PreferenceFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        SetDistinct(fields[i], i, changed);
        // Without this check a field could pass by accident: if its changed value equalled the
        // factory one, losing it on the way would go unnoticed, because the record read back
        // starts from factory values too.
        EXPECT_FALSE(SameValue(fields[i], changed, mFactory)) << "field " << i << " keeps its factory value";
    }
    TValueList list(nullptr);
    changed.WriteToValueList(list);
    TPreferences back;
    // Starting from factory values means that a key left out by the writer or the reader shows up
    // as a factory value, which differs from the changed one.
    back.SetFactoryDefaults(nullptr);
    back.ReadFromValueList(list);
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_TRUE(SameValue(fields[i], changed, back)) << fields[i].listID << "/" << fields[i].item;
    // And the text written again is the same, byte for byte.
    EXPECT_EQ(TextOf(back), TextOf(changed));
}

// A key missing from the list leaves its member alone, so reading an older or shorter list needs
// the factory values set first.
TEST_F(PreferenceRecord, AnEmptyListLeavesTheFactoryValues) {
    TValueList empty(nullptr);
    TPreferences read;
    read.SetFactoryDefaults(nullptr);
    read.ReadFromValueList(empty);
    EXPECT_EQ(TextOf(read), TextOf(mFactory));
    // Two plain numbers are checked as well, because the comparison above sets two records filled
    // by the same function against each other and would not notice a changed default.
    EXPECT_EQ(read.mPanSpeed, 200);
    EXPECT_EQ(read.mFlightStepDown, 0.5);
}

TEST_F(PreferenceRecord, OneByteFieldsKeepTheLowByteAndTheSavedToolStaysAsWritten) {
    TValueList list(nullptr);
    list.SetLong(kPreferenceKeysListID, 8, 2, false);
    // 0x1FF is 511; its low byte is 0xFF, so the member ends as 255. The -1 below has all bits set
    // and also ends as 0xFF.
    list.SetLong(kPreferenceKeysListID, 18, 0x1FF, false);
    list.SetLong(kMorePreferenceKeysListID, 50, -1, false);
    TPreferences p;
    p.SetFactoryDefaults(nullptr);
    p.ReadFromValueList(list);
    EXPECT_EQ(p.mDefaultTool, 2);   // written as 2 by the record itself, read as 2
    EXPECT_EQ(p.mDefaultTimeFlowState, 0xFF);
    EXPECT_EQ(p.mMovieBrowserMode, 0xFF);
}

// Values enter as text, as from a damaged file, and reading takes them in; the range check comes
// afterwards in CheckValues. Limits belong to the range: for item 29, 500 and -500 stay while 501
// and -501 are reset. Item 42 refuses -1.0 but keeps 1000000, and item 68 takes a bare file name.
TEST_F(PreferenceRecord, ADamagedValueResetsOnlyItself) {
    struct Case {
        int16_t list, item;
        const char* text;
        bool reset;
    } cases[] = {
        {kPreferenceKeysListID, 42, "-1.0", true},   {kPreferenceKeysListID, 42, "1000000", false},
        {kPreferenceKeysListID, 42, "-inf", true},   {kPreferenceKeysListID, 50, "1000001", true},
        {kPreferenceKeysListID, 50, "0", false},     {kPreferenceKeysListID, 53, "-2", true},
        {kPreferenceKeysListID, 4, "-1000000", false}, {kPreferenceKeysListID, 4, "-1000000.5", true},
        {kPreferenceKeysListID, 39, "inf", true},    {kPreferenceKeysListID, 25, "2e6", true},
        {kPreferenceKeysListID, 29, "501", true},    {kPreferenceKeysListID, 29, "-501", true},
        {kPreferenceKeysListID, 29, "500", false},   {kPreferenceKeysListID, 29, "-500", false},
        {kPreferenceKeysListID, 68, "..", true},     {kPreferenceKeysListID, 68, "..\\..\\win.ini", true},
        {kPreferenceKeysListID, 68, "C:evil", true}, {kPreferenceKeysListID, 68, "My Options", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " = " << c.text);
        TValueList list(nullptr);
        // Item 49 is mPanSpeed, 200 from the factory. Finding 321 after the check shows that the
        // reset did not spread to a good value.
        list.SetLong(kPreferenceKeysListID, 49, 321, false);   // an unrelated good value
        list.SetString(c.list, c.item, LStr255(c.text), false);
        TPreferences p;
        p.SetFactoryDefaults(nullptr);
        p.ReadFromValueList(list);
        // CheckValues returns how many values it reset, so one bad entry gives 1 and an acceptable
        // one 0.
        EXPECT_EQ(p.CheckValues(nullptr), c.reset ? 1 : 0);
        EXPECT_EQ(p.mPanSpeed, 321);
        TValueList written(nullptr);
        p.WriteToValueList(written);
        LStr255 after, factory;
        written.GetString(c.list, c.item, after);
        TValueList factoryList(nullptr);
        mFactory.WriteToValueList(factoryList);
        factoryList.GetString(c.list, c.item, factory);
        // The comparison works both ways: a reset value must be written like the factory one, and
        // a kept value must not. A new row with reset false therefore needs a value that differs
        // from the factory text.
        EXPECT_EQ(caelix_test::Bytes(after) == caelix_test::Bytes(factory), c.reset);
    }
}

// NaN compares false with every number, so a test such as "below low or above high" lets it
// through. The check has to catch it separately or ask whether the value lies inside.
TEST_F(PreferenceRecord, NotANumberIsOutOfRange) {
    TPreferences p;
    p.SetFactoryDefaults(nullptr);
    p.mFlightStepUp = NAN;
    p.mZoomStep = NAN;
    p.mDefaultViewAzimuth = NAN;
    p.mDefaultTimeStep.SetMultiplier(501.0);
    p.mSpareDouble = NAN;   // not a checked value: it stays
    // Five values were changed and four are counted: three NaNs and the multiplier 501. The spare
    // one has no check.
    EXPECT_EQ(p.CheckValues(nullptr), 4);
    EXPECT_EQ(p.mFlightStepUp, 1.0);
    EXPECT_EQ(p.mZoomStep, 0.12);
    EXPECT_EQ(p.mDefaultViewAzimuth, 180.0);
    EXPECT_EQ(p.mDefaultTimeStep.GetMultiplier(), 1.0);
    EXPECT_TRUE(std::isnan(p.mSpareDouble));
}

// Counts one message number and ignores the others, so further announcements by the record do not
// disturb the count.
class CountingListener : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() == msg_WholeSkyZoomChanged) ++count;
    }
    int count = 0;
};

TEST_F(PreferenceRecord, WholeSkyZoomAnnouncesItselfAndWidensTheAngle) {
    TPreferences p;
    p.SetFactoryDefaults(nullptr);
    CountingListener listener;
    // Attached after the first SetFactoryDefaults, so the count starts from zero whatever that
    // call announced.
    p.AttachListener(&listener);
    // 1.7453 is 100 degrees in radians; with the switch on, the angle becomes pi, or 180 degrees.
    EXPECT_DOUBLE_EQ(p.GetAngleSetting(), 1.7453292519943295);
    p.SetPreferenceFlagAndNotify(true);
    EXPECT_EQ(listener.count, 1);
    EXPECT_DOUBLE_EQ(p.GetAngleSetting(), 3.141592653589793);
    p.SetFactoryDefaults(nullptr);   // the reset announces the switch going off
    EXPECT_EQ(listener.count, 2);
    EXPECT_FALSE(p.mWholeSkyZoom);
}

TEST_F(PreferenceRecord, EditionsAdjustTheirFactoryValues) {
    struct Case {
        char letter;
        bool ask, wholeSky, horizonHold, zenith, stamp, panTo, aniI;
        uint8_t findZoom, movieMode;
        int32_t link;
    } cases[] = {
        {'y', true, false, true, true, false, true, true, 1, 3, 10},
        {'j', true, false, true, true, false, true, true, 1, 3, 10},
        {'d', false, true, true, false, false, true, true, 1, 1, 20},
        {'p', true, false, true, true, false, true, true, 1, 3, 20},
        {'t', false, false, true, true, true, true, false, 0, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        TProduct::SetConfiguredEdition(c.letter, false);
        // The accessor hands back an existing object whatever letter is configured, so the old one
        // has to go before Get(true). Deleting null does nothing.
        delete TProduct::Get(false);   // one made earlier by other code
        // The pointer destroys the edition at the end of the pass, before the next letter is made.
        std::unique_ptr<TProduct> edition(TProduct::Get(true));
        TPreferences p;
        // Values a user changed before the reset.
        p.mAskToSaveChanges = !c.ask;
        // 77 is neither of the expected values 0 and 1, so the reset has to write this member in
        // each edition.
        p.mFindZoomFlag = 77;
        p.SetFactoryDefaults(edition.get());
        EXPECT_EQ(p.mAskToSaveChanges, c.ask);
        EXPECT_EQ(p.mWholeSkyZoom, c.wholeSky);
        EXPECT_EQ(p.mHorizonHold, c.horizonHold);
        EXPECT_EQ(p.mZenithNadirMarkers, c.zenith);
        EXPECT_EQ(p.mStampEveryFrame, c.stamp);
        EXPECT_EQ(p.mPanToObjects, c.panTo);
        EXPECT_EQ(p.mAniIFlag, c.aniI);
        EXPECT_EQ(p.mFindZoomFlag, c.findZoom);
        EXPECT_EQ(p.mMovieBrowserMode, c.movieMode);
        EXPECT_EQ(p.mLinkNumber, c.link);
    }
    // Puts back the letter that other tests expect.
    TProduct::SetConfiguredEdition('y', false);
}

// What a factory reset gives, for no edition and for each edition: the record's text as the
// preferences file keeps it, the values the file does not keep, and the range of each key.
// CAELIX_WRITE_OPTION_GOLDEN=1 writes the kept file from the present code instead.
std::string FactoryDump(const TProduct* edition) {
    TPreferences p;
    // Comes before the defaults, so that filling this throwaway record sends no messages.
    p.StopBroadcasting();
    p.SetFactoryDefaults(edition);
    const io_test::Bytes text = TextOf(p);
    std::ostringstream out;
    // Labels, spaces and order are part of the kept file: changing them here makes the comparison
    // fail until the file is written again. The int cast prints the flag as a number and not as a
    // character.
    out << std::string(text.begin(), text.end()) << "\nframing " << p.mFramingHoldAzimuth << ' '
        << p.mFramingHoldAltitude << " step rate " << p.mDefaultStepRate << " texture " << int(p.mTextureFlag)
        << " shared panels " << p.mSharedPanelSwitch << " panels";
    for (int16_t height : p.mPanelLayout) out << ' ' << height;
    out << " sound set open " << p.mSoundSetOpen << '\n';
    return out.str();
}

// A file that cannot be opened gives an empty string, which the caller takes as missing. Binary
// mode keeps line ends as they are stored, so the comparison is byte for byte.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(PreferenceRecord, FactoryValuesAndRangesStayAsKept) {
    // The dump without an edition is made first, then the five editions in a fixed order, then the
    // ranges in table order. Reordering the preference table can therefore change the text with no
    // value changed.
    std::string dump = "no edition\n" + FactoryDump(nullptr);
    for (char letter : {'y', 'j', 'd', 'p', 't'}) {
        TProduct::SetConfiguredEdition(letter, false);
        delete TProduct::Get(false);
        std::unique_ptr<TProduct> edition(TProduct::Get(true));
        dump += std::string("edition ") + letter + '\n' + FactoryDump(edition.get());
    }
    TProduct::SetConfiguredEdition('y', false);
    for (const PreferenceField& f : PreferenceFields()) {
        // Keys without a range give null and get no line, so adding or dropping a range also shows
        // as a difference.
        if (const PreferenceField* range = FindPreferenceRange(f.listID, f.item))
            dump += "range " + std::to_string(f.listID) + '/' + std::to_string(f.item) + ' ' +
                    std::to_string(range->low) + ' ' + std::to_string(range->high) + '\n';
    }
#ifdef _WIN32
    // The Windows program looks for the folder on drive Z:, so that drive has to lead to it.
    const std::string path = std::string("Z:") + CAELIX_OPTION_GOLDEN_DIR + "/preferences_factory.txt";
#else
    const std::string path = std::string(CAELIX_OPTION_GOLDEN_DIR) + "/preferences_factory.txt";
#endif
    // Looks at the first character alone, so "1" writes the file and "0" or an unset variable
    // compares. A writing run returns early and passes without checking anything.
    if (const char* write = std::getenv("CAELIX_WRITE_OPTION_GOLDEN"); write != nullptr && *write == '1') {
        std::ofstream(path, std::ios::binary) << dump;
        return;
    }
    const std::string kept = ReadWhole(path);
    // Stops here, so that a missing file is reported as such and not as a difference over the
    // whole text.
    ASSERT_FALSE(kept.empty()) << path << " is missing";
    EXPECT_EQ(kept, dump);
}

// A name that passes can be joined to a folder without leaving it: both slashes, the drive colon,
// "." and ".." are refused, as are an empty name and a control character. A leading dot or a space
// is fine.
TEST(BareFileNames, OnlyNamesWithoutAFolder) {
    const std::pair<const char*, bool> cases[] = {
        {"Options", true},  {"My Options.txt", true}, {".hidden", true}, {"", false},
        {".", false},       {"..", false},             {"a/b", false},   {"a\\b", false},
        {"C:name", false},  {"tab\there", false},
    };
    for (const auto& [name, bare] : cases) EXPECT_EQ(IsBareFileName(LStr255(name)), bare) << name;
}

}  // namespace
