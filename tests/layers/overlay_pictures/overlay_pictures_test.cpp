// The overlay pictures: the picture list, the descriptions with their named values and
// clamps, the distance bands and where a picture stands in the view.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "foundation/values/value_list.h"
#include "layers/overlay_pictures/overlay_picture_layer.h"
#include "tests/app/preference_test_folders.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// Make resolves the words in a description against mList. SetUp fills the list before each test,
// so "Corner" stands for placement 6, "Fixed" for No and "Add" for transfer mode 37.
class OverlayDescriptions : public testing::Test {
protected:
    TOverlayImage Make(const char* description) { return TOverlayImage(LStr255(description), mList); }
    void SetUp() override {
        mList.SetString(LStr255("Corner"), LStr255("6"), false);
        mList.SetString(LStr255("Fixed"), LStr255("No"), false);
        mList.SetString(LStr255("Add"), LStr255("37"), false);
    }
    TValueList mList{nullptr};
};

class OverlayList : public caelix_test::ProgramFoldersFixture {
protected:
    // The base class goes first because mFolder is built from mProgram, and the folder must exist
    // before WriteList puts a file in it.
    void SetUp() override {
        ProgramFoldersFixture::SetUp();
        StartWithDataFolder();
        mFolder = mProgram + "Caelix Data/Overlay Pictures/";
        std::filesystem::create_directories(mFolder);
    }
    void WriteList(const std::string& entries) {
        WriteFile(mFolder + "Overlay Pictures.txt",
                  "<!-- Caelix value list -->\r\n<values>\r\n" + entries + "</values>\r\n");
    }
    std::string mFolder;
};

// Nothing is escaped here, so keys and values must not contain a double quote.
std::string Entry(const std::string& key, const std::string& value) {
    return "<entry key=\"" + key + "\" value=\"" + value + "\">\r\n";
}

TEST_F(OverlayList, PicturesRunFromKeyZeroToTheFirstGap) {
    // Key 2 is missing, so the picture under key 3 is never reached and two remain.
    WriteList(Entry("OverlayPicture0", "a.png, 5") + Entry("OverlayPicture1", "b.png, 6") +
              Entry("OverlayPicture3", "c.png, 7"));
    // The handler reads the list while it is constructed, so the file has to be written first.
    TOverlayLH handler;
    ASSERT_EQ(handler.GetImages().size(), 2u);
    EXPECT_EQ(Text(handler.GetImages()[1]->GetFileName()), "b.png");
    WriteList(Entry("OverlayPicture1", "b.png, 6"));
    // Loading again replaces the earlier pictures. With key 0 gone, the gap comes at once and the
    // result is empty.
    handler.LoadImages();
    EXPECT_TRUE(handler.GetImages().empty());
}

TEST_F(OverlayList, NoListNoPictures) {
    TOverlayLH handler;
    EXPECT_TRUE(handler.GetImages().empty());
}

TEST_F(OverlayDescriptions, AShortDescriptionKeepsEveryDefault) {
    // Fields count by position: file name, placement, scaling, only around the Sun, transfer mode,
    // motion rule, then the appear, full-size, shrink and disappear distances. An empty field
    // keeps its default but still holds its place.
    const TOverlayImage image = Make("pic.png, 5, , , , 2");
    EXPECT_EQ(Text(image.GetFileName()), "pic.png");
    EXPECT_EQ(image.GetPlacement(), 5);
    EXPECT_EQ(image.GetMotionRule(), 2);
    EXPECT_TRUE(image.ScalesWithDistance());
    EXPECT_TRUE(image.OnlyAroundSun());
    EXPECT_EQ(image.GetTransferMode(), 36);
    EXPECT_EQ(image.GetAppearDistance(), 8.0e8);
    EXPECT_EQ(image.GetFullSizeDistance(), 1.0e9);
    EXPECT_EQ(image.GetShrinkDistance(), 1.4e9);
    EXPECT_EQ(image.GetDisappearDistance(), 1.8e9);
    EXPECT_EQ(image.GetLookupStatus(), kLookupNotTried);
    EXPECT_EQ(Make("ab").GetPlacement(), 0);   // three characters or fewer: all defaults
    EXPECT_EQ(Make("pic.png").GetMotionRule(), 2);   // no rule given: shown both ways
}

