// The program's sky window standing on the Earth: the plain ground in the day and night
// colours (limited by the far horizon), the orange compass point under north, and ground
// panoramas through their texture chunks, read back from the frames.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/win32/body_pictures.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "scene/view/projector.h"
#include "tests/horizon/win32/ground_window_support.h"

namespace {

using namespace program_test;
using namespace ground_window;

// The plain ground takes the Earth's day or night green, held to the far horizon's limit of
// 10,000 (39 of 255); the night's 0x1111 stays under it (17). OpenGL and software frames.
class PlainGround : public GroundWindow, public testing::WithParamInterface<std::tuple<double, int, bool>> {};

TEST_P(PlainGround, GreenOfDayOrNight) {
    const auto [julianDay, green, openGL] = GetParam();
    StartOnTheEarth(kHorizonSourceNone, julianDay, openGL);
    if (HasFatalFailure()) return;
    const std::vector<Rgb> c = ColoursAt({HorizonDirection(180.0, -3.0)}, HorizonDirection(180.0, 0.0));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].red, 0);
    EXPECT_NEAR(c[0].green, green, 1);
    EXPECT_EQ(c[0].blue, 0);
}

INSTANTIATE_TEST_SUITE_P(GroundWindow, PlainGround,
                         testing::Values(std::make_tuple(kNoonJ2000, 39, true), std::make_tuple(kMidnightJ2000, 17, true),
                                         std::make_tuple(kNoonJ2000, 39, false),
                                         std::make_tuple(kMidnightJ2000, 17, false)));

TEST_F(GroundWindow, NorthsLabelStandsOrangeUnderTheHorizon) {
    StartOnTheEarth(kHorizonSourceNone, kMidnightJ2000);
    if (HasFatalFailure()) return;
    scene->GetProjector().SetGazeDirection(kFrameLocal, HorizonDirection(0.0, 0.0), true);
    scene->DrawNow();
    FPoint north;
    ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(kFrameLocal, HorizonDirection(0.0, -0.57), north));
    hooks.points.clear();
    for (int dv = 28; dv <= 46; dv += 2)
        for (int dh = -6; dh <= 6; dh += 2) hooks.points.push_back(FPoint{north.v + dv, north.h + dh});
    scene->ForceFullRedraw();
    scene->DrawNow();
    int orange = 0;
    for (const Rgb& c : hooks.colours)
        if (c.red > 150 && c.green > 100 && c.blue < 60) ++orange;
    EXPECT_GT(orange, 0) << "the label's box holds no orange pixel";
    hooks.points = {FPoint{north.v + 36, north.h + 60}};
    scene->ForceFullRedraw();
    scene->DrawNow();
    ASSERT_EQ(hooks.colours.size(), 1u);
    EXPECT_LT(hooks.colours[0].red, 100) << "beside the label the ground is plain";
}

