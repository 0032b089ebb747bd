// The catalogue converter on small sources: objects land in the cell that holds them,
// brightest first, with their sizes, angle and texts; header lines and data lines that break
// the rules end the conversion with their own message and line; a cancelled or failed build
// leaves the file that was there and no temporary file anywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include "foundation/core/exceptions.h"
#include "foundation/io/file_replace.h"
#include "foundation/io/file_stream.h"
#include "stars/converters/custom_converter.h"
#include "support/test_environment.h"
#include "tests/stars/custom_catalogue_support.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using namespace custom_test;

struct Alerts {
    std::vector<std::string> messages, explanations;
};
Alerts gAlerts;

using caelix_test::Text;

void RecordAlert(const LString& message, const LString& explanation) {
    gAlerts.messages.push_back(Text(message));
    gAlerts.explanations.push_back(Text(explanation));
}

std::string ErrorText(int16_t item, int32_t line) {
    std::string text = Text(LStr255(10053, item));
    const size_t star = text.find('*');
    if (star != std::string::npos) text.replace(star, 1, std::to_string(line));
    return text;
}

// The data file could not be written, and why: a reason of the file alerts (0: the
// converter's general advice).
std::string WriteFailureText(int16_t reasonItem) {
    return Text(LStr255(10053, kConverterWriteFailedItem)) + " " +
           (reasonItem != 0 ? Text(LStr255(10151, reasonItem)) : Text(LStr255(10053, kConverterWriteAdviceItem)));
}

// A progress display that cancels at its nth report of the step.
int gCancelAt = -1;
std::string gCancelStep;
class CancellingFeedback : public TConverterFeedback {
public:
    void SetUp(int32_t) override {}
    void SetTitle(const LString&) override {}
    void SetStatus(const char* text, int32_t) override { Report(text); }
    void UpdateDisplay(const char* text, int32_t) override { Report(text); }

private:
    void Report(const char* text) {
        if (text != nullptr && gCancelStep == text && gCancelAt-- == 0) ThrowLException(520);
    }
};

const char* const kHeader =
    "#Custom\tName\tTest Objects\n"
    "#custom\tCount\t20\n"
    "#Custom\tColumn\t1\tMajor Axis\n"
    "#Custom\tColumn\t2\tMinor Axis\n"
    "#Custom\tColumn\t3\tPosition Angle\n"
    "#Custom\tColumn\t4\tNotes\n"
    "// a comment before the data\n";

// Unsorted on purpose; three objects share the cell of M 31 (row 5, column 0).
const char* const kObjects =
    "3\t6\t8.5\t1\t10.6847917\t41.2690556\tM 31\t177.83\t69.66\t35.0\tGreat spiral\n"
    "1\t1\t\t0\t83.8221\t-5.3911\tTrapezium cluster\t4.0\t4.0\t\n"
    "2\t4\t9.0\t2\t283.3962\t33.0286\tRing Nebula\t1.4\tbig\t\tx\n"
    "4\t6\t7.0\t0\t10.0\t41.0\tNo sizes\n"
    "5\t8\t12.0\t0\t0.0\t89.9\tNear the pole\n"
    "6\t8\t12.0\t0\t200.0\t-89.9\tSouth pole\n"
    "7\t8\t5.0\t0\t12.0\t41.1\t \t\n";

class CustomConverter : public testing::Test {
protected:
    void SetUp() override {
        folder = caelix_test::MakeScratchFolder("converter");
        gAlerts = Alerts{};
        previousMessage = SetConverterMessageProc(RecordAlert);
        previousMaker = SetConverterFeedbackMaker(
            [] { return std::unique_ptr<TConverterFeedback>(std::make_unique<CancellingFeedback>()); });
        gCancelAt = -1;
    }
    void TearDown() override {
        SetConverterMessageProc(previousMessage);
        SetConverterFeedbackMaker(previousMaker);
        caelix_io::FailNthReplaceForTesting(0);
    }
    // Converts the text into target; true when the build completed.
    bool Convert(const std::string& text, const std::string& target, std::string* temporary = nullptr) {
        FSSpec sourceSpec, targetSpec;
        const std::string source = WriteSource(folder, "source.txt", text);
        EXPECT_EQ(PathToFileSpec(source.c_str(), sourceSpec), noErr);
        const OSErr named = PathToFileSpec(target.c_str(), targetSpec);   // -43: not there yet
        EXPECT_TRUE(named == noErr || named == fnfErr);
        LFileStream stream(sourceSpec);
        stream.OpenData(1);
        TCustomConverter converter(stream);
        if (temporary != nullptr) *temporary = converter.TemporaryPath();
        if (temporary != nullptr && !temporary->empty()) {
            EXPECT_TRUE(std::filesystem::exists(*temporary));
        }
        return converter.Convert(&targetSpec);
    }
    // Files of the folder other than the source and the target.
    std::vector<std::string> Strays(const std::string& target) {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string path = entry.path().string();
            if (path != folder + "source.txt" && path != target) out.push_back(path);
        }
        return out;
    }

    std::string folder;
    TConverterFeedbackMaker previousMaker = nullptr;
    TConverterMessageProc previousMessage = nullptr;
};

