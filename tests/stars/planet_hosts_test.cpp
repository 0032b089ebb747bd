// The planet-host list: a small file naming real stars is read into hosts with their planets,
// whose values parse or stay not given; hosts are picked before the star under them while the
// marks are on, and a host in a document finds its planet again by the star's designation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "foundation/io/find_data_file.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "scene/layers/handler_list.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/selections/planet_hosts.h"
#include "stars/selections/sao_selection.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/memory_streams.h"
#include "stars/star_test_support.h"
#include "support/test_environment.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace star_test;

using caelix_test::Text;

class PlanetHosts : public testing::Test {
protected:
    void SetUp() override {
        folder = caelix_test::MakeScratchFolder("hosts");
        // The program now looks for its data in the scratch folder, where WriteList puts the host
        // list; the star catalogue itself comes from the program's folder.
        SetFolderKindLocation(kDataFolderKind, folder);
        auto made = std::make_unique<TStarLH>();
        made->AddDI(OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", true));
        // The plain pointer is taken before the handler moves into the list. The move leaves the
        // object where it is, so the pointer holds for as long as the list does.
        stars = made.get();
        list.AddHandler(std::move(made), false);
        PutSceneHandlerList(&list);
    }
    // Both settings are shared by the whole program and outlast the fixture; a handler list left
    // in place would point at a destroyed object in the next test.
    void TearDown() override {
        PutSceneHandlerList(nullptr);
        SetFolderKindLocation(kDataFolderKind, std::string());
    }
    // Binary mode keeps the line ends as the test wrote them. The stream is a temporary, closed at
    // the end of the statement, so the text is in the file before the hosts are read. Call this
    // before the first GetPlanetHosts, which reads the file once.
    void WriteList(const std::string& text) { std::ofstream(folder + "Planet Hosts.txt", std::ios::binary) << text; }

    std::string folder;
    TLHList list;
    TStarLH* stars = nullptr;
};

TEST_F(PlanetHosts, LinesGiveHostsWithTheirPlanetsAndSkipUnknownStars) {
    // Of the six lines four give hosts, in the order of the file: the unknown star and the line
    // with no star name are skipped. The first line ends in a carriage return and newline, the
    // others in a newline alone.
    WriteList("Vega\tVega test b\t1.5\t0.05\t12.25\t0.1\t88.5\t2031\r\n"
              "No Such Star\tx b\t1\t2\t3\t4\t5\t6\n"
              "Sirius\n"
              "Polaris\tPolaris test b\t2.5\tabc\t1e999\n"
              "Altair\tAltair test b\tnan\t-7.5\n"
              "\tnameless\t1\t2\n");
    TExtraSolarPlanetsData& hosts = stars->GetPlanetHosts();
    ASSERT_EQ(hosts.Count(), 4u);
    const TExtraSolarPlanetSelection& vega = hosts.At(0);
    ASSERT_NE(vega.GetPlanetName(), nullptr);
    EXPECT_EQ(Text(*vega.GetPlanetName()), "Vega test b");
    // The numbers follow the planet's name, so its first value has index 0. The last one stands
    // right before the carriage return and must still parse.
    const float expected[6] = {1.5f, 0.05f, 12.25f, 0.1f, 88.5f, 2031.0f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(vega.GetPlanetValue(i), expected[i]) << i;
    LStr255 name;
    vega.GetDisplayName(name, nullptr, true);
    EXPECT_EQ(Text(name), "Vega test b");
    // A line under 20 characters lists the star alone.
    const TExtraSolarPlanetSelection& sirius = hosts.At(1);
    EXPECT_EQ(sirius.GetPlanetName(), nullptr);
    sirius.GetDisplayName(name, nullptr, true);
    EXPECT_EQ(Text(name), "Sirius");
    // Values that are no finite numbers, and missing ones, are not given.
    const TExtraSolarPlanetSelection& polaris = hosts.At(2);
    EXPECT_FLOAT_EQ(polaris.GetPlanetValue(0), 2.5f);
    // Index 1 is a word, index 2 overflows to infinity, and 3 to 5 are missing from the line; all
    // of them must give the same marker.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(polaris.GetPlanetValue(i), kNoPlanetValue) << i;
    const TExtraSolarPlanetSelection& altair = hosts.At(3);
    EXPECT_EQ(altair.GetPlanetValue(0), kNoPlanetValue);
    // A value that is refused keeps its column, so -7.5 stays at index 1; a negative number is
    // accepted as it stands.
    EXPECT_FLOAT_EQ(altair.GetPlanetValue(1), -7.5f);
}

TEST_F(PlanetHosts, PlanetRowsShowEachValueOnceOrThatItIsNotGiven) {
    WriteList("Vega\tVega test b\t1.5\t0.05\t12.25\n");
    TExtraSolarPlanetSelection host(stars->GetPlanetHosts().At(0));
    std::vector<std::unique_ptr<TInfoAtom>> rows;
    host.BuildInfoAtoms(nullptr, rows);
    std::map<int32_t, std::string> values;
    for (const auto& row : rows) {
        LStr255 value;
        row->GetValueText(value, nullptr);
        // The identifier must be new when its row arrives. Storing alone would not show a
        // duplicate, since a second row would quietly replace the first.
        EXPECT_EQ(values.count(row->GetId()), 0u) << row->GetId();
        values[row->GetId()] = Text(value);
    }
    // The first value, 1.5, is shown in row 3005 and the third, 12.25, in row 3020. A row that is
    // absent makes at() throw, which fails the test as well.
    EXPECT_EQ(values.at(3005), "1.500 Jupiter masses");
    EXPECT_EQ(values.at(3020), "12.250 days");
    EXPECT_EQ(values.at(3030), "Not given");
    EXPECT_EQ(values.at(3050), "Not given");
    EXPECT_EQ(values.count(160), 1u);   // the star's own rows come first
}

TEST_F(PlanetHosts, AnEmptyOrMissingListHasNoHosts) {
    // This first call finds no file and settles on an empty list. The file written afterwards
    // changes nothing for this handler; other tests are not affected, since each builds a handler
    // of its own.
    EXPECT_EQ(stars->GetPlanetHosts().Count(), 0u);
    WriteList("Vega\tVega test b\t1.5\n");
    EXPECT_EQ(stars->GetPlanetHosts().Count(), 0u);   // read once a run
}

TEST_F(PlanetHosts, AHostInADocumentFindsItsPlanetByTheStarsDesignation) {
    WriteList("Vega\tVega test b\t1.5\t0.05\n");
    const TExtraSolarPlanetSelection& vega = stars->GetPlanetHosts().At(0);
    TValueList values(nullptr);
    vega.WriteToValueList(values, 1);
    // The object is rebuilt from its registered class and takes its planet from the host list,
    // which is still reachable through the scene's handlers.
    std::unique_ptr<TSelection> back = ReadRegisteredObjectFromValueList(values, 1);
    auto* host = dynamic_cast<TExtraSolarPlanetSelection*>(back.get());
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->GetPlanetName(), nullptr);
    EXPECT_EQ(Text(*host->GetPlanetName()), "Vega test b");
    EXPECT_FLOAT_EQ(host->GetPlanetValue(1), 0.05f);
    EXPECT_TRUE(host->IsSameObject(vega));
    // Without the list's entry the star comes back without a planet.
    PutSceneHandlerList(nullptr);
    std::unique_ptr<TSelection> alone = ReadRegisteredObjectFromValueList(values, 1);
    auto* star = dynamic_cast<TExtraSolarPlanetSelection*>(alone.get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->GetPlanetName(), nullptr);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(star->GetPlanetValue(i), kNoPlanetValue);
}

TEST_F(PlanetHosts, WhileMarkedAHostIsPickedBeforeTheStarUnderIt) {
    WriteList("Sirius\tSirius test b\t1\t2\t3\n");
    TStarLayer layer(nullptr, stars);
    TTestProjection projection(101.3, -16.7, 20, 400, 300);
    TStarFrame frame;
    // No canvas is set, since picking alone needs only the projection and the view.
    frame.projection = &projection;
    frame.view = projection.View();
    FPoint at;
    projection.ProjectFromFrame(4, Direction(101.2872, -16.7161), at);
    // With the marks off the very same place gives the catalogue star, although Sirius is in the
    // host list.
    std::unique_ptr<TSelection> picked = layer.PickFrame(frame, at.h, at.v, nullptr, 0.0);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetClassId(), kHTSelectionClassId);
    layer.Options().markExtrasolar = true;
    // The pointer is one pixel off the star, so a marked host does not need an exact hit.
    picked = layer.PickFrame(frame, at.h + 1.0f, at.v, nullptr, 0.0);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetClassId(), kPlanetHostSelectionClassId);
    TSelectionList near;
    // The pixel angle turns three pixels into the angle that the pick expects. The list may hold
    // the star as well, but the host must be in it exactly once.
    layer.PickFrame(frame, at.h, at.v, &near, projection.GetPixelAngle() * 3.0);
    int hosts = 0;
    for (int32_t i = 0; i < near.GetCount(); ++i) hosts += near.GetItem(i)->GetClassId() == kPlanetHostSelectionClassId;
    EXPECT_EQ(hosts, 1);
}

