// The standard information rows of an object: which rows exist, their order and kinds, and
// the value texts, read through a view of a situation on the Earth.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "foundation/geometry/angle_functions.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "scene/selection/selection_atoms.h"
#include "scene/situation/background_situation.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;
using namespace visibility_test;
using caelix_test::Bytes;
using caelix_test::Str;

namespace {


// A view of a situation, as the rows' value texts are asked for.
class TTestView : public TClockScene {
public:
    // The situation is kept by reference and not owned, so it must outlive the view. The fixture
    // keeps to this by making the view last and dropping it first.
    explicit TTestView(TSituation& situation) : mSituation(situation) {}
    TClockOwner* GetClockOwner() override { return &mSituation; }
    bool IsFullRedrawPending() const override { return false; }

private:
    TSituation& mSituation;
};

// An object whose names, brightness, size and description the test sets, at a fixed
// J2000 direction.
class TInfoObject : public TFixedStar {
public:
    using TFixedStar::TFixedStar;
    std::string name, designation, type;
    // Both numbers share one marker for unknown. A diameter of 0.0 is a known value and still gets
    // its row.
    double magnitude = kNoMagnitude, diameter = kNoMagnitude;
    // While this is empty the object stands at the coordinates given to the constructor; once set,
    // it is handed out whatever situation and precision are asked for.
    std::optional<TCartesian> direction;

    void GetDisplayName(LString& out, TSituation*, bool) const override { out.Assign(Str(name.c_str())); }
    void GetDesignation(LString& out, TSituation*) const override { out.Assign(Str(designation.c_str())); }
    void GetTypeName(LString& out) const override { out.Assign(Str(type.c_str())); }
    double GetVisualMagnitude(TSituation*) const override { return magnitude; }
    double GetAngularDiameter(TSituation*) const override { return diameter; }
    void GetDirection(TSituation* situation, TCartesian& out, double precision) const override {
        if (direction) out = *direction;
        else TFixedStar::GetDirection(situation, out, precision);
    }
};

class SelectionInfo : public SolarSystemProgram {
protected:
    // The order matters: the base class runs first, the situation is made and placed next, and the
    // view comes last because it holds a reference to the situation.
    void SetUp() override {
        SolarSystemProgram::SetUp();
        situation.emplace();
        StandOnEarth(*situation, 52.0, 10.0);
        situation->GetTime()->SetJulianDay(kSolsticeDay + 0.3, false);
        view.emplace(*situation);
    }
    void TearDown() override {
        view.reset();
        situation.reset();
        SolarSystemProgram::TearDown();
    }

    // The ids come back in the order the rows were built, so comparing the vectors checks order
    // and duplicates as well as presence.
    std::vector<int32_t> RowIds(TInfoObject& object) {
        std::vector<std::unique_ptr<TInfoAtom>> rows;
        object.BuildInfoAtoms(&*situation, rows);
        std::vector<int32_t> ids;
        for (const auto& row : rows) ids.push_back(row->GetId());
        return ids;
    }
    // Starts from a marker text. A result of "unchanged" therefore means that FormatInfoField
    // wrote nothing, which an empty starting text could not tell from an empty value.
    std::string Field(const TSelection& object, int32_t id) {
        LStr255 text = Str("unchanged");
        object.FormatInfoField(id, &*view, text);
        return Bytes(text);
    }

