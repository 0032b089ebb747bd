// The notice before centring an object below the ground: its texts (rise and transit
// filled in, the depth, the name), and which answers each edition's alert offers.
#include "scene/situation/below_horizon_notice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/text/angle_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/windows/alert.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/event_texts.h"
#include "scene/situation/situation.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using caelix_test::Bytes;
using namespace visibility_test;

namespace {

constexpr double kSixHours = 1.5707963267948966;

class UnnamedStar : public TFixedStar {
public:
    using TFixedStar::TFixedStar;
    void GetDisplayName(LString& name, TSituation*, bool) const override { name.AssignRaw("", 0); }
};

class BelowHorizonNotice : public planet_selection_test::SolarSystemProgram {
protected:
    void SetUp() override {
        SolarSystemProgram::SetUp();
        situation = std::make_unique<TSituation>();
        StandOnEarth(*situation, 50.0, 0.0);
        situation->GetTime()->SetJulianDay(kSolsticeDay, false);
        situation->GetTime()->SetRunning(kStopped);
    }
    void TearDown() override {
        situation.reset();
        SolarSystemProgram::TearDown();
    }
    std::string Item(int16_t item) { return Bytes(LStr255(kCommonNamesListID, item)); }
    // How far below the horizon the star is now, as the text writes it.
    std::string Depth(const TSelection& star) {
        TCartesian direction, local;
        star.GetDirection(situation.get(), direction, 0.0);
        situation->GetLocalizer()->Convert(kFrameJ2000, kFrameLocal, direction, local);
        LStr255 angle;
        FormatDecimalDegrees(-std::asin(local.z), angle, 1);
        return Bytes(angle);
    }
    std::unique_ptr<TSituation> situation;
};

// At midnight of the solstice a star at 6 h, 20 degrees north stands 20 degrees below the
// northern horizon seen from 50 degrees north; it rises within the next day.
TEST_F(BelowHorizonNotice, ARisingObjectGetsItsRiseTransitAndDepth) {
    TFixedStar star(kSixHours, 20.0);
    struct Case {
        bool extended;
        int16_t titleItem;
        int16_t buttons[3];
    } cases[] = {
        {true, 11, {8, kAlertKeepTitle, 10}},
        {false, 15, {10, kAlertKeepTitle, kAlertHideButton}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extended);
        const TBelowHorizonNotice notice = ComposeBelowHorizonNotice(*situation, star, c.extended);
        EXPECT_TRUE(notice.answered);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(notice.buttons[i], c.buttons[i]) << i;
        EXPECT_EQ(Bytes(notice.title), "Test Star is below the horizon");
        const std::string text = Bytes(notice.text);
        EXPECT_EQ(text.find('@'), std::string::npos) << text;
        EXPECT_EQ(text.find("Test Star is " + Depth(star) + " below"), 0u) << text;
        // The rise is after the present and within a day, and the text gives its time.
        EXPECT_GT(notice.riseTime, kSolsticeDay);
        EXPECT_LT(notice.riseTime, kSolsticeDay + 1.0);
        LStr255 day, time;
        FormatEventTexts(situation.get(), notice.riseTime, true, day, time);
        EXPECT_NE(text.find("rises " + Bytes(day) + " at " + Bytes(time)), std::string::npos) << text;
        // Solving ran on a scratch copy: the view's clock did not move.
        EXPECT_EQ(situation->GetTime()->GetJulianDay(), kSolsticeDay);
    }
    // The star rises: at the rise time it stands at the horizon.
    const TBelowHorizonNotice notice = ComposeBelowHorizonNotice(*situation, star, true);
    situation->GetTime()->SetJulianDay(notice.riseTime, false);
    TCartesian direction, local;
    star.GetDirection(situation.get(), direction, 0.0);
    situation->GetLocalizer()->Convert(kFrameJ2000, kFrameLocal, direction, local);
    EXPECT_NEAR(local.z, 0.0, 0.02);
}

// 60 degrees south never rises at 50 degrees north: where the horizon can be hidden the
// alert offers that, elsewhere it only informs and nothing follows.
TEST_F(BelowHorizonNotice, AnObjectThatDoesNotRiseIsOnlyReportedWhereTheHorizonStays) {
    TFixedStar star(kSixHours, -60.0);
    struct Case {
        bool extended;
        int16_t titleItem;
        int16_t buttons[3];
        bool answered;
    } cases[] = {
        {true, 13, {8, kAlertKeepTitle, kAlertHideButton}, true},
        {false, 17, {kAlertKeepTitle, kAlertHideButton, kAlertHideButton}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extended);
        const TBelowHorizonNotice notice = ComposeBelowHorizonNotice(*situation, star, c.extended);
        EXPECT_EQ(notice.answered, c.answered);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(notice.buttons[i], c.buttons[i]) << i;
        std::string title = Item(c.titleItem);
        title.replace(title.find('*'), 1, "Test Star");
        EXPECT_EQ(Bytes(notice.title), title);
        EXPECT_NE(Bytes(notice.text).find(Depth(star) + " below"), std::string::npos) << Bytes(notice.text);
    }
}

// The notice after the daylight went off blames the daylight only where the ground does not
// hide the object: under the ground it names the ground and the depth.
TEST_F(BelowHorizonNotice, TheDaylightOffNoticeGivesTheTrueReason) {
    TFixedStar star(kSixHours, 20.0);
    struct Case {
        bool belowHorizon;
        int16_t titleItem;
    } cases[] = {{true, 21}, {false, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titleItem);
        LStr255 title, text;
        ComposeDaylightOffNotice(*situation, star, c.belowHorizon, title, text);
        std::string expected = Item(c.titleItem);
        if (const size_t star = expected.find('*'); star != std::string::npos) expected.replace(star, 1, "Test Star");
        EXPECT_EQ(Bytes(title), expected);
        EXPECT_NE(Bytes(text).find("Test Star"), std::string::npos) << Bytes(text);
        EXPECT_EQ(Bytes(text).find_first_of("*@"), std::string::npos) << Bytes(text);
        EXPECT_EQ(Bytes(text).find(Depth(star) + " below") != std::string::npos, c.belowHorizon) << Bytes(text);
        EXPECT_EQ(Bytes(text).find("daylit sky hides") != std::string::npos, !c.belowHorizon) << Bytes(text);
    }
}

TEST_F(BelowHorizonNotice, AnUnnamedObjectIsCalledByTheListsName) {
    UnnamedStar star(kSixHours, 20.0);
    const TBelowHorizonNotice notice = ComposeBelowHorizonNotice(*situation, star, false);
    EXPECT_EQ(Bytes(notice.title), Item(9) + " is below the horizon");
    EXPECT_EQ(Bytes(notice.text).find(Item(9) + " is "), 0u);
}

}  // namespace