// A document's situation keeps a selected catalogue star, guide star, SAO star and planet host.
TEST_F(PlanetHosts, ASituationKeepsEveryKindOfStarSelection) {
    WriteList("Vega\tVega test b\t1.5\t0.05\n");
    std::vector<std::unique_ptr<TSelection>> kept;
    kept.push_back(stars->FindStarByName(LStr255("Sirius")));
    ASSERT_NE(kept[0], nullptr);
    // The three records built by hand point along different axes, this one along y and the SAO
    // star along z, so no two of them share a place.
    unsigned char guide[16] = {};
    StarRecordSetFixedDirection(guide, 0, 2147483647, 0);
    StoreBigEndian32(0x80000000u | 123u << 14 | 2u << 10 | 300u, guide + 12);
    kept.push_back(std::make_unique<THubbleSelection>(guide));
    unsigned char sao[kSAORecordSize] = {};
    StarRecordSetFixedDirection(sao, 0, 0, 2147483647);
    // The negative value goes through uint16_t and is stored as its two's complement, 65416, in
    // big-endian order.
    StoreBigEndian16(uint16_t(-120), sao + 12);
    sao[14] = 143;
    StoreBigEndian32(308, sao + 24);
    // The tabs inside the name show whether both formats carry the whole text and do not stop at
    // the first part.
    const LStr255 name("Polaris\ta\t1\tt");
    kept.push_back(std::make_unique<TSAOSelection>(sao, name));
    kept.push_back(stars->GetPlanetHosts().At(0).Clone());
    // Each pass starts from a fresh source and copy, so nothing left by the stream can help the
    // value list.
    for (bool stream : {true, false}) {
        TSituation source;
        for (const auto& object : kept) source.AddToSelection(object.get(), false, true);
        TSituation copy;
        if (stream) {
            LHandleStream bytes;
            source.WriteToStream(bytes, 31);
            // The stream stands at its end after writing and has to go back before it is read.
            bytes.Seek(0, kStreamFromStart);
            copy.ReadFromStream(bytes, 31);
        } else {
            TValueList values(nullptr);
            source.WriteToValueList(values);
            copy.ReadFromValueList(values);
        }
        const TSelectionList& back = copy.GetSelectionList();
        // The number is asserted first because the loop and the casts below index the list; the
        // order must be kept too.
        ASSERT_EQ(back.GetCount(), 4) << stream;
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(back.GetItem(i)->GetClassId(), kept[size_t(i)]->GetClassId()) << i;
            EXPECT_TRUE(back.GetItem(i)->IsSameObject(*kept[size_t(i)])) << i << " " << stream;
        }
        // This pointer hides the record array of the same name for the rest of the loop body.
        auto* sao = dynamic_cast<TSAOSelection*>(back.GetItem(2));
        ASSERT_NE(sao, nullptr);
        EXPECT_EQ(Text(sao->GetNameText()), Text(name));
        auto* host = dynamic_cast<TExtraSolarPlanetSelection*>(back.GetItem(3));
        ASSERT_NE(host, nullptr);
        ASSERT_NE(host->GetPlanetName(), nullptr);
        EXPECT_EQ(Text(*host->GetPlanetName()), "Vega test b");
    }
}