    std::optional<TSituation> situation;
    std::optional<TTestView> view;
};

// The ids stand in row order and are not sorted: 511 comes before 510. An object that knows
// nothing about itself has just these rows.
const std::vector<int32_t> kAlwaysThere{200, 205, 210, 511, 510, 620, 621, 630, 631, 740, 741, 850, 851};

// Wraps the constant rows in the optional ones: With({100}, {2705}) yields 100, then 200 to 851 in
// the order above, then 2705.
std::vector<int32_t> With(std::vector<int32_t> front, std::vector<int32_t> back) {
    std::vector<int32_t> ids = std::move(front);
    ids.insert(ids.end(), kAlwaysThere.begin(), kAlwaysThere.end());
    ids.insert(ids.end(), back.begin(), back.end());
    return ids;
}

// Single facts switch on the optional rows: a name brings 100, a magnitude 2705, a diameter 2910.
// Designation and type are set together and bring 135 and 140. The description's row 5020 appears
// in the full case.
TEST_F(SelectionInfo, RowsFollowWhatTheObjectKnows) {
    struct Case {
        const char* name;
        const char* designation;
        const char* type;
        double magnitude, diameter;
        bool described;
        std::vector<int32_t> ids;
    } cases[] = {
        {"", "", "", kNoMagnitude, kNoMagnitude, false, With({}, {})},
        {"Vega", "", "", kNoMagnitude, kNoMagnitude, false, With({100}, {})},
        {"", "HIP 91262", "Star", kNoMagnitude, kNoMagnitude, false, With({135, 140}, {})},
        {"Vega", "HIP 91262", "Star", 0.03, 0.0, true, With({100, 135, 140}, {2705, 2910, 5020})},
        {"", "", "", -1.5, kNoMagnitude, false, With({}, {2705})},
        {"", "", "", kNoMagnitude, 1e-5, false, With({}, {2910})},
    };
    for (const Case& c : cases) {
        TInfoObject object(0.7, 20.0);
        object.name = c.name;
        object.designation = c.designation;
        object.type = c.type;
        object.magnitude = c.magnitude;
        object.diameter = c.diameter;
        if (c.described) object.SetDescription(u"A bright star.");
        EXPECT_EQ(RowIds(object), c.ids) << c.name << "/" << c.designation << "/" << c.magnitude;
    }
}

// The fixed rows carry their text; the others are live rows of the object, in their sections.
TEST_F(SelectionInfo, RowsHaveTheirKindsSectionsAndTitles) {
    TInfoObject object(0.7, 20.0);
    object.name = "Vega";
    object.magnitude = 0.03;
    object.SetDescription(u"A bright star.");
    std::vector<std::unique_ptr<TInfoAtom>> rows;
    object.BuildInfoAtoms(&*situation, rows);
    for (const auto& row : rows) {
        LStr255 title;
        row->GetTitle(title);
        EXPECT_GT(title.Length(), 0) << row->GetId();
        const int32_t id = row->GetId();
        // The order of the tests decides: 100 and the 200s fall in section 0, 510 to 851 in 3, and
        // of the ids from 1000 up 5020 goes to 1 and 2705 to 6.
        const int32_t section = id < 500 ? 0 : id < 1000 ? 3 : id == 5020 ? 1 : 6;
        EXPECT_EQ(row->GetGroup(), section) << id;
        if (id == 100) {
            ASSERT_NE(dynamic_cast<TStaticAtom*>(row.get()), nullptr);
            LStr255 value;
            row->GetValueText(value, nullptr);
            EXPECT_EQ(Bytes(value), "Vega");
        } else if (id == 5020) {
            auto* description = dynamic_cast<TDescriptionAtom*>(row.get());
            ASSERT_NE(description, nullptr);
            EXPECT_EQ(description->GetSource(), &object);
        } else {
            auto* live = dynamic_cast<TSelectionAtom*>(row.get());
            ASSERT_NE(live, nullptr) << id;
            EXPECT_EQ(live->GetSelection(), &object);
            EXPECT_TRUE(live->IsDynamic());
        }
    }
    // A live row reads its value through the view.
    auto altitude = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r->GetId() == 511; });
    ASSERT_NE(altitude, rows.end());
    LStr255 text;
    (*altitude)->GetValueText(text, &*view);
    EXPECT_EQ(Bytes(text), Field(object, 511));
}

// Altitude is the local position's latitude, azimuth 2π minus its longitude.
// The altitude is the one seen from the ground, lifted by the air (11' at 4.3 degrees);
// below the horizon nothing is lifted.
TEST_F(SelectionInfo, AltitudeAndAzimuthComeFromTheLocalPosition) {
    TLocalizer* localizer = situation->GetLocalizer();
    ASSERT_NE(localizer, nullptr);
    struct Case {
        // Angles are in radians. The third number is what the row should show: 0.075049 is 4.3
        // degrees and its lift of 0.0031419982 is about 10.8 arc minutes, while at 1.2 the lift
        // shrinks to about 0.4.
        double longitude, latitude, shown;
    } cases[] = {{1.0, 0.5, 0.5 + 0.0005363087}, {4.0, -0.3, -0.3}, {0.2, 1.2, 1.2 + 0.0001145227},
                 {2.5, 0.075049, 0.075049 + 0.0031419982}};
    for (const Case& c : cases) {
        TCartesian local;
        local.SetFromSpherical(TSpherical(c.longitude, c.latitude, 1.0));
        TCartesian ofDate;
        // Works backwards from the wanted local position: first from the horizon to the equator of
        // date, then back to J2000 in place, because that is the frame in which an object gives
        // its direction. After ApplyInverse the variable no longer holds a position of date.
        localizer->Convert(kFrameLocal, kFrameEquatorOfDate, local, ofDate);
        localizer->ApplyInverse(ofDate);
        TInfoObject object(0.0, 0.0);
        object.direction = ofDate;
        LStr255 altitude, azimuth;
        FormatAngleStyled(c.shown, altitude, false, 4);
        // Azimuth runs the other way round from the local longitude: 1.0 gives 2π - 1.0, about
        // 5.283 or 302.7 degrees.
        FormatAngleBySwitch(kAngleTwoPi - c.longitude, azimuth, false);
        EXPECT_EQ(Field(object, 511), Bytes(altitude)) << c.longitude;
        EXPECT_EQ(Field(object, 510), Bytes(azimuth)) << c.longitude;
    }
}

