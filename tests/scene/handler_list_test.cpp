/*
 * Checks a list of layer handlers, first filled by hand and then started from data folders. The
 * early tests add TestLH handlers and read the kinds back in list order, which is the drawing
 * order. The start tests write small files into a scratch folder, let the list read them through a
 * registry, and look at the resulting handlers, alerts and exits. The recording reporter is not
 * handed to the list, so it has to exist before the start whose messages it collects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "solarsystem/planet_handler.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/test_environment.h"
#include "toolbox/clock.h"
#include "toolbox/resource_files.h"
#include "foundation/core/exceptions.h"

using namespace scene_test;

namespace {

// Kind and order are separate because they can differ: 59000 sorts at 40000, and 5600 shares the
// order 5500 with kind 5500.
struct KindOrder {
    int32_t kind;
    int32_t order;
};

// The built-in kinds in registration order.
constexpr KindOrder kBuiltIns[] = {{1000, 1000}, {55000, 55000}, {60000, 60000}, {59000, 40000},
                                   {3000, 3000}, {5000, 5000},   {5500, 5500},   {5600, 5500},
                                   {7000, 7000}, {6000, 6000},   {57000, 57000}, {10000, 10000}};

// Walks the list by index, so one comparison of the result checks count, membership and order
// together.
std::vector<int32_t> Kinds(const TLHList& list) {
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < list.CountHandlers(); ++i) kinds.push_back(list.GetHandler(i)->GetKindId());
    return kinds;
}

// The table is not sorted by order: 6000 comes after 7000, and 59000 after 60000. With order
// 40000, kind 59000 must end up before 55000, and 5600 stays behind 5500, which has the same order
// and was added first.
TEST(HandlerList, KeepsHandlersInDrawingOrder) {
    TLHList list;
    for (const KindOrder& k : kBuiltIns) list.AddHandler(std::make_unique<TestLH>(k.kind, k.order), false);
    EXPECT_EQ(Kinds(list), (std::vector<int32_t>{1000, 3000, 5000, 5500, 5600, 6000, 7000, 10000, 59000, 55000,
                                                 57000, 60000}));
    list.AddHandler(std::make_unique<TestLH>(9000, 9000), false);       // stars
    // The place comes from the order, not the kind: 7600 falls between 7000 and 9000, although
    // this kind id is the largest in the list.
    list.AddHandler(std::make_unique<TestLH>(12345678, 7600), false);   // an image list
    list.AddHandler(std::make_unique<TestLH>(777, 2000), false);        // a panorama
    EXPECT_EQ(Kinds(list), (std::vector<int32_t>{1000, 777, 3000, 5000, 5500, 5600, 6000, 7000, 12345678, 9000,
                                                 10000, 59000, 55000, 57000, 60000}));
    // The lookup goes by kind, so the shared order 5500 does not lead to the other handler; a kind
    // not in the list gives null.
    EXPECT_EQ(list.FindHandler(5600)->GetOrder(), 5500);
    EXPECT_EQ(list.FindHandler(4711), nullptr);
}

TEST(HandlerList, ReplaceRemovesEveryHandlerOfTheKind) {
    TLHList list;
    list.AddHandler(std::make_unique<TestLH>(300, 10, "old"), false);
    list.AddHandler(std::make_unique<TestLH>(300, 20, "older"), false);
    list.AddHandler(std::make_unique<TestLH>(400, 5), false);
    // The true asks for replacement and drops both earlier handlers of kind 300, whatever their
    // orders. The new one has order 1 and so stands before 400, which has order 5.
    list.AddHandler(std::make_unique<TestLH>(300, 1, "plug-in"), true);
    EXPECT_EQ(Kinds(list), (std::vector<int32_t>{300, 400}));
    LStr255 name;
    list.FindHandler(300)->GetName(name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "plug-in");
}

TEST(HandlerList, ShellSortExchangesOnlyPairsThatCompareAsAfter) {
    // Equal keys are never exchanged with each other directly.
    std::vector<std::pair<int, char>> items = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {2, 'e'}};
    // A positive result means that x belongs after y. Keys 0 and 1 put d and b first, and the
    // three items of key 2 come out as a, c, e. A Shell sort does not keep equal items in input
    // order in general, since an exchange over a gap can carry one past its equal.
    ShellSortItems(items, [](const auto& x, const auto& y) { return x.first > y.first ? 1 : (x.first < y.first ? -1 : 0); });
    std::string order;
    for (auto& i : items) order += i.second;
    EXPECT_EQ(order, "dbace");
}

// The layers are made while a situation is constructed, so the handlers are added first. Three
// handlers give two layers: kind 2000 makes none and leaves no empty place, and 9000, though added
// first, follows 1000.
TEST(HandlerList, MakesOneLayerPerHandlerInDrawingOrder) {
    ProgramHandlerList program;
    program.Add(9000, 9000);
    TestLH* background = program.Add(1000, 1000);
    TestLH* silent = program.Add(2000, 2000);
    silent->makesNoLayer = true;
    TSituation first;
    TSituation second;
    EXPECT_EQ(background->layersMade, 2);   // one per situation
    ASSERT_EQ(first.CountLayers(), 2);
    EXPECT_EQ(first.GetLayer(0)->GetKindId(), 1000);
    EXPECT_EQ(first.GetLayer(1)->GetKindId(), 9000);
    EXPECT_NE(first.GetLayer(0), second.GetLayer(0));
    EXPECT_EQ(first.GetLayer(0)->GetSituation(), &first);
    EXPECT_EQ(first.GetLayer(0)->GetHandler(), background);
}

// ---- the start ----

std::vector<uint8_t> FileBytes(const std::string& path) {
    // A file that cannot be opened gives an empty vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The stream is closed on return, so the file is complete before a list reads it. No bytes still
// create a file, which is how Empty.dat comes about.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::unique_ptr<TLayerHandler> MakeBackground() { return std::make_unique<TestLH>(1000, 1000); }
std::unique_ptr<TLayerHandler> MakeStars() { return std::make_unique<TestLH>(9000, 9000); }

// Counts successful loads only, as the loader throws before it gets to the increment. The test
// that reads it sets it to zero first.
int gCatalogueLoads = 0;
// A data kind whose loader takes the stream when its second byte is 1 and throws otherwise.
void LoadTestCatalogue(TLHList&, std::unique_ptr<LStream>& stream) {
    // The first byte holds the data kind, so the loader moves to the second by an absolute seek,
    // wherever the stream stood.
    stream->Seek(1, kStreamFromStart);
    if (stream->ReadUByte() != 1) ThrowLException(eofErr);
    ++gCatalogueLoads;
    stream.reset();
}

constexpr THandlerMaker kTestBuiltIns[] = {MakeBackground, MakeStars};
// The first number is matched with a file's first byte: {11, 1} goes to LoadTestCatalogue, which
// accepts it, and {11, 0} goes there too and is refused.
constexpr TDataKindEntry kTestKinds[] = {{2, 9, LoadSolarSystemDataFile}, {11, 10, LoadTestCatalogue}};
const THandlerRegistry kTestRegistry{.builtIns = kTestBuiltIns, .dataKinds = kTestKinds};

// Of the eight files two load and four raise an alert. The file of unknown kind 5 and the text
// file are passed over silently. A damaged file must not stop the scan, so the intact planets and
// catalogue load whatever their place in it.
TEST(HandlerListStart, ScansDataFilesSkippingDamagedOnesWithAMessage) {
    const std::string folder = caelix_test::MakeScratchFolder("scan");
    WriteFile(folder + "Planets.dat", FileBytes(caelix_test::BuiltInPlanetsPath()));
    WriteFile(folder + "Damaged planets.dat", {2, 0, 0});   // a header cut short
    WriteFile(folder + "Good catalogue.dat", {11, 1});
    WriteFile(folder + "Bad catalogue.dat", {11, 0});
    WriteFile(folder + "Old.dat", {8, 0, 0, 0});
    WriteFile(folder + "Unknown.dat", {5, 1, 2});
    WriteFile(folder + "Empty.dat", {});
    WriteFile(folder + "Notes.txt", {'h', 'i', '\r', '\n'});
    gCatalogueLoads = 0;

    RecordingReporter reporter;
    TLHList list;
    TValueList preferences(nullptr);
    list.Initialize(preferences, kTestRegistry, {folder});

    EXPECT_EQ(gCatalogueLoads, 1);
    ASSERT_NE(list.GetPlanetData(), nullptr);
    EXPECT_TRUE(list.GetPlanetData()->HasPlanetData());
    auto* planets = dynamic_cast<TPlanetLH*>(list.FindHandler(10000));
    ASSERT_NE(planets, nullptr);
    ASSERT_NE(planets->GetPlanetData().GetStaticRoot(), nullptr);   // the bodies were built
    // The registry makes only 1000 and 9000; the planets' handler 10000 joins them during the
    // start.
    EXPECT_EQ(Kinds(list), (std::vector<int32_t>{1000, 9000, 10000}));
    EXPECT_TRUE(reporter.exits.empty());

    // Damaged solar-system data (kind 2: item 3), a damaged catalogue (kind 11: item 12),
    // the unreadable empty file (item 1), and the obsolete file naming its path.
    std::vector<std::string> alerts = reporter.alerts;
    // Sorted so that the checks do not depend on the order in which the folder is read.
    std::sort(alerts.begin(), alerts.end());
    ASSERT_EQ(alerts.size(), 4u) << testing::PrintToString(alerts);
    EXPECT_EQ(alerts[0], "A custom catalogue is damaged.");
    EXPECT_EQ(alerts[1], "A data file could not be read.");
    EXPECT_NE(alerts[2].find(folder + "Old.dat"), std::string::npos) << alerts[2];
    EXPECT_EQ(alerts[3], "The solar-system data file is damaged.");
}

TEST(HandlerListStart, PreferencesAreReadAfterDefaultsForEveryHandler) {
    const std::string folder = caelix_test::MakeScratchFolder("prefs");
    // With the solar-system data in place the start runs through without the alert for missing
    // data.
    WriteFile(folder + "Planets.dat", FileBytes(caelix_test::BuiltInPlanetsPath()));
    RecordingReporter reporter;
    TLHList list;
    TValueList preferences(nullptr);
    list.Initialize(preferences, kTestRegistry, {folder});
    auto* background = static_cast<TestLH*>(list.FindHandler(1000));
    // The base constructor's call does not reach the kind; the start's calls do.
    EXPECT_EQ(background->calls, (std::vector<std::string>{"defaults", "read"}));
}

TEST(HandlerListStart, WithoutSolarSystemDataAlertsAndEndsTheProgram) {
    const std::string folder = caelix_test::MakeScratchFolder("nodata");
    WriteFile(folder + "Good catalogue.dat", {11, 1});
    RecordingReporter reporter;
    TLHList list;
    TValueList preferences(nullptr);
    // The second folder does not exist. That alone raises no alert: the single one expected is
    // about the missing solar-system data. The exit is only recorded, so control comes back here.
    list.Initialize(preferences, kTestRegistry, {folder, folder + "missing/"});
    ASSERT_EQ(reporter.alerts.size(), 1u);
    EXPECT_EQ(reporter.alerts[0], "The solar-system data file is missing or damaged. Please reinstall the program.");
    EXPECT_EQ(reporter.buttons[0], 25);
    ASSERT_EQ(reporter.exits.size(), 1u);
    EXPECT_EQ(reporter.exits[0], (std::pair<int32_t, int32_t>{1, 1}));
}

TEST(HandlerListStart, AHelpFilesStringsAreFoundWhileTheListLives) {
    const std::string folder = caelix_test::MakeScratchFolder("help");
    FSSpec spec;
    MakeFileSpecFromPath((folder + "Guide.hlp").c_str(), &spec);
    ASSERT_EQ(CreateResourceFile(spec, FourCC("Cxlx"), FourCC("xHLP")), noErr);
    const ResFileRefNum writer = OpenResourceFile(spec, kReadWritePermission);
    ASSERT_GE(writer, 0);
    // A string list is a two-byte count, high byte first, then Pascal strings: 0, 1 is one item,
    // and 9 is the length of "Help text".
    const uint8_t list[] = {0, 1, 9, 'H', 'e', 'l', 'p', ' ', 't', 'e', 'x', 't'};   // one item
    const unsigned char noName[] = {0};
    ASSERT_EQ(AddResource(FourCC("STR#"), 30999, noName, list, int32_t(sizeof list)), noErr);
    CloseResourceFile(writer);

    auto item = [] {
        unsigned char text[256];
        GetStringListItem(text, 30999, 1);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    };
    const ResFileRefNum current = CurrentResourceFile();
    {
        // The inner block ends the list's life before the last check, which expects the string to
        // be gone with it.
        TLHList handlers;
        handlers.LoadDataFolder(THandlerRegistry{}, folder);
        EXPECT_EQ(item(), "Help text");
        EXPECT_EQ(CurrentResourceFile(), current);   // new resources still go where they went
    }
    EXPECT_EQ(item(), "");
}

// The stamp is taken first, so the clock can only be level or ahead. Masking the difference to 16
// bits survives a wrap: stamp 0xFFFF and ticks 0 give 1, not a huge number.
TEST(HandlerListStart, TimeStampWordsCarryTheTickClockInTheLowHalf) {
    const uint32_t stamp = TLHList::MakeTimeStampWord();
    const uint32_t ticks = TickCount() & 0xFFFFu;
    EXPECT_LE((ticks - (stamp & 0xFFFFu)) & 0xFFFFu, 2u);
}

}  // namespace