TEST_F(CustomConverter, ObjectsLandInTheirCellsBrightestFirstWithSizesAndTexts) {
    const std::string target = folder + "objects.dat";
    std::string temporary;
    ASSERT_TRUE(Convert(std::string(kHeader) + kObjects, target, &temporary));
    EXPECT_TRUE(gAlerts.messages.empty());
    EXPECT_FALSE(temporary.empty());
    EXPECT_FALSE(std::filesystem::exists(temporary)) << "the sorted text goes with its converter";
    const BuiltCatalogue built = ReadBuiltCatalogue(target);
    ASSERT_NE(built.header, nullptr);
    const CustomHeader& h = *built.header;
    EXPECT_EQ(h.fileKind, kCustomCatalogueKind);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.name + 1), h.name[0]), "Test Objects");
    EXPECT_EQ(h.rows, 20);
    EXPECT_EQ(h.columns, 20);
    EXPECT_EQ(h.capHeight, 4);
    EXPECT_EQ(h.bandHeight, 4);
    EXPECT_EQ(h.sectorWidth, 10);
    EXPECT_EQ(h.firstLevel, -9999);
    EXPECT_NEAR(h.largestFirstSize, 177.83 * std::numbers::pi / 10800.0, 1e-6);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.columnNames[3].data() + 1), h.columnNames[3][0]), "Notes");
    ASSERT_EQ(built.objects.size(), 7u);
    const double source[][2] = {{83.8221, -5.3911},   {283.3962, 33.0286}, {10.6847917, 41.2690556},
                                {10.0, 41.0},         {0.0, 89.9},         {200.0, -89.9},
                                {12.0, 41.1}};
    std::vector<int> seen(8, 0);
    for (const FoundObject& found : built.objects) {
        const uint32_t id = found.object.identifier;
        ASSERT_TRUE(id >= 1 && id <= 7) << id;
        ++seen[id];
        double ra, dec;
        ObjectPlace(found.object, ra, dec);
        EXPECT_NEAR(dec, source[id - 1][1], 1e-6) << id;
        if (std::fabs(dec) < 89.0) {
            EXPECT_NEAR(ra, source[id - 1][0], 1e-6) << id;
        }
        // The cell that holds the place: 9 degrees of declination by 18 of right ascension.
        const int row = int((90.0 - dec) / 9.0);
        EXPECT_EQ(found.row, row) << id;
        EXPECT_EQ(found.column, row == 0 || row == 19 ? 0 : int(ra / 18.0)) << id;
        if (found.object.textPosition != kNoObjectText) {
            EXPECT_EQ(found.entryOffset, int32_t(found.indexInCell) * kCustomObjectSize) << id;
            EXPECT_EQ(found.entryColumn, found.column);
            EXPECT_EQ(found.entryRow, found.row);
        }
    }
    for (int id = 1; id <= 7; ++id) EXPECT_EQ(seen[size_t(id)], 1) << id;
    auto object = [&](uint32_t id) -> const FoundObject& {
        for (const FoundObject& found : built.objects)
            if (found.object.identifier == id) return found;
        return built.objects.front();
    };
    // The cell of M 31 in level order, its level that of the brightest.
    EXPECT_EQ(object(7).indexInCell, 0u);
    EXPECT_EQ(object(4).indexInCell, 1u);
    EXPECT_EQ(object(3).indexInCell, 2u);
    EXPECT_EQ(object(3).cellLevel, 500);
    EXPECT_EQ(object(3).object.level, 850);
    EXPECT_EQ(object(3).object.kind, 5);
    EXPECT_EQ(object(3).object.group, 1);
    EXPECT_NEAR(object(3).object.firstSize, 177.83 * std::numbers::pi / 10800.0, 1e-7);
    EXPECT_NEAR(object(3).object.secondSize, 69.66 * std::numbers::pi / 10800.0, 1e-7);
    EXPECT_NEAR(object(3).object.angle, 35.0 * std::numbers::pi / 180.0, 1e-6);
    EXPECT_EQ(object(3).text, "M 31\t\t\t\tGreat spiral");
    // No magnitude: level -9999, the lowest level code.
    EXPECT_EQ(object(1).object.level, -9999);
    EXPECT_EQ(object(1).cellLevel, -400);
    EXPECT_EQ(object(1).object.angle, kNoObjectSize);
    // A size that is not a number, an empty angle, no size columns at all.
    EXPECT_EQ(object(2).object.secondSize, kNoObjectSize);
    EXPECT_EQ(object(2).object.angle, kNoObjectSize);
    EXPECT_EQ(object(4).object.firstSize, kNoObjectSize);
    // Blanks and tabs only: no text.
    EXPECT_EQ(object(7).object.textPosition, kNoObjectText);
}