// A 400 x 100 picture: grey, its column 100 red and its row 50 blue. With the default
// placement the band runs from 10 degrees below to 10 above the horizon, column 100 at
// azimuth 90 and row 50 on the horizon.
class PanoramaFixture : public GroundWindow, public testing::WithParamInterface<bool> {
protected:
    void WriteFixture(const std::string& folder) {
        PictPixels image;
        image.width = 400;
        image.height = 100;
        image.pixels.assign(size_t(400 * 100), 0x505050);
        for (int v = 0; v < 100; ++v)
            for (int h = 98; h < 103; ++h) image.pixels[size_t(v * 400 + h)] = 0xFF0000;
        for (int v = 48; v < 53; ++v)
            for (int h = 0; h < 400; ++h)
                if (h < 98 || h >= 103) image.pixels[size_t(v * 400 + h)] = 0x0000FF;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(EncodeImageBytes(image, kImageBMP, 0, bytes));
        std::filesystem::create_directories(folder);
        FILE* f = std::fopen((folder + "/marks.bmp").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        TValueList description(nullptr);
        description.SetCStringPair("Picture", "marks.bmp");
        description.SetCStringPair("Name", "Marks");
        description.SetCStringPair("TopDistance", "0");
        description.SetCStringPair("BottomDistance", "0");
        FSSpec spec;
        PathToFileSpec((folder + "/marks.txt").c_str(), spec);
        ASSERT_EQ(TValueListText::WriteToFile(description, &spec), noErr);
    }
};

// Through texture chunks on the OpenGL path, through software chunks and the rasteriser on
// the other.
TEST_P(PanoramaFixture, MarkerColumnAndRowStandAtTheirDirections) {
    const bool openGL = GetParam();
    const std::string folder = caelix_test::MakeScratchFolder("panorama-marks");
    WriteFixture(folder);
    if (HasFatalFailure()) return;
    StartOnTheEarth(kHorizonSourceNone, kNoonJ2000, openGL);
    if (HasFatalFailure()) return;
    TPanoramaList list(folder);
    ASSERT_EQ(list.GetCount(), 1);
    bool drawn = false;
    hooks.extra = [&](TScene& s) { drawn = list.DrawPanorama(1, s, s.GetViewRectF(), 0.0, nullptr, nullptr, false, false); };
    const std::vector<Rgb> c = ColoursAt({HorizonDirection(90.0, 5.0), HorizonDirection(60.0, 0.0), HorizonDirection(60.0, 5.0),
                                          HorizonDirection(60.0, 15.0)},
                                         HorizonDirection(75.0, 0.0));
    ASSERT_TRUE(drawn);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_TRUE(c[0].red > 200 && c[0].blue < 60) << "column at 90: " << c[0].red << "," << c[0].green << "," << c[0].blue;
    EXPECT_TRUE(c[1].blue > 200 && c[1].red < 60) << "row on the horizon: " << c[1].red << "," << c[1].blue;
    EXPECT_TRUE(std::abs(c[2].red - 80) < 10 && std::abs(c[2].blue - 80) < 10) << "grey between the marks";
    EXPECT_FALSE(std::abs(c[3].red - 80) < 10 && std::abs(c[3].green - 80) < 10) << "above the band";
    const TPanorama* panorama = list.GetPanorama(1);
    EXPECT_EQ(openGL ? panorama->TextureChunks().size() : panorama->SoftwareChunks().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(GroundWindow, PanoramaFixture, testing::Bool());

// The Earth's shipped panorama is the first of the folder: Grossmugl, four texture chunks.
TEST_F(GroundWindow, GrossmuglStandsAroundTheEarthInFourChunks) {
    StartOnTheEarth(kHorizonSourcePanorama, kNoonJ2000);
    if (HasFatalFailure()) return;
    ColoursAt({HorizonDirection(180.0, -3.0)}, HorizonDirection(180.0, 0.0));
    TPanoramaList* list = GetGroundPanoramaList();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->GetCount(), 8);
    LStr255 name;
    list->GetPanoramaName(1, name);
    EXPECT_EQ(Text(name), "Grossmugl");
    EXPECT_TRUE(list->GetPanorama(1)->IsLoaded());
    EXPECT_EQ(list->GetPanorama(1)->TextureChunks().size(), 4u);
    ASSERT_EQ(hooks.colours.size(), 1u);
    const Rgb& c = hooks.colours[0];
    EXPECT_FALSE(c.red == 0 && c.green == 39 && c.blue == 0) << "the picture covers the plain ground";
    EXPECT_LT(c.red + c.green + c.blue, 600) << "ground, not sky: " << c.red << "," << c.green << "," << c.blue;
}

// The Earth's other shipped landscapes, their sides joined or their fisheye picture unrolled by
// the build, stand around the observer when chosen by name: ground below the horizon, not sky.
TEST_F(GroundWindow, TheJoinedAndUnrolledLandscapesStandAroundTheEarth) {
    StartOnTheEarth(kHorizonSourcePanorama, kNoonJ2000);
    if (HasFatalFailure()) return;
    TPanoramaList* list = GetGroundPanoramaList();
    ASSERT_NE(list, nullptr);
    for (const char* name : {"Garching", "Guereins", "Hurricane", "Ocean", "Trees"}) {
        int32_t index = -1;
        ASSERT_TRUE(list->FindPanorama(LStr255(name), index)) << name;
        options->panoramaName = LStr255(name);
        const std::vector<Rgb> colours = ColoursAt({HorizonDirection(180.0, -10.0)}, HorizonDirection(180.0, 0.0));
        EXPECT_TRUE(list->GetPanorama(index)->IsLoaded()) << name;
        EXPECT_FALSE(list->GetPanorama(index)->TextureChunks().empty()) << name;
        ASSERT_EQ(colours.size(), 1u) << name;
        const Rgb& c = colours[0];
        EXPECT_FALSE(c.red == 0 && c.green == 39 && c.blue == 0) << name << ": the picture covers the plain ground";
    }
}

// The Moon over the Sun darkens the ground: Madras, Oregon, on 2017 August 21 is in the
// total eclipse at 17:20:37 UT (mid-totality, two minutes long) and in plain daylight at 20:00.
TEST_F(GroundWindow, APartialEclipseDarkensTheGround) {
    StartOnTheEarth(kHorizonSourceNone, kNoonJ2000);
    if (HasFatalFailure()) return;
    auto* location = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    location->SetLatitude(44.633 * kDegree, true);
    location->SetLongitude(-121.129 * kDegree, false, true);
    ASSERT_NE(location->GetBody(), nullptr);
    struct Case {
        double julianDay;
        bool dark;
    };
    for (const Case c : {Case{2457987.2226505, true}, Case{2457987.3333333, false}}) {
        situation->GetTime()->SetJulianDay(c.julianDay, false);
        scene->ForceFullRedraw();
        scene->DrawNow();
        double sine = 0.0, distance = 0.0;
        ASSERT_TRUE(SunAltitudeSine(*location->GetBody(), *location, sine, distance));
        EXPECT_GT(sine, 0.3) << "the Sun stands high at " << c.julianDay;
        EXPECT_EQ(IsSkyDark(*location->GetBody(), *location), c.dark) << c.julianDay;
    }
}

// While the horizon is edited every node of the scenery's profiles is marked by a yellow
// square, and the banner says so.
TEST_F(GroundWindow, EditedSceneryMarksItsNodes) {
    StartOnTheEarth(kHorizonSourceScenery, kNoonJ2000);
    if (HasFatalFailure()) return;
    auto* location = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    location->SetSceneryByName(LStr255("Geneva"));
    bool isDefault = true;
    T3DHorizonDrawer* drawer = location->GetSceneryDrawer(isDefault);
    ASSERT_NE(drawer, nullptr);
    ASSERT_FALSE(isDefault);
    const auto* profile = dynamic_cast<const THorizonProfile*>(drawer->Elements().at(0).get());
    ASSERT_NE(profile, nullptr);
    ASSERT_FALSE(profile->Nodes().empty());
    const TProfilePoint node = profile->Nodes()[profile->Nodes().size() / 2];
    scene->GetProjector().SetGazeDirection(kFrameLocal, HorizonDirection(node.azimuth, 1.0), true);
    scene->DrawNow();
    FPoint mark;
    ASSERT_TRUE(drawer->ProjectHorizonPoint(node.azimuth, node.height, profile->GetDistance(*drawer), mark));
    hooks.points = {mark};
    scene->ForceFullRedraw();
    scene->DrawNow();
    ASSERT_EQ(hooks.colours.size(), 1u);
    const Rgb before = hooks.colours[0];
    EXPECT_FALSE(before.red > 200 && before.green > 200 && before.blue < 60) << "no mark outside the editor";
    SetHorizonEditing(situation, true);
    scene->ForceFullRedraw();
    scene->DrawNow();
    ASSERT_EQ(hooks.colours.size(), 1u);
    const Rgb c = hooks.colours[0];
    EXPECT_TRUE(c.red > 200 && c.green > 200 && c.blue < 60) << c.red << "," << c.green << "," << c.blue;
}

// The options dialog over the program's first document: its panes show the set, and a
// change of source or panorama applies at once and enables the panes that belong to it.
TEST_F(GroundWindow, OptionsDialogShowsAndChangesTheSource) {
    StartOnTheEarth(kHorizonSourcePanorama, kNoonJ2000);
    if (HasFatalFailure()) return;
    options->panoramaName = LStr255("Jupiter");
    ASSERT_TRUE(options->HandleCommand(situation, cmd_HorizonOptions));
    const std::unique_ptr<TOptionsDialog> owned(OpenedOptionsDialog());
    TOptionsDialog* dialog = owned.get();
    ASSERT_NE(dialog, nullptr);
    auto value = [&](int32_t id) {
        LPane* pane = dialog->FindPaneWithId(PaneIDT(id));
        return pane != nullptr ? pane->GetNumericValue() : -99;
    };
    auto enabled = [&](int32_t id) {
        LPane* pane = dialog->FindPaneWithId(PaneIDT(id));
        return pane != nullptr && pane->IsEnabled();
    };
    auto* popup = dynamic_cast<LPopupButton*>(dialog->FindPaneWithId(PaneIDT(kPanoramaPopupPane)));
    ASSERT_NE(popup, nullptr);
    ASSERT_GE(popup->ItemCount(), 8);
    LStr255 first;
    popup->GetItemText(1, first);
    EXPECT_EQ(Text(first), "Grossmugl");
    int32_t jupiter = -1;
    GetGroundPanoramaList()->FindPanorama(LStr255("Jupiter"), jupiter);
    EXPECT_EQ(value(kPanoramaPopupPane), jupiter);
    EXPECT_EQ(value(kSourcePanoramaPane), 1);
    EXPECT_EQ(value(kSourceNonePane), 0);
    EXPECT_EQ(value(kGroundStyle1Pane), 1);
    EXPECT_TRUE(enabled(kPanoramaPopupPane));
    EXPECT_FALSE(enabled(kGroundStyle0Pane)) << "a panorama has no line-only ground";

    popup->SetNumericValue(1);
    EXPECT_EQ(Text(options->panoramaName), "Grossmugl");
    auto* plain = dynamic_cast<LControl*>(dialog->FindPaneWithId(PaneIDT(kSourceNonePane)));
    ASSERT_NE(plain, nullptr);
    plain->SetNumericValue(1);
    EXPECT_EQ(options->horizonSource, kHorizonSourceNone);
    EXPECT_FALSE(enabled(kPanoramaPopupPane));
    EXPECT_TRUE(enabled(kGroundStyle0Pane));
    EXPECT_EQ(value(kSourcePanoramaPane), 0);
}

}  // namespace

// In the total eclipse at Madras the Moon's disc hides the Sun and the corona shines round
// it; an hour and a half later the same points show the Sun's bright disc and its glare.
TEST_F(GroundWindow, TheTotallyEclipsedSunShowsItsCorona) {
    // The Sun's pictures from this run's data folder, looked for again after the test.
    std::filesystem::copy(caelix_test::ProgramFolder() + "Flares", DataFolder() + "Flares");
    UseBodyPictureFolder(std::string());
    struct PicturesForgotten {
        ~PicturesForgotten() { UseBodyPictureFolder(std::string()); }
    } forgotten;
    StartOnTheEarth(kHorizonSourceNone, kNoonJ2000);
    if (HasFatalFailure()) return;
    auto* location = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    location->SetLatitude(44.633 * kDegree, true);
    location->SetLongitude(-121.129 * kDegree, false, true);
    scene->SetFieldOfView(3.0 * kDegree, false);
    TDynamicPlanet* sun = situation->GetRoot()->FindBodyByCode(kSunCode);
    ASSERT_NE(sun, nullptr);
    // Centre, half a radius out, one and a half radii out, three radii out.
    auto coloursRoundTheSun = [&](double julianDay) {
        situation->GetTime()->SetJulianDay(julianDay, false);
        scene->ForceFullRedraw();
        scene->DrawNow();
        TCartesian toSun;
        GetViewDirection(*sun, toSun);
        scene->GetProjector().SetGazeDirection(5, toSun, true);
        scene->ForceFullRedraw();
        scene->DrawNow();
        const double r = sun->screenRadius;
        EXPECT_GT(r, 10.0);
        hooks.points.clear();
        for (double out : {0.0, 0.5, 1.5, 3.0}) hooks.points.push_back(FPoint{float(sun->screenV), float(sun->screenH + out * r)});
        scene->ForceFullRedraw();
        scene->DrawNow();
        return hooks.colours;
    };
    auto sum = [](const Rgb& c) { return c.red + c.green + c.blue; };
    const std::vector<Rgb> total = coloursRoundTheSun(2457987.2226505);
    ASSERT_EQ(total.size(), 4u);
    EXPECT_LT(sum(total[0]), 100) << "the Moon's dark disc";
    EXPECT_LT(sum(total[1]), 100);
    EXPECT_LT(sum(total[1]), sum(total[2]));
    EXPECT_GT(sum(total[2]), sum(total[3]) + 30) << "the corona, fading outward";
    EXPECT_GT(sum(total[2]), 90);
    const std::vector<Rgb> later = coloursRoundTheSun(2457987.2850000);
    ASSERT_EQ(later.size(), 4u);
    EXPECT_GT(sum(later[0]), 500) << "the Sun's disc after the eclipse";
}