// Marks go round the hosts in view only while the options ask for them.
TEST_F(PlanetHosts, MarkedHostsGetARingInTheMarkColour) {
    WriteList("Sirius\tSirius test b\t1\t2\t3\nVega\tVega test b\t1\t2\t3\n");
    TStarLayer layer(nullptr, stars);
    TTestProjection projection(101.3, -16.7, 20, 400, 300);
    TRecordingCanvas canvas;
    TStarFrame frame;
    frame.projection = &projection;
    frame.canvas = &canvas;
    frame.view = projection.View();
    // The first frame is drawn with the marks off and must leave no line, so every line checked
    // later belongs to the second.
    layer.DrawFrame(frame, false);
    EXPECT_TRUE(canvas.lines.empty());
    layer.Options().markExtrasolar = true;
    layer.Options().planetHostMarkColour = TRGBColor(0xFFFF, 0, 0);
    layer.DrawFrame(frame, false);
    FPoint at;
    projection.ProjectFromFrame(4, Direction(101.2872, -16.7161), at);
    ASSERT_FALSE(canvas.lines.empty());   // Vega is out of view: one ring
    for (const TDrawnLine& line : canvas.lines) {
        // The ring is made of straight lines, so their ends are measured and not their middles,
        // which lie a little inside the circle of 4 px.
        EXPECT_NEAR(std::hypot(line.from.h - at.h, line.from.v - at.v), 4.0, 0.2);
        EXPECT_NEAR(std::hypot(line.to.h - at.h, line.to.v - at.v), 4.0, 0.2);
        EXPECT_FLOAT_EQ(line.colour.red, 1.0f);
        EXPECT_FLOAT_EQ(line.colour.green, 0.0f);
    }
    // The canvas also holds the star discs of both frames, so the small disc at the host's place
    // is searched for and not expected at a fixed index.
    const bool centreDisc = std::any_of(canvas.discs.begin(), canvas.discs.end(), [&](const TDrawnDisc& d) {
        return d.size == 1.0f && std::fabs(d.point.h - at.h) < 0.01f && std::fabs(d.point.v - at.v) < 0.01f;
    });
    EXPECT_TRUE(centreDisc);
}

}  // namespace