TEST_F(OverlayDescriptions, NamedValuesComeFromTheListAndOnlyFromIt) {
    const TOverlayImage named = Make("pic.png, Corner, Fixed, No, Add, 1");
    EXPECT_EQ(named.GetPlacement(), 6);
    EXPECT_FALSE(named.ScalesWithDistance());
    EXPECT_TRUE(named.OnlyAroundSun());   // "No" itself is no key of the list
    EXPECT_EQ(named.GetTransferMode(), 37);
    EXPECT_EQ(named.GetMotionRule(), 1);
    struct Mode {
        const char* field;
        int32_t mode;
    };
    // Plain numbers such as 0, 32 and 35 are taken as they are, while 99 and -1 fall back to the
    // default 36.
    for (const Mode m : {Mode{"0", 0}, Mode{"32", 32}, Mode{"35", 35}, Mode{"99", 36}, Mode{"-1", 36}}) {
        const std::string description = std::string("pic.png, 0, , , ") + m.field;
        EXPECT_EQ(Make(description.c_str()).GetTransferMode(), m.mode) << m.field;
    }
}

TEST_F(OverlayDescriptions, DistancesAreClampedIntoTheirBand) {
    // Vanishing at 0 would come before appearing at 100, so it is raised to 130. The default
    // full-size distance of 1.0e9 then lies beyond the band and is pulled down to 130 as well.
    const TOverlayImage low = Make("pic.png, 0, , , , , 100, , , 0");
    EXPECT_EQ(low.GetAppearDistance(), 100.0);
    EXPECT_EQ(low.GetDisappearDistance(), 130.0);
    EXPECT_EQ(low.GetFullSizeDistance(), 130.0);
    EXPECT_EQ(low.GetCutoffDistance(), 130.0);
    // A negative distance becomes the small positive floor 1e-7, not zero.
    EXPECT_EQ(Make("pic.png, 0, , , , , -5").GetAppearDistance(), 1e-7);
    // Numbers that are not finite keep their defaults.
    const TOverlayImage odd = Make("pic.png, 0, , , , , nan, inf, , -inf");
    EXPECT_EQ(odd.GetAppearDistance(), 8.0e8);
    EXPECT_EQ(odd.GetFullSizeDistance(), 1.0e9);
    EXPECT_EQ(odd.GetDisappearDistance(), 1.8e9);
}

TEST_F(OverlayDescriptions, OnlyBareFileNamesAreLookedFor) {
    for (const char* name : {"../secret.png", "sub/pic.png", "sub\\pic.png", "C:pic.png"}) {
        const TOverlayImage image = Make((std::string(name) + ", 5").c_str());
        // A status other than "not tried" straight after construction means the name was refused
        // without a search. Such a picture is not due even at 1.2e9, where the default bands show
        // one.
        EXPECT_NE(image.GetLookupStatus(), kLookupNotTried) << name;
        EXPECT_FALSE(image.IsDue(1.2e9, true, 0.0)) << name;
    }
}