// A declared count between 45,000 and 100,000 no longer strips the spaces from the texts.
TEST_F(CustomConverter, TextsKeepTheirSpacesWhateverTheDeclaredCount) {
    for (const char* count : {"1000", "50000", "100000"}) {
        const std::string target = folder + "spaces.dat";
        ASSERT_TRUE(Convert(std::string("#Custom\tCount\t") + count + "\n1\t1\t5\t0\t10\t10\tTwo words here\n", target));
        const BuiltCatalogue built = ReadBuiltCatalogue(target);
        ASSERT_EQ(built.objects.size(), 1u) << count;
        EXPECT_EQ(built.objects[0].text, "Two words here") << count;
    }
}

TEST_F(CustomConverter, BrokenLinesEndTheConversionWithTheirMessageAndLine) {
    struct Case {
        std::string text;
        int16_t item;
        int32_t line;
    } cases[] = {
        {"#Custom\tBogus\t1\n1\t1\t5\t0\t10\t10\tx\n", 1, 1},
        {"#Custom\tName\tA\n1\t1\t5\n", 3, 2},
        {"1\t1\t5\t0\tabc\t10\tx\n", 4, 1},
        {"1\t1\t5\t0\t10\t91\tx\n", 5, 1},
        {"1\t1\t5\t0\t10\tnone\tx\n", 5, 1},
        {"#Custom\tGroupColour\t50\t1\t1\t1\n1\t1\t5\t0\t10\t10\tx\n", 6, 1},
        {"1\t1\t120\t0\t10\t10\tx\n", 7, 1},
        {"1\t1\t5\t50\t10\t10\tx\n", 8, 1},
        {"#Custom\tCount\t0\n", 9, 1},
        {"#Custom\tCount\t20000000\n", 9, 1},
        {"#Custom\tEpoch\tnot a year\n1\t1\t5\t0\t10\t10\tx\n", 10, 1},
        {"#Custom\tLayerOrder\t1000\n", 11, 1},
        {"#Custom\tColumn\t9\tMajor Axis\n", 12, 1},
        {"1\t9\t5\t0\t10\t10\tx\n", 14, 1},
        {"#Custom\tSizeValue\t0\n", 16, 1},
        {"#Custom\tName\tA name of thirty-two characters..\n", 17, 1},
        {"#Custom\tKind\t1\tA kind name of thirty characters\n", 18, 1},
        {"#Custom\tCount\t2\n1\t1\t5\t0\t10\t10\tx\n2\t1\t5\t0\t10\t11\tx\n3\t1\t5\t0\t10\t12\tx\n", 21, 4},
        {"#Custom\tGroupNote\t-1\tx\n", 28, 1},
        {"#Custom\tOptionGroup\t499\n", 33, 1},
    };
    for (const Case& c : cases) {
        gAlerts = Alerts{};
        const std::string target = folder + "broken.dat";
        std::filesystem::remove(target);
        EXPECT_FALSE(Convert(c.text, target)) << c.text;
        ASSERT_FALSE(gAlerts.explanations.empty()) << c.text;
        EXPECT_EQ(gAlerts.explanations[0], ErrorText(c.item, c.line)) << c.text;
        EXPECT_FALSE(std::filesystem::exists(target)) << c.text;
        EXPECT_TRUE(Strays(target).empty()) << c.text;
    }
}

