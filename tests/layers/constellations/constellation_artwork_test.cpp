// The constellation artwork: the built artwork file read at start, written back whole and
// read again unchanged; where a picture goes on the screen and at which resolution; and the
// layer drawing the pictures of the visible entries at the options' intensity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/sky_illustration.h"
#include "tests/layers/constellations/constellation_data_folder.h"
#include "tests/layers/constellations/constellation_test_projection.h"
#include "tests/support/test_environment.h"

namespace {

using constellation_test::TestProjection;

// The path is put together on the first call and kept in a function static, so the returned
// reference stays valid for every test that opens the file.
const std::string& BuiltArtwork() {
    static const std::string path = caelix_test::ProgramFolder() + "Constellation Verrow.dat";
    return path;
}

// Opens the file and consumes its first byte, the kind, so the stream handed to
// CreateIllustrations stands at the first record. The EXPECTs only record a failure and carry on.
// The caller owns the returned stream.
std::unique_ptr<LStream> OpenPastKind(const std::string& path) {
    FSSpec spec;
    EXPECT_EQ(PathToFileSpec(path.c_str(), spec), noErr);
    auto stream = std::make_unique<LFileStream>(spec);
    stream->OpenData(kReadPermission);
    EXPECT_EQ(stream->ReadUByte(), kArtworkFileKind);
    return stream;
}

// Searches the raw names from entry 0 to 88 for an exact match. Without one it records a failure
// and returns 100, which lies outside that range and so can't pass for a real entry.
uint8_t EntryNamed(const TConstellationDI& di, const std::string& latin) {
    for (uint8_t i = 0; i < 89; ++i) {
        LStr255 name;
        di.GetRawConstellationName(i, name);
        if (std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()) == latin) return i;
    }
    ADD_FAILURE() << latin;
    return 100;
}

// Compares with plain equality, not a tolerance: both records come from the stored form, so one
// trip through write and read has to give back the same numbers. The entry number goes into each
// message because the caller loops.
void ExpectSameRecord(const TSkyIllustration& a, const TSkyIllustration& b, int entry) {
    auto same = [&](const TCartesian& p, const TCartesian& q) {
        EXPECT_EQ(p.x, q.x) << entry;
        EXPECT_EQ(p.y, q.y) << entry;
        EXPECT_EQ(p.z, q.z) << entry;
    };
    same(a.GetCentre(), b.GetCentre());
    // Corners are numbered from 1 to 4 here, unlike the arrays of four that SetPlacement takes.
    for (int k = 1; k <= 4; ++k) same(a.GetCorner(k), b.GetCorner(k));
    EXPECT_EQ(a.GetValueA(), b.GetValueA()) << entry;
    EXPECT_EQ(a.GetValueB(), b.GetValueB()) << entry;
    EXPECT_EQ(a.GetValueC(), b.GetValueC()) << entry;
    EXPECT_EQ(a.GetCornerScale(), b.GetCornerScale()) << entry;
}

