// A fixed point in space: its range limits, moves and turns with the messages each sends,
// the view kept across a move, sameness, and its value-list and stream forms by version.
#include "location/stationary_location.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "foundation/io/memory_streams.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "location/location_io.h"
#include "location/location_string_lists.h"
#include "location/planet_location.h"
#include "support/message_recorder.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::MessageRecorder;

// Metres in one astronomical unit. Ranges are in metres while positions are in AU, so the tests
// multiply or divide by this whenever the two meet.
constexpr double kAU = 149597870660.0;

using caelix_test::Text;

// Builds a place from observer and target positions in frame 4, with the target at the origin by
// default. The null view means there is no gaze to carry over. The range follows from the two
// points.
std::unique_ptr<TStationaryLocation> At(const TCartesian& position, const TCartesian& target = TCartesian()) {
    auto place = std::make_unique<TStationaryLocation>();
    place->SetCentrePosition(nullptr, 4, target);
    place->SetPositionFrom(nullptr, 4, position);
    return place;
}

// A view whose gaze the test sets; looking forward makes it the identity.
class FakeGaze : public TLocationGaze {
public:
    TMatrix3x3 gaze = kIdentityMatrix;
    void GetGazeMatrix(TMatrix3x3& out) override { out = gaze; }
    void LookForward() override { gaze = kIdentityMatrix; }
};

// The angle is in radians. Axes need not have unit length; several tests pass ones such as (1, 1,
// 0).
TMatrix3x3 Turn(const TCartesian& axis, double angle) {
    TMatrix3x3 m;
    m.SetRotationAbout(axis, angle);
    return m;
}