TEST_F(CustomConverter, AThousandHeaderLinesAreTooManyAndNineHundredNinetyNineAreNot) {
    for (int lines : {999, 1000}) {
        gAlerts = Alerts{};
        std::string text;
        for (int i = 0; i < lines; ++i) text += "#Custom\tMagnitudeLimit\t11\n";
        text += "1\t1\t5\t0\t10\t10\tx\n";
        const bool built = Convert(text, folder + "header.dat");
        EXPECT_EQ(built, lines == 999) << lines;
        if (lines == 1000) {
            ASSERT_FALSE(gAlerts.explanations.empty());
            EXPECT_EQ(gAlerts.explanations[0], ErrorText(2, 1000));
        }
    }
}

// Cancelled while sorting, while chunking, or unable to swap the finished file in: the old
// file stays as it was and no temporary file is left.
TEST_F(CustomConverter, ACancelledOrFailedBuildKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const std::string target = folder + "kept.dat";
    struct Case {
        const char* step;
        int at;
        bool failSwap;
        std::string told;
    } cases[] = {{"Reading", 0, false, ErrorText(19, 0)},
                 {"Chunking", 3, false, ErrorText(19, 0)},
                 {"", -1, true, WriteFailureText(0)}};   // a write of no known cause
    for (const Case& c : cases) {
        std::ofstream(target, std::ios::binary) << "old catalogue";
        gAlerts = Alerts{};
        gCancelStep = c.step;
        gCancelAt = c.at;
        caelix_io::FailNthReplaceForTesting(c.failSwap ? 1 : 0, 1);
        std::string temporary;
        EXPECT_FALSE(Convert(std::string(kHeader) + kObjects, target, &temporary)) << c.step;
        caelix_io::FailNthReplaceForTesting(0);
        ASSERT_FALSE(gAlerts.explanations.empty()) << c.step;
        EXPECT_EQ(gAlerts.explanations[0], c.told) << c.step;
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old catalogue") << c.step;
        EXPECT_TRUE(Strays(target).empty()) << c.step;
        if (!temporary.empty()) {
            EXPECT_FALSE(std::filesystem::exists(temporary)) << c.step;
        }
    }
}