TEST(ConstellationArtwork, ExportedFileReadsBackEqualAndReplacesTheOldOneWhole) {
    TConstellationDI built;
    built.CreateIllustrations(OpenPastKind(BuiltArtwork()));
    ASSERT_TRUE(built.HasIllustrations());
    // The stored integer 6 stands for 6 / 65536, about 0.0000916. A reader that skipped the
    // scaling would give 6, far outside the tolerance.
    EXPECT_NEAR(built.GetIllustration(0)->GetValueA(), 6 / 65536.0, 1e-12) << "value A as 16.16";

    // An older, longer file in the way: the export leaves nothing of it behind.
    const std::string path = (std::filesystem::temp_directory_path() / "caelix-artwork-export.dat").string();
    {
        // The 20000 bytes are more than the export writes, so an export that overwrote without
        // truncating would keep the old length. The inner block closes the stream, and so flushes
        // it, before the export starts.
        std::ofstream old(path, std::ios::binary);
        old << std::string(20000, 'x');
    }
    FSSpec target;
    ASSERT_EQ(PathToFileSpec(path.c_str(), target), noErr);
    ASSERT_EQ(built.WriteArtworkFile(target), 0);
    // The kind byte, 89 records of 74 bytes and 4 bytes more: 1 + 6586 + 4 = 6591.
    EXPECT_EQ(std::filesystem::file_size(path), 1u + 89u * 74u + 4u);

    {   // the reader keeps its file open while it lives
        TConstellationDI again;
        again.CreateIllustrations(OpenPastKind(path));
        for (uint32_t i = 0; i < 89; ++i) ExpectSameRecord(*built.GetIllustration(i), *again.GetIllustration(i), int(i));
        EXPECT_EQ(again.GetIllustration(88)->GetNameItem(), 177) << "entry i is named by item 2i + 1";
        EXPECT_EQ(again.GetIllustration(89), nullptr);

        // The entries are made once: a second source is dropped.
        again.CreateIllustrations(nullptr);
        // The null source has no records to offer, so an unchanged entry 5 shows that the first
        // set was neither cleared nor rebuilt.
        ExpectSameRecord(*built.GetIllustration(5), *again.GetIllustration(5), 5);
    }
    std::filesystem::remove(path);
}