// A tolerance of 0.0 asks for equal coordinates, which some tests use where no arithmetic should
// have touched the value.
void ExpectNear(const TCartesian& a, const TCartesian& b, double tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

// ClampRange changes the number handed to it and leaves the place alone. The limits depend on how
// far the target is from the Sun, which is the origin here.
TEST(StationaryLocation, RangeLimits) {
    struct Case {
        double targetAU, requested, expected;
    } cases[] = {
        {0.0, 0.5, 1.0},                                        // at the Sun the floor is a metre
        {10.0, 100.0, 2e-10 * 10.0 * kAU},                      // the floor grows with the target
        {1.0, 1.4e26, 1.3244741554361888e26 - kAU},             // the largest distance from the Sun
        {1.0, 5e6, 5e6},
    };
    for (const Case& c : cases) {
        // The observer stands 1 AU above the target in each case, so the Sun distance of the
        // target is what varies.
        auto place = At(TCartesian(c.targetAU, 0.0, 1.0), TCartesian(c.targetAU, 0.0, 0.0));
        double range = c.requested;
        place->ClampRange(range);
        EXPECT_DOUBLE_EQ(range, c.expected) << c.targetAU << " " << c.requested;
    }
    auto place = At(TCartesian(0.0, 2.0, 0.0));
    // A NaN compares false with both limits, so a plain comparison would let it through and spoil
    // the position computed from it.
    double range = std::numeric_limits<double>::quiet_NaN();
    place->ClampRange(range);
    EXPECT_DOUBLE_EQ(range, 2.0 * kAU);   // a NaN keeps the range as it was
    // SetRange has to hold the same rule, since it moves the observer by the value it is given.
    place->SetRange(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(place->GetRange(), 2.0 * kAU);
}

TEST(StationaryLocation, SetRangeMovesAlongTheLineFromTheTargetAndSaysOnlyThat) {
    // The offset from target to observer is (3, 4, 0), 5 AU long. A range of 10 AU doubles it to
    // (6, 8, 0), which puts the observer at (7, 7, 0).
    auto place = At(TCartesian(4.0, 3.0, 0.0), TCartesian(1.0, -1.0, 0.0));
    MessageRecorder heard;
    place->AttachListener(&heard);
    place->SetRange(10.0 * kAU);
    // The whole list is compared, so an additional msg_LocationChanged would fail the test as
    // surely as a missing range message.
    EXPECT_EQ(heard.numbers, (std::vector<int32_t>{msg_LocationRangeChanged}));
    TCartesian p;
    place->GetPosition(4, p);
    ExpectNear(p, TCartesian(1.0 + 6.0, -1.0 + 8.0, 0.0), 1e-12);
    // GetDistance measures from the origin and not from the target: about 9.9 AU here, although
    // the range is 10.
    EXPECT_NEAR(place->GetDistance(), std::hypot(7.0, 7.0), 1e-12);

    // Standing on the target, the observer goes up +z.
    auto onTarget = At(TCartesian(2.0, 0.0, 0.0), TCartesian(2.0, 0.0, 0.0));
    onTarget->SetRange(kAU);
    onTarget->GetPosition(4, p);
    ExpectNear(p, TCartesian(2.0, 0.0, 1.0), 1e-12);
}

// Setting the orientation swings the observer around the target: target and range stay, and the
// position changes until the target lies ahead.
TEST(StationaryLocation, SetOrientationThenTargetAhead) {
    auto place = At(TCartesian(0.0, 0.0, 3.0), TCartesian(1.0, 0.0, 0.0));
    // The range is √10 AU, about 4.7e11 m. Doubles of that size are some 6e-5 apart, so the
    // tolerance of 1e-3 m below allows for a few rounding steps.
    const double range = place->GetRange();
    const TMatrix3x3 m = Turn(TCartesian(0.0, 0.0, 1.0), 0.7);
    MessageRecorder heard;
    place->AttachListener(&heard);
    place->SetOrientation(m, true);
    // Both messages are expected, and in this order: the general change first, then the note that
    // the orientation was set.
    EXPECT_EQ(heard.numbers, (std::vector<int32_t>{msg_LocationChanged, msg_LocationOrientationSet}));
    TMatrix3x3 back;
    place->GetOrientation(back);
    EXPECT_TRUE(back.IsApproxEqual(m));
    EXPECT_NEAR(place->GetRange(), range, 1e-3);
    // The target lies straight ahead: position + forward × range.
    TCartesian forward;
    place->GetForwardDirection(forward);
    TCartesian p;
    place->GetPosition(4, p);
    // Forward is a unit vector and the range is in metres, so dividing by kAU gives a step in the
    // AU of the position.
    forward.Scale(range / kAU);
    TCartesian ahead;
    TCartesian::Add(ahead, p, forward);
    ExpectNear(ahead, TCartesian(1.0, 0.0, 0.0), 1e-12);
}

TEST(StationaryLocation, RadialDirectionTurnsTheZenithAwayFromTheTarget) {
    auto place = At(TCartesian(3.0, 0.0, 0.0), TCartesian(1.0, 1.0, 1.0));
    const double range = place->GetRange();
    // The directions include one of length 3, (-1, 2, 2), to show that the length is ignored, and
    // the one straight down, where a construction based on the z axis can degenerate.
    for (const TCartesian& direction : {TCartesian(1, 0, 0), TCartesian(-1, 2, 2), TCartesian(0, 0, -1)}) {
        place->SetRadialDirection(direction);
        TCartesian unit = direction;
        unit.Normalize();
        TMatrix3x3 o;
        place->GetOrientation(o);
        // The third row of the orientation is the zenith, which must point from the target to the
        // observer.
        ExpectNear(TCartesian(o.m[2][0], o.m[2][1], o.m[2][2]), unit, 1e-12);
        TCartesian radial;
        place->GetRadialDirection(radial);
        ExpectNear(radial, unit, 1e-12);
        // The tolerance is relative because the range is in metres: for √6 AU it comes to roughly
        // 0.4 m.
        EXPECT_NEAR(place->GetRange(), range, range * 1e-12);
    }
    // A zero direction puts the observer up +z of the target.
    place->SetRadialDirection(TCartesian());
    TCartesian radial;
    place->GetRadialDirection(radial);
    ExpectNear(radial, TCartesian(0, 0, 1), 1e-12);
}

TEST(StationaryLocation, RollKeepsTheForwardAxis) {
    auto place = At(TCartesian(0.0, 0.0, 1.0));
    // Done before the listener is attached, so the recorder hears the roll alone.
    place->SetOrientation(Turn(TCartesian(0.3, 0.4, 0.5), 1.1), false);
    TCartesian before;
    place->GetForwardDirection(before);
    MessageRecorder heard;
    place->AttachListener(&heard);
    place->RollBy(0.5);
    // A roll reports a change but not msg_LocationOrientationSet, unlike SetOrientation called
    // with true.
    EXPECT_EQ(heard.numbers, (std::vector<int32_t>{msg_LocationChanged}));
    TCartesian after;
    place->GetForwardDirection(after);
    ExpectNear(after, before, 1e-12);
    TMatrix3x3 o;
    place->GetOrientation(o);
    TMatrix3x3 expected;
    // The roll is the left factor, which turns about the observer's own x axis. With the factors
    // swapped it would turn about the x axis of space and move the forward direction.
    expected.SetProduct(Turn(TCartesian(1, 0, 0), 0.5), Turn(TCartesian(0.3, 0.4, 0.5), 1.1));
    EXPECT_TRUE(o.IsApproxEqual(expected));
}

// What is seen is the product of gaze and orientation. A move folds the gaze into the place's
// orientation and makes the view look forward, so the product stays the same while both factors
// change.
TEST(StationaryLocation, MovingKeepsWhatTheViewShows) {
    auto place = At(TCartesian(0.0, 0.0, 2.0));
    place->SetOrientation(Turn(TCartesian(0, 1, 0), 0.4), false);
    FakeGaze view;
    view.gaze = Turn(TCartesian(0, 0, 1), 0.9);
    TMatrix3x3 o;
    place->GetOrientation(o);
    TMatrix3x3 seenBefore;
    seenBefore.SetProduct(view.gaze, o);

    place->SetPositionFrom(&view, 4, TCartesian(5.0, 1.0, 0.0));
    TCartesian p;
    place->GetPosition(4, p);
    ExpectNear(p, TCartesian(5.0, 1.0, 0.0), 0.0);
    // If the gaze were folded in but not reset, it would count twice and the picture would jump.
    EXPECT_TRUE(view.gaze.IsApproxEqual(kIdentityMatrix));
    place->GetOrientation(o);
    TMatrix3x3 seenAfter;
    seenAfter.SetProduct(view.gaze, o);
    EXPECT_TRUE(seenAfter.IsApproxEqual(seenBefore));

    // Moving the target keeps the observer where it is.
    place->SetCentrePosition(&view, 4, TCartesian(5.0, 0.0, 0.0));
    place->GetPosition(4, p);
    ExpectNear(p, TCartesian(5.0, 1.0, 0.0), 0.0);
    EXPECT_NEAR(place->GetRange(), kAU, 1e-3);
}

TEST(StationaryLocation, SamenessIsTargetAndOrientation) {
    auto a = At(TCartesian(0.0, 0.0, 2.0), TCartesian(1.0, 0.0, 0.0));
    // Same target as a, but about 7.3 AU from it against 2.2. Moving to a position leaves the
    // orientation as it was, so the two still agree in both things compared.
    auto b = At(TCartesian(0.0, 7.0, 2.0), TCartesian(1.0, 0.0, 0.0));
    EXPECT_TRUE(a->IsSameAs(*b));   // ranges differ, still the same place
    b->RollBy(0.1);
    EXPECT_FALSE(a->IsSameAs(*b));
    auto c = At(TCartesian(0.0, 0.0, 2.0), TCartesian(1.0, 0.5, 0.0));
    EXPECT_FALSE(a->IsSameAs(*c));
    // A location of another class must compare unequal, without its data being read as that of a
    // fixed point.
    TPlanetLocation surface(4);
    EXPECT_FALSE(a->IsSameAs(surface));
}

TEST(StationaryLocation, CloneTakesPlaceAndIndicatorFlag) {
    auto place = At(TCartesian(0.0, 3.0, 0.0), TCartesian(0.0, 1.0, 0.0));
    place->SetOrientation(Turn(TCartesian(1, 1, 0), 0.3), false);
    place->SetIndicatorShown(true);
    // Cloning through a const base reference checks that the virtual call yields the derived type.
    std::unique_ptr<TLocation> copy = static_cast<const TLocation&>(*place).Clone();
    auto* fixed = dynamic_cast<TStationaryLocation*>(copy.get());
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->IsSameAs(*place));
    EXPECT_TRUE(fixed->IsIndicatorShown());
    EXPECT_DOUBLE_EQ(fixed->GetRange(), place->GetRange());
    EXPECT_EQ(fixed->GetKind(), kLocationKindStationary);
}

// Writes one place in several document versions and reads each back. The place has a target and an
// orientation unlike the defaults, so a version that drops one of them can be told from a version
// that keeps it.
TEST(StationaryLocation, StreamFormsByVersion) {
    auto place = At(TCartesian(0.5, -2.0, 1.5), TCartesian(0.0, 1.0, 0.0));
    place->SetName(LStr255("Far out"));
    place->SetOrientation(Turn(TCartesian(0.2, 0.1, 1.0), 0.8), false);
    struct Case {
        int32_t version;
        bool orientation, target;
    } cases[] = {{20, false, false}, {25, true, false}, {30, true, false}, {31, true, true}, {33, true, true}};
    for (const Case& c : cases) {
        LHandleStream stream;
        place->WriteToStream(stream, c.version);
        // The end of what was written. Reading must stop exactly here, or whatever follows a
        // location in a document would be read from the wrong offset.
        const int32_t written = stream.Tell();
        stream.Seek(0, 1);
        ASSERT_EQ(stream.ReadULong(), kStationaryLocationId);
        // The reader takes the version from this global, so it is set around the call and put back
        // before any check can leave the test.
        const int32_t saved = GetDocumentFileVersion();
        SetDocumentFileVersion(c.version);
        std::unique_ptr<TLocation> back = CreateLocationFromStream(kStationaryLocationId, stream);
        SetDocumentFileVersion(saved);
        EXPECT_EQ(stream.Tell(), written) << c.version;
        auto* fixed = dynamic_cast<TStationaryLocation*>(back.get());
        ASSERT_NE(fixed, nullptr) << c.version;
        EXPECT_FALSE(fixed->IsIndicatorShown());
        EXPECT_EQ(Text(fixed->GetName()), "Far out") << c.version;
        ExpectNear(fixed->GetStoredPosition(), place->GetStoredPosition(), 1e-15);
        // Works both ways: from version 31 the targets must agree, and before it they must differ,
        // because the older forms do not carry one.
        EXPECT_EQ(fixed->GetTarget().IsApproxEqual(place->GetTarget()), c.target) << c.version;
        TMatrix3x3 o;
        fixed->GetOrientation(o);
        // The orientation reads back as the identity exactly when the form has none, as in version
        // 20.
        EXPECT_EQ(o.IsApproxEqual(kIdentityMatrix), !c.orientation) << c.version;
    }
}

TEST(StationaryLocation, VersionsTwentyOneToThirtyKeepTheEclipticForm) {
    // (1, 0, 0) in the ecliptic form reads back turned into frame 4 ...
    LHandleStream stream;
    // The fields are laid down by hand in the order the reader takes them: name, three position
    // numbers, a flag, then nine matrix numbers. There is no id in front, because
    // ReadStationaryLocation starts after it.
    stream.WritePascalString(reinterpret_cast<const unsigned char*>("\0"));
    for (double v : {1.0, 0.0, 0.0}) stream.WriteDouble(v);
    stream.WriteBoolean(false);
    // Indices 0, 4 and 8 are the diagonal of a 3 × 3 matrix stored by rows, so this writes the
    // identity.
    for (int i = 0; i < 9; ++i) stream.WriteDouble(i % 4 == 0 ? 1.0 : 0.0);
    stream.Seek(0, 1);
    std::unique_ptr<TLocation> back = ReadStationaryLocation(stream, 25);
    auto* fixed = dynamic_cast<TStationaryLocation*>(back.get());
    ASSERT_NE(fixed, nullptr);
    TCartesian expected(1.0, 0.0, 0.0);
    // The false asks for the direction from the ecliptic form into frame 4, the one used on
    // reading.
    TStationaryLocation::ConvertEclipticForm(expected, false);
    ExpectNear(fixed->GetStoredPosition(), expected, 0.0);
    // ... the obliquity of J2000 tilts the y axis about 23.44 degrees up.
    TCartesian y(0.0, 1.0, 0.0);
    TStationaryLocation::ConvertEclipticForm(y, false);
    // The angle of the turned y axis in the y-z plane, in radians; 1e-4 of a radian is about
    // 0.006°.
    EXPECT_NEAR(std::atan2(y.z, y.y), 23.4392911 * std::numbers::pi / 180.0, 1e-4);
    // ... and written at version 25 gives the same three numbers again.
    LHandleStream again;
    fixed->WriteToStream(again, 25);
    again.Seek(0, 1);
    // WriteToStream puts the id in front, so it is skipped before the name and the numbers.
    again.ReadULong();
    unsigned char name[256];
    again.ReadPascalString(name);
    EXPECT_NEAR(again.ReadDouble(), 1.0, 1e-15);
    EXPECT_NEAR(again.ReadDouble(), 0.0, 1e-15);
    EXPECT_NEAR(again.ReadDouble(), 0.0, 1e-15);
}

TEST(StationaryLocation, ValueListRoundTripAndTheEclipticKey) {
    auto place = At(TCartesian(0.5, -2.0, 1.5), TCartesian(0.0, 1.0, 0.0));
    place->SetOrientation(Turn(TCartesian(0.2, 0.1, 1.0), 0.8), false);
    place->SetName(LStr255("Lagrange"));
    TValueList list(nullptr);
    place->WriteToValueList(list);
    TStationaryLocation back;
    // Asked before reading, as an opener would do to choose the class for a list.
    EXPECT_TRUE(back.MatchesValueList(list));
    back.ReadFromValueList(list);
    EXPECT_TRUE(back.IsSameAs(*place));
    EXPECT_EQ(Text(back.GetName()), "Lagrange");
    ExpectNear(back.GetStoredPosition(), place->GetStoredPosition(), 1e-14);

    TPlanetLocation surface(4);
    // The kinds must exclude each other, or a list could be claimed by the wrong class.
    EXPECT_FALSE(surface.MatchesValueList(list));

    // Without the frame-4 key the ecliptic one is read; with both, the ecliptic one is not.
    TValueList eclipticOnly(nullptr);
    // Key 6 holds the position in the ecliptic form and key 25 the one in frame 4. The list has
    // nothing else, so this also reads a place with its other values absent.
    TCartesian(1.0, 0.0, 0.0).WriteToValueList(eclipticOnly, kLocationKeysListID, 6);
    TStationaryLocation old;
    old.ReadFromValueList(eclipticOnly);
    TCartesian expected(1.0, 0.0, 0.0);
    TStationaryLocation::ConvertEclipticForm(expected, false);
    ExpectNear(old.GetStoredPosition(), expected, 1e-14);
    // Added beside key 6 in the same list, so the two now disagree. The exact result shows that
    // key 25 wins and is taken without any turning.
    TCartesian(0.0, 0.0, 9.0).WriteToValueList(eclipticOnly, kLocationKeysListID, 25);
    old.ReadFromValueList(eclipticOnly);
    ExpectNear(old.GetStoredPosition(), TCartesian(0.0, 0.0, 9.0), 0.0);
}

// A document's numbers that are not numbers ("nan", or text that reads as none) leave the
// place, orientation and target as they were: a place that is not a number has no sky.
TEST(StationaryLocation, ValuesThatAreNotNumbersKeepThePlace) {
    auto place = At(TCartesian(0.5, -2.0, 1.5), TCartesian(0.0, 1.0, 0.0));
    place->SetOrientation(Turn(TCartesian(0.2, 0.1, 1.0), 0.8), false);
    // Each spelling is tried in each vector or matrix value. The bad number stands among good
    // ones, so a check of the first number alone would miss it.
    for (const char* bad : {"nan", "inf", "-inf", "\xFF\xFF"}) {
        const std::string field(bad);
        const std::string vector = "1.0, " + field + ", 0.0";
        const std::string matrix = "1.0, 0.0, " + field + ", 0.0, 1.0, 0.0, 0.0, 0.0, 1.0";
        for (int16_t key : {int16_t(25), int16_t(6), int16_t(24), int16_t(8)}) {   // place, ecliptic, target, turn
            TValueList list(nullptr);
            // Key 25 takes precedence over key 6, so with a full list the bad ecliptic value would
            // never be read.
            if (key != 6) place->WriteToValueList(list);   // else the ecliptic form alone
            LStr255 text;
            const std::string& value = key == 8 ? matrix : vector;
            text.AssignRaw(value.data(), value.size());
            // Replaces the good value that WriteToValueList has just stored under this key; the
            // other keys keep theirs.
            list.SetString(kLocationKeysListID, key, text, false);
            // A new object, so what is kept on refusal is its finite starting state. The checks
            // ask for finite numbers, since most values still come from the list.
            TStationaryLocation back;
            back.ReadFromValueList(list);
            const TCartesian p = back.GetStoredPosition(), t = back.GetTarget();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << bad << " " << key;
            EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z)) << bad << " " << key;
            TMatrix3x3 o;
            back.GetOrientation(o);
            for (const auto& row : o.m)
                for (double v : row) EXPECT_TRUE(std::isfinite(v)) << bad << " " << key;
        }
    }
    // The stream form of old documents, the same.
    LHandleStream stream;
    stream.WritePascalString(reinterpret_cast<const unsigned char*>("\0"));
    for (double v : {std::nan(""), 0.0, 0.0}) stream.WriteDouble(v);
    stream.WriteBoolean(false);
    // The identity again, but with infinity at index 2, the end of the first row.
    for (int i = 0; i < 9; ++i) stream.WriteDouble(i == 2 ? std::numeric_limits<double>::infinity() : i % 4 == 0);
    // Version 31 has a target after the matrix, so position, orientation and target each carry one
    // bad number in this stream.
    for (double v : {0.0, std::nan(""), 0.0}) stream.WriteDouble(v);
    stream.Seek(0, 1);
    std::unique_ptr<TLocation> read = ReadStationaryLocation(stream, 31);
    auto* fixed = dynamic_cast<TStationaryLocation*>(read.get());
    ASSERT_NE(fixed, nullptr);
    const TCartesian p = fixed->GetStoredPosition(), t = fixed->GetTarget();
    // Looks at the components that were bad in the stream: x of the position and y of the target.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(t.y));
    TMatrix3x3 o;
    fixed->GetOrientation(o);
    // The refused matrix leaves the orientation of a new place, the identity.
    EXPECT_TRUE(o.IsApproxEqual(kIdentityMatrix));
}

TEST(StationaryLocation, DescriptionGivesDistanceAndAngles) {
    auto place = At(TCartesian(2.0, 0.0, 0.0));
    LStr255 text;
    place->GetDescription(text, true);
    // Built from pointer and length, so the text needs no terminating zero.
    const std::string words(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    EXPECT_EQ(words.find('<'), std::string::npos) << words;   // every placeholder filled
    EXPECT_NE(words.find("Space"), std::string::npos) << words;
}