#ifndef _WIN32
// A disk that fills up while the file is written: the user is told the file could not be
// written, not that a line of the source is wrong, and the old file stays.
TEST_F(CustomConverter, AFullDiskIsToldAsSuchAndKeepsTheOldFile) {
    const std::string target = folder + "kept.dat";
    std::ofstream(target, std::ios::binary) << "old catalogue";
    FSSpec sourceSpec, targetSpec;
    const std::string source = WriteSource(folder, "source.txt", std::string(kHeader) + kObjects);
    ASSERT_EQ(PathToFileSpec(source.c_str(), sourceSpec), noErr);
    ASSERT_EQ(PathToFileSpec(target.c_str(), targetSpec), noErr);
    bool converted = true;
    {
        LFileStream stream(sourceSpec);
        stream.OpenData(1);
        TCustomConverter converter(stream);
        // Files stop growing at 2000 bytes, as on a disk with that much room left.
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        small.rlim_cur = 2000;
        void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        converted = converter.Convert(&targetSpec);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_FALSE(converted);
    ASSERT_FALSE(gAlerts.explanations.empty());
    EXPECT_EQ(gAlerts.explanations[0], WriteFailureText(10));   // the disk is full
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old catalogue");
    EXPECT_TRUE(Strays(target).empty());
}
#endif

// A data file that cannot be made where it was asked for is told with why from the system's
// error, as a document's save is: a folder that is not there, a read-only file.
TEST_F(CustomConverter, AnUnwritableTargetIsToldWithWhy) {
    const std::string readOnly = folder + "locked.dat";
    std::ofstream(readOnly, std::ios::binary) << "old catalogue";
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    struct Restore {
        std::string path;
        ~Restore() { std::filesystem::permissions(path, std::filesystem::perms::owner_all); }
    } restore{readOnly};
    // Root writes over a read-only file where the system lets it.
    const bool mayRefuse = !std::ofstream(readOnly, std::ios::app).is_open();
    struct Case {
        std::string target;
        int16_t reasonItem;
    };
    std::vector<Case> cases = {{folder + "no such folder/new.dat", 12}};
    if (mayRefuse) cases.push_back({readOnly, 9});
    for (const Case& c : cases) {
        gAlerts = Alerts{};
        FSSpec sourceSpec, targetSpec;
        const std::string source = WriteSource(folder, "source.txt", std::string(kHeader) + kObjects);
        ASSERT_EQ(PathToFileSpec(source.c_str(), sourceSpec), noErr);
        PathToFileSpec(c.target.c_str(), targetSpec);
        LFileStream stream(sourceSpec);
        stream.OpenData(1);
        TCustomConverter converter(stream);
        EXPECT_FALSE(converter.Convert(&targetSpec)) << c.target;
        ASSERT_EQ(gAlerts.explanations.size(), 1u) << c.target;
        EXPECT_EQ(gAlerts.explanations[0], WriteFailureText(c.reasonItem)) << c.target;
    }
    std::ifstream in(readOnly, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old catalogue");
}

// Positions of another epoch are precessed to J2000; one under 0.3 days from J2000 is not.
TEST_F(CustomConverter, PositionsOfAnotherEpochArePrecessedToJ2000) {
    struct Case {
        const char* epoch;
        double ra, dec;          // as given
        double wantRA, wantDec;  // J2000
        double tolerance;
    } cases[] = {
        // M 31 at B1950.0 (00h 40m 00.3s, +40 deg 59' 43") and at J2000.
        {"1950.0", 10.00125, 40.99528, 10.68479, 41.26906, 0.01},
        {"2000.0002", 10.68479, 41.26906, 10.68479, 41.26906, 1e-7},
    };
    for (const Case& c : cases) {
        const std::string target = folder + "epoch.dat";
        const std::string line = "1\t6\t4.4\t0\t" + std::to_string(c.ra) + "\t" + std::to_string(c.dec) + "\tM 31\n";
        ASSERT_TRUE(Convert(std::string("#Custom\tEpoch\t") + c.epoch + "\n" + line, target)) << c.epoch;
        const BuiltCatalogue built = ReadBuiltCatalogue(target);
        ASSERT_EQ(built.objects.size(), 1u);
        double ra, dec;
        ObjectPlace(built.objects[0].object, ra, dec);
        EXPECT_NEAR(ra, c.wantRA, c.tolerance / std::cos(dec * std::numbers::pi / 180.0)) << c.epoch;
        EXPECT_NEAR(dec, c.wantDec, c.tolerance) << c.epoch;
    }
}

// The largest grid's southern-most band reaches into the south cap: every object is still
// found once through the chunks a reader uses.
TEST_F(CustomConverter, TheLargestGridKeepsEveryObjectWhereItsBandMeetsTheSouthCap) {
    std::string text = "#Custom\tCount\t1000001\n";
    int id = 0;
    for (double dec : {-84.0, -80.0, -77.0, -72.0, 30.0})
        for (double ra = 1.0; ra < 360.0; ra += 11.0)
            text += std::to_string(++id) + "\t1\t5\t0\t" + std::to_string(ra) + "\t" + std::to_string(dec) + "\tx\n";
    const std::string target = folder + "large.dat";
    ASSERT_TRUE(Convert(text, target));
    const BuiltCatalogue built = ReadBuiltCatalogue(target);
    ASSERT_NE(built.header, nullptr);
    EXPECT_EQ(built.header->columns, 100);
    EXPECT_EQ(built.header->rows, 60);
    std::vector<int> seen(size_t(id) + 1, 0);
    for (const FoundObject& found : built.objects) ++seen[found.object.identifier];
    for (int i = 1; i <= id; ++i) EXPECT_EQ(seen[size_t(i)], 1) << i;
}

TEST(ShellSortKeys, SortsAscending) {
    std::vector<TSortKey> keys;
    const double values[] = {3.0, -1.0, 2.0, 2.0, 0.5, -7.0, 2.0, 9.0, 1.0, 0.0, -1.0, 4.0, 2.0, 3.5};
    for (size_t i = 0; i < std::size(values); ++i) keys.push_back({values[i], uint32_t(i), 0});
    ShellSortKeys(keys.data(), keys.size());
    for (size_t i = 1; i < keys.size(); ++i) EXPECT_LE(keys[i - 1].declination, keys[i].declination);
}

}  // namespace