TEST_F(OverlayDescriptions, DefaultBandsGrowHoldShrinkAndVanish) {
    const TOverlayImage image = Make("pic.png");
    struct Case {
        double ly;
        bool due;
        double scale;
    };
    // Growth runs from 8.0e8 to 1.0e9, so 9.0e8 is halfway and gives 0.5. Shrinking runs from
    // 1.4e9 to 1.8e9, so 1.6e9 gives 0.5 too. Outside the bands the scale can be 1.0, so IsDue has
    // to decide whether the picture shows.
    for (const Case c : {Case{7.9e8, false, 1.0}, Case{8.0e8, true, 0.0}, Case{9.0e8, true, 0.5},
                         Case{1.0e9, true, 1.0}, Case{1.4e9, true, 1.0}, Case{1.6e9, true, 0.5},
                         Case{1.8e9, false, 0.0}, Case{5e9, false, 1.0}}) {
        EXPECT_EQ(image.IsDue(c.ly, true, 0.0), c.due) << c.ly;
        EXPECT_NEAR(image.ScaleAt(c.ly), c.scale, 1e-12) << c.ly;
    }
    // The third argument is the target's distance: 0.5 still counts as near and 0.6 does not.
    EXPECT_FALSE(image.IsDue(1.2e9, true, 0.6));   // only while the target is near the Sun
    EXPECT_TRUE(image.IsDue(1.2e9, true, 0.5));
}

TEST_F(OverlayDescriptions, MotionRulesFollowTheObserversTrend) {
    struct Case {
        const char* description;
        bool whenAway, whenNearing;
    };
    // Rule 0 shows the picture while moving away, 1 while nearing, and 2 both ways. An unknown
    // rule such as 7 acts like 2.
    for (const Case c : {Case{"p.png, 0, , , , 0", true, false}, Case{"p.png, 0, , , , 1", false, true},
                         Case{"p.png, 0, , , , 2", true, true}, Case{"p.png, 0, , , , 7", true, true}}) {
        const TOverlayImage image = Make(c.description);
        EXPECT_EQ(image.IsDue(1.2e9, true, 0.0), c.whenAway) << c.description;
        EXPECT_EQ(image.IsDue(1.2e9, false, 0.0), c.whenNearing) << c.description;
    }
}

TEST_F(OverlayDescriptions, PlacementsPutThePictureAgainstTheFrame) {
    const FRect frame(10, 20, 410, 620);   // top, left, bottom, right
    struct Case {
        int placement;
        int16_t top, left;
    };
    // The frame is 400 high and 600 wide. Centred, the top is 10 + (400 - 50) / 2 = 185 and the
    // left 20 + (600 - 100) / 2 = 270. Against the far edges they are 410 - 50 = 360 and 620 - 100
    // = 520. The unknown placement 9 lands top left, like 5.
    for (const Case c : {Case{0, 185, 270}, Case{1, 10, 270}, Case{2, 185, 520}, Case{3, 360, 270},
                         Case{4, 185, 20}, Case{5, 10, 20}, Case{6, 10, 520}, Case{7, 360, 520}, Case{8, 360, 20},
                         Case{9, 10, 20}}) {
        const TOverlayImage image = Make(("p.png, " + std::to_string(c.placement)).c_str());
        // Place takes the width before the height, the reverse of the rectangle's order of top
        // before left.
        const QDRect r = image.Place(frame, 100, 50);
        EXPECT_EQ(r.top, c.top) << c.placement;
        EXPECT_EQ(r.left, c.left) << c.placement;
        EXPECT_EQ(r.bottom - r.top, 50);
        EXPECT_EQ(r.right - r.left, 100);
    }
}

TEST(OverlayLayerTrend, UnchangedDistanceKeepsThePreviousDirection) {
    TOverlayLH handler;
    TOverlayLayer layer(nullptr, &handler);
    EXPECT_FALSE(layer.GetOptions()->IsEnabled());   // a new set is off
    // True means moving away, which is also the answer for a new layer's first distance here.
    EXPECT_TRUE(layer.NoteDistance(1.0e9));
    EXPECT_TRUE(layer.NoteDistance(1.0e9 + 5e-9));   // within 1e-8: kept
    EXPECT_FALSE(layer.NoteDistance(0.9e9));
    EXPECT_FALSE(layer.NoteDistance(0.9e9));
    EXPECT_EQ(layer.GetLastDistance(), 0.9e9);
    double distance = 0.0, target = 0.0;
    // Without a situation there is nothing to measure, and the call reports that by returning
    // false.
    EXPECT_FALSE(TOverlayLayer::MeasureLocation(nullptr, distance, target));
}

}  // namespace