// J2000 rows show the direction as it is; the rows of date differ by the precession since.
TEST_F(SelectionInfo, EquatorialRowsOfJ2000AndOfDate) {
    // The two arguments have different units: the right ascension is in radians, the declination
    // in degrees, which is why only 17.0 is multiplied by kDegree below.
    TInfoObject object(1.2, 17.0);
    LStr255 ra, dec;
    FormatAngleForStyle(1.2, ra, false);
    FormatDeclinationForStyle(17.0 * kDegree, dec, false);
    EXPECT_EQ(Field(object, 630), Bytes(ra));
    EXPECT_EQ(Field(object, 631), Bytes(dec));
    EXPECT_NE(Field(object, 620), Bytes(ra));
    EXPECT_NE(Field(object, 621), Bytes(dec));
}

TEST_F(SelectionInfo, MagnitudesHaveTwoDecimals) {
    struct Case {
        double magnitude;
        const char* text;
    } cases[] = {{0.004, "0.00"}, {3.14159, "3.14"}, {-1.456, "-1.46"}, {12.0, "12.00"}};
    for (const Case& c : cases) {
        TInfoObject object(0.7, 20.0);
        object.magnitude = c.magnitude;
        EXPECT_EQ(Field(object, 2705), c.text);
    }
}

TEST_F(SelectionInfo, UnknownIdsAndAMissingViewLeaveTheText) {
    TInfoObject object(0.7, 20.0);
    EXPECT_EQ(Field(object, 4711), "unchanged");
    EXPECT_EQ(Field(object, 100), "unchanged");   // a fixed row has its text already
    LStr255 text = Str("unchanged");
    object.FormatInfoField(511, nullptr, text);
    EXPECT_EQ(Bytes(text), "unchanged");
}

// An object that reports what its event search was given, and moves that situation's clock
// as the solver does.
class TEventObject : public TInfoObject {
public:
    using TInfoObject::TInfoObject;
    // Moving the clock by 0.7 days makes a mistake visible: if the caller handed in the view's own
    // situation, the view's day would be changed after the call.
    bool FormatRiseTransitSet(TSituation* situation, LStr255& rise, LStr255& transit, LStr255& set) const override {
        seenSituation = situation;
        seenDay = situation->GetTime()->GetJulianDay();
        // Needs a situation that stands on a body; the fixture's place on the Earth, once copied,
        // provides that.
        seenLatitude = dynamic_cast<TPlanetLocation*>(situation->GetLocation())->GetLatitude();
        situation->GetTime()->SetJulianDay(seenDay + 0.7, false);
        rise.Assign(Str("rise"));
        transit.Assign(Str("transit"));
        set.Assign(Str("set"));
        return true;
    }
    mutable TSituation* seenSituation = nullptr;
    mutable double seenDay = 0.0, seenLatitude = 0.0;
};

TEST_F(SelectionInfo, EventRowsSearchOnACopyOfTheViewsPlaceAndTime) {
    TEventObject object(0.7, 20.0);
    const double day = situation->GetTime()->GetJulianDay();
    const struct {
        int32_t id;
        const char* text;
    } rows[] = {{200, "rise"}, {205, "transit"}, {210, "set"}};
    // Each search leaves the background situation 0.7 days ahead. A second search without a fresh
    // copy of the view would therefore see day + 0.7 instead of day.
    for (const auto& row : rows) {
        EXPECT_EQ(Field(object, row.id), row.text);
        EXPECT_EQ(object.seenSituation, &GetBackgroundSituation());
        EXPECT_EQ(object.seenDay, day);
        EXPECT_NEAR(object.seenLatitude, 52.0 * kDegree, 1e-12);
        EXPECT_EQ(situation->GetTime()->GetJulianDay(), day);
    }
}

// With the real solver: the scene's clock stays, and the texts are those of a solve on a
// copy.
TEST_F(SelectionInfo, TheRealSolverLeavesTheViewsClock) {
    TInfoObject object(0.7, 20.0);
    const double day = situation->GetTime()->GetJulianDay();
    const std::string rise = Field(object, 200);
    EXPECT_EQ(situation->GetTime()->GetJulianDay(), day);
    // The comparison solve gets its own copy, since solving moves the clock of the situation it is
    // given.
    TSituation copy;
    copy.CopyFrom(*situation);
    LStr255 r, t, s;
    object.FormatRiseTransitSet(&copy, r, t, s);
    EXPECT_EQ(rise, Bytes(r));
    EXPECT_EQ(Field(object, 210), Bytes(s));
    // Guards against both texts being empty or the same, in which case the comparisons above would
    // prove little.
    EXPECT_NE(Bytes(r), Bytes(s));
}

}  // namespace