TEST(ConstellationArtwork, AShortFileFailsAtStart) {
    const std::string path = (std::filesystem::temp_directory_path() / "caelix-artwork-short.dat").string();
    {
        std::ifstream in(BuiltArtwork(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream out(path, std::ios::binary);
        // Keeps the kind byte, 40 whole records and 10 bytes of the next, 2971 bytes in all. The
        // cut falls inside a record, so reading has to fail partway through one and not at a clean
        // boundary.
        out << bytes.substr(0, 1 + 40 * 74 + 10);
    }
    TConstellationDI di;
    // The kind byte is intact, so OpenPastKind succeeds and the exception has to come from reading
    // the records.
    EXPECT_THROW(di.CreateIllustrations(OpenPastKind(path)), LException);
    std::filesystem::remove(path);
}

// The pictures lie on their constellations, each under its entry's first name; Puppis, Vela
// and the two parts of Serpens have none.
TEST(ConstellationArtwork, BuiltPicturesLieOnTheirConstellations) {
    // Declared before di, so the folder is in force while di is made and used, and is put back
    // only after di has been destroyed.
    const constellation_test::ProgramDataFolder data;
    TConstellationDI di;
    di.CreateIllustrations(OpenPastKind(BuiltArtwork()));
    for (const char* latin : {"Orion", "Ursa Major", "Cygnus", "Scorpius", "Leo", "Andromeda"}) {
        const uint8_t entry = EntryNamed(di, latin);
        TSkyIllustration& picture = *di.GetIllustration(entry);
        // Looking up the constellation under the picture's centre must lead back to the same
        // index, which ties the order of the artwork records to the order of the constellations.
        EXPECT_EQ(di.FindConstellationAt(picture.GetCentre()), entry) << latin;
        EXPECT_TRUE(picture.HasPicture()) << latin;
    }
    for (const char* latin : {"Puppis", "Vela", "Serpens Caput", "Serpens Cauda"})
        EXPECT_FALSE(di.GetIllustration(EntryNamed(di, latin))->HasPicture()) << latin;
    // Each comparison adds 0 or 1. The expected 85 is the 89 entries less the four without a
    // picture; the extension has to match in lower case where paths are case-sensitive.
    int pictures = 0;
    for (const auto& file : std::filesystem::directory_iterator(caelix_test::ProgramFolder() + "Artwork"))
        pictures += file.path().extension() == ".png";
    EXPECT_EQ(pictures, 85);
}

// ---- placing a picture ----

// A picture whose corners lie at screen rectangles around the view's centre (400, 300).
class ArtworkPlan : public testing::Test {
protected:
    // Turns screen corners into directions with the projection that Plan is later given, so
    // planning should land on the same rectangle. The corners go row by row: for 100 by 100 at the
    // default centre they are (350, 250), (450, 250), (350, 350) and (450, 350).
    void Place(float width, float height, float centreH = 400, float centreV = 300) {
        std::array<TCartesian, 4> corners;
        const float x[4] = {centreH - width / 2, centreH + width / 2, centreH - width / 2, centreH + width / 2};
        const float y[4] = {centreV - height / 2, centreV - height / 2, centreV + height / 2, centreV + height / 2};
        for (size_t k = 0; k < 4; ++k) projection.UnprojectFPointToFrame(4, x[k], y[k], corners[k]);
        TCartesian centre;
        projection.UnprojectFPointToFrame(4, centreH, centreV, centre);
        picture.SetPlacement(centre, corners);
    }
    // The rectangle is given as top, left, bottom, right, so the view is 800 wide and 600 high.
    // The tests read plan only after a true result.
    bool Plan(int32_t detail = 3, bool crowded = false) {
        return picture.Plan(projection, FRect(0, 0, 600, 800), detail, crowded, plan);
    }
    TestProjection projection{84.0, 2.0, 700.0};
    // GoogleTest builds a new fixture for each test, so a corner scale or loaded size set in one
    // test doesn't reach another.
    TSkyIllustration picture;
    TIllustrationPlan plan;
};

// The two cases differ only in height, which counts half: 8 adds 4 and 10 adds 5. The limit of 14
// is itself refused.
TEST_F(ArtworkPlan, SmallPicturesAreLeftOutFrom14PixelsDown) {
    Place(10, 8);   // 10 + 8 / 2 = 14
    EXPECT_FALSE(Plan());
    Place(10, 10);   // 15
    ASSERT_TRUE(Plan());
    EXPECT_NEAR(plan.measure, 15.0, 1e-3);
}

// The measure times detail / 3 is compared with the full size and with half of it; reaching a
// threshold is enough for the higher level. Crowding then takes one level off: side 400 measures
// 600, which would be level 2, and gives level 1.
TEST_F(ArtworkPlan, ResolutionFollowsTheSizeOnTheScreen) {
    struct Case {
        float side;
        int32_t detail;
        bool crowded;
        int32_t fullSize;   // 0: not loaded yet (thresholds 300 and 150)
        uint8_t level;
    };
    // A square of side s measures 1.5 s.
    const Case cases[] = {
        {90, 3, false, 0, 0},              // 135, below 150: quarter size
        {100, 3, false, 0, 1},             // 150: half size
        {180, 3, false, 0, 1},             // 270
        {200, 3, false, 0, 2},             // 300: full size
        {400, 3, true, 0, 1},              // crowded: one level lower
        {800.0f / 3, 1, false, 600, 0},    // 400 / 3 = 133, below 300 of a 600-pixel picture
        {800.0f / 3, 3, false, 600, 1},    // 400, below 600
    };
    for (const Case& c : cases) {
        // All cases share one picture, so the size is set anew each time; -1 puts it back to not
        // loaded, where 300 serves as the full size.
        picture.NoteLoadedSize(2, c.fullSize > 0 ? c.fullSize : -1, c.fullSize > 0 ? c.fullSize : -1);
        Place(c.side, c.side);
        ASSERT_TRUE(Plan(c.detail, c.crowded)) << c.side;
        EXPECT_EQ(plan.level, c.level) << c.side << " detail " << c.detail;
    }
}

// The half side of 50 becomes 100, so the corners move from 350 and 450 to 300 and 500 across. The
// quad runs round the outline from top-left by way of bottom-left, while Place supplies rows: its
// second corner comes out as quad[3].
TEST_F(ArtworkPlan, TheCornerScaleWidensTheQuadAndCountsInTheSizeLimit) {
    Place(100, 100);
    picture.SetCornerScale(2);
    ASSERT_TRUE(Plan());
    EXPECT_NEAR(plan.quad[0].h, 300, 0.05) << "top-left pushed to twice its distance";
    EXPECT_NEAR(plan.quad[0].v, 200, 0.05);
    EXPECT_NEAR(plan.quad[2].h, 500, 0.05) << "bottom-right";
    EXPECT_NEAR(plan.quad[2].v, 400, 0.05);
    EXPECT_NEAR(plan.quad[1].h, 300, 0.05) << "bottom-left";
    EXPECT_NEAR(plan.quad[1].v, 400, 0.05);
    EXPECT_NEAR(plan.quad[3].h, 500, 0.05) << "top-right";
    EXPECT_NEAR(plan.quad[3].v, 200, 0.05);
    Place(760, 760);   // (760 + 760) x 2 = 3040 pixels: too large only with the scale
    EXPECT_FALSE(Plan());
    picture.SetCornerScale(1);
    EXPECT_TRUE(Plan());
}

TEST_F(ArtworkPlan, PicturesOffTheViewOrBehindTheViewerAreLeftOut) {
    // The picture spans 1450 to 1550 across, well beyond the right edge at 800.
    Place(100, 100, 1500, 300);
    EXPECT_FALSE(Plan()) << "off to the right";
    Place(100, 100, 860, 300);
    EXPECT_TRUE(Plan()) << "partly in view";
    std::array<TCartesian, 4> behind;
    // 264 is 84 + 180 and the declination changes sign, so this direction is exactly opposite the
    // one the projection looks at.
    behind.fill(constellation_test::Direction(264.0, -2.0));
    picture.SetPlacement(constellation_test::Direction(264.0, -2.0), behind);
    EXPECT_FALSE(Plan());
}

// Twenty times 50 + 50 is 2000, which is still accepted; 2001 is not. A picture of zero size
// counts as over-magnified even at a small measure.
TEST(ConstellationArtwork, PicturesMagnifiedMoreThanTwentyTimesAreLeftOut) {
    EXPECT_FALSE(TSkyIllustration::IsOverMagnified(2000, 50, 50));
    EXPECT_TRUE(TSkyIllustration::IsOverMagnified(2001, 50, 50));
    EXPECT_TRUE(TSkyIllustration::IsOverMagnified(10, 0, 0));
}

// ---- the layer draws them ----

class PictureCanvas : public TConstellationCanvas {
public:
    void DrawSegment(FPoint, FPoint, const TRGBColor&, float) override { ++segments; }
    void DrawLabel(FPoint, const LString&, const TRGBColor&) override {}
    // Notes the level asked for and reports a square picture: 128, 256 or 512 pixels for levels 0,
    // 1 and 2. A level above 2 would make the shift count negative. Loading never fails here, and
    // the level is left as requested.
    bool LoadPicture(TSkyIllustration& p, uint8_t& level, int32_t& width, int32_t& height) override {
        loaded.push_back(&p);
        levels.push_back(level);
        width = height = 512 >> (2 - level);
        return true;
    }
    // Keeps only the last alpha, so a check on it speaks for the final picture drawn.
    void DrawPicture(TSkyIllustration& p, const std::array<FPoint, 4>&, double a) override {
        drawn.push_back(&p);
        alpha = a;
    }
    int segments = 0;
    std::vector<TSkyIllustration*> loaded, drawn;
    std::vector<uint8_t> levels;
    double alpha = 0;
};

class ArtworkLayer : public testing::Test {
protected:
    // Runs once for the suite, so its tests share one data object, and sizes noted on its entries
    // last from test to test. The artwork is read before the move, which leaves di empty.
    static void SetUpTestSuite() {
        auto di = std::make_unique<TConstellationDI>();
        di->CreateIllustrations(OpenPastKind(BuiltArtwork()));
        SetConstellationDI(std::move(di));
    }
    static void TearDownTestSuite() { SetConstellationDI(nullptr); }
    void SetUp() override {
        layer = std::make_unique<TConstellationLayer>(nullptr, &handler, GetConstellationDI());
        view.projection = &projection;
        view.canvas = &canvas;
        view.viewRect = FRect(0, 0, 600, 800);
        layer->Options().SetIllustrationsShown(true);
    }
    // In force during each test but not during SetUpTestSuite, which runs before a fixture object
    // exists.
    const constellation_test::ProgramDataFolder data;
    TestProjection projection{84.0, 2.0, 700.0};
    PictureCanvas canvas;
    TConstellationView view;
    TConstellationLH handler;
    // Declared after handler, so the layer is destroyed before the object whose address it holds.
    std::unique_ptr<TConstellationLayer> layer;
};

TEST_F(ArtworkLayer, VisibleEntriesDrawTheirPicturesAtTheOptionsIntensity) {
    bool redraw = false;
    layer->DrawFrame(view, redraw);
    TConstellationDI& di = *GetConstellationDI();
    TSkyIllustration* orion = di.GetIllustration(EntryNamed(di, "Orion"));
    EXPECT_NE(std::find(canvas.drawn.begin(), canvas.drawn.end(), orion), canvas.drawn.end());
    EXPECT_DOUBLE_EQ(canvas.alpha, 0.5) << "intensity 32768 of 65536";
    EXPECT_EQ(canvas.segments, 0) << "no boundaries or figures were asked for";
    // The canvas reports 128, 256 or 512 by level, and scaling back up gives 512 each time, so
    // this holds whichever level the layer chose.
    EXPECT_EQ(orion->GetFullWidth(), 512) << "the full size follows from the first load";
}

TEST_F(ArtworkLayer, PrintingDrawsNoPictures) {
    view.printing = true;
    bool redraw = false;
    layer->DrawFrame(view, redraw);
    // Checks the loads, so a picture fetched and then not drawn would fail too.
    EXPECT_TRUE(canvas.loaded.empty());
}

// A highlighted picture shows at the options' intensity, but whole in a scene that never
// becomes current (layout kind 4); the intensity comes back either way.
TEST_F(ArtworkLayer, AHighlightedPictureIsWholeInASceneOfKindFour) {
    const TConstellationHighlight saved = ConstellationHighlight();
    // The highlight is shared by the whole program. Restoring it in a destructor also covers the
    // early return of the ASSERT in the loop.
    struct Restore {
        TConstellationHighlight saved;
        ~Restore() { ConstellationHighlight() = saved; }
    } restore{saved};
    // Only the fourth flag, the picture, is on. With the option for illustrations switched off
    // below, a drawn picture can come only from the highlight.
    ConstellationHighlight() = TConstellationHighlight{false, false, false, true, TRGBColor(0xDDDD, 0, 0)};
    layer->Options().SetIllustrationsShown(false);
    layer->Options().SetIntensity(16384);
    TConstellationDI& di = *GetConstellationDI();
    const uint8_t orion = EntryNamed(di, "Orion");
    for (const auto& [kind, alpha] : {std::pair<uint8_t, double>{0, 0.25}, {4, 1.0}}) {
        // A new canvas for each pass makes the count of one picture apply to that pass alone.
        canvas = PictureCanvas();
        view.unnamedHighlight = kind == 4;
        // No figure is passed, since the picture is found by the entry index. The expected alpha
        // is 16384 / 65536 = 0.25, or 1.0 for kind 4.
        layer->DrawHighlighted(view, nullptr, orion, TConstellationLayer::kHighlightColours, LStr255());
        ASSERT_EQ(canvas.drawn.size(), 1u) << "kind " << int(kind);
        EXPECT_EQ(canvas.drawn[0], di.GetIllustration(orion));
        EXPECT_DOUBLE_EQ(canvas.alpha, alpha) << "kind " << int(kind);
    }
    EXPECT_EQ(layer->Options().GetIntensity(), 16384);
    EXPECT_FALSE(layer->Options().AreIllustrationsShown());
}

}  // namespace
